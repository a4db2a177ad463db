/*
 * Keeps one list of weak references to the workers it creates; creation, removal and the may-move
 * switch all work from that list. A reference can go empty, or its worker can be marked for
 * destruction, while still listed, so each operation filters the list before using it.
 */
#include "game/town/workers/WorkerManager.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <algorithm>

#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Ref<WorkerManager> WorkerManager::Instance;

void WorkerManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void WorkerManager::OnDestroy() {
    // The comparison matters for a duplicate manager: its own destruction must not clear the
    // Instance that still points to the first one.
    if (Instance.Get() == this) Instance = nullptr;
}

Worker* WorkerManager::CreateWorker() {
    // Empty references go first because the list's size sets the new worker's offset: with three
    // left, it stands 6 m along negative x from the spawn point.
    std::erase_if(workers, [](const Ref<Worker>& worker) { return !worker; });
    if (!workerTemplate || !spawnTransform) {
        Log::Error("WorkerManager: no worker template or spawn point; no worker created");
        return nullptr;
    }
    const Vector3 position =
        spawnTransform->position() + Vector3(-1.0f, 0.0f, 0.0f) * (2.0f * static_cast<float>(workers.size()));
    GameObject& object = Instantiate(*workerTemplate, position, Math::identity);
    Worker* worker = object.GetComponent<Worker>();
    if (!worker) {
        Log::Error("WorkerManager: the worker template has no Worker");
        Destroy(object);
        return nullptr;
    }
    // Hired workers are "worker_{slot}": this prefix never meets one, so no saved stack is shared.
    worker->SetWorkerID(workerIDPrefix + std::to_string(nextID++));
    if (WorkerMovementController* movement = worker->WorkerMovementController())
        movement->SetIdleTownPosition(position);
    workers.emplace_back(worker);
    return worker;
}

void WorkerManager::RemoveWorker() {
    // Workers already marked for destruction are dropped too, so the last entry is a live one and
    // each call removes a further worker.
    std::erase_if(workers, [](const Ref<Worker>& worker) { return !worker || worker->isMarkedForDestruction(); });
    if (workers.empty()) return;
    Destroy(workers.back()->gameObject());
    workers.pop_back();
}

void WorkerManager::SetWorkersCanMove(bool value) {
    for (Worker* worker : Workers())
        if (WorkerMovementController* movement = worker->WorkerMovementController()) movement->SetCanMove(value);
}

std::vector<Worker*> WorkerManager::Workers() const {
    std::vector<Worker*> live;
    for (const Ref<Worker>& worker : workers)
        if (Worker* w = worker.Get(); w && !w->isMarkedForDestruction()) live.push_back(w);
    return live;
}

#endif
