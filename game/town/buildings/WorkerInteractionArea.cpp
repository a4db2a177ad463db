/*
 * Keeps the workers inside a trigger zone as a list of references and reports each entry and exit.
 * An entry appends one reference and an exit removes one, so the list doubles as a count per
 * worker. References to destroyed workers can linger until the next worker's exit purges them,
 * which is why WorkerCharacters() filters them on reading.
 */
#include "game/town/buildings/WorkerInteractionArea.h"

#include <algorithm>

#include "game/town/workers/WorkerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void WorkerInteractionArea::Awake() {
    _areaCollider = gameObject().GetComponent<Collider>();
}

// Each call builds a new vector, so a caller can loop over it while workers come and go. The raw
// pointers do not keep a worker alive and should not be stored.
std::vector<WorkerCharacter*> WorkerInteractionArea::WorkerCharacters() const {
    std::vector<WorkerCharacter*> workers;
    workers.reserve(_workerCharacters.size());
    for (const Ref<WorkerCharacter>& worker : _workerCharacters) {
        if (WorkerCharacter* alive = worker.Get()) workers.push_back(alive);
    }
    return workers;
}

void WorkerInteractionArea::SetColliderTriggerActive(bool active) {
    if (Collider* collider = _areaCollider.Get()) collider->SetIsTrigger(active);
}

void WorkerInteractionArea::OnTriggerEnter(Collider& other) {
    WorkerCharacter* worker = other.gameObject().GetComponent<WorkerCharacter>();
    if (!worker) return;
    // Listed once per entry: a worker with two colliders in the zone counts twice until both leave.
    _workerCharacters.emplace_back(worker);
    // The list already holds the worker here, so a listener that calls WorkerCharacters() finds it
    // included.
    WorkerEnteredArea.Invoke(*worker);
    if (scaleUpWhenEntered) {
        if (Transform* holder = interactionAreaUIHolder.Get()) holder->SetLocalScale(Vector3(scaleUpAmount));
    }
}

void WorkerInteractionArea::OnTriggerExit(Collider& other) {
    WorkerCharacter* worker = other.gameObject().GetComponent<WorkerCharacter>();
    if (!worker) return;
    const Ref<WorkerCharacter> leaving(worker);
    // Only the first match is removed: from A, B, A the first exit of A leaves B, A and the second
    // leaves B.
    auto found = std::find(_workerCharacters.begin(), _workerCharacters.end(), leaving);
    if (found != _workerCharacters.end()) _workerCharacters.erase(found);
    // Dead entries would otherwise pile up in an area that workers keep walking through.
    std::erase_if(_workerCharacters, [](const Ref<WorkerCharacter>& ref) { return !ref; });
    // Raised once the list is up to date, and also when the worker had no entry in it.
    WorkerExitedArea.Invoke(*worker);
    // Any exit resets the marking, even with others still inside.
    if (scaleUpWhenEntered) {
        if (Transform* holder = interactionAreaUIHolder.Get()) holder->SetLocalScale(Vector3(1.0f));
    }
}

// Only the marking is changed; the list stays as it is and no exit events are raised.
void WorkerInteractionArea::OnDisable() {
    Transform* holder = interactionAreaUIHolder.Get();
    if (!holder) return;
    if (!gameObject().activeInHierarchy()) holder->gameObject().SetActive(false);
    if (scaleUpWhenEntered) holder->SetLocalScale(Vector3(1.0f));
}
