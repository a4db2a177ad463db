/*
 * Builds the town once the remote configuration has been fetched, because the choice between the
 * two templates depends on whether workers are active.
 */
#include "game/town/TownSpawner.h"

#include "game/framework/data/GameDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void TownSpawner::Start() {
    StartRoutine(SpawnTown());
}

Routine TownSpawner::SpawnTown() {
    if (!GameDataManager::Instance)
        Log::Warning("TownSpawner on '" + gameObject().name +
                     "': no GameDataManager yet; the town waits for it");
    // The manager is tested on each check, as it may appear only later. The wait has no time limit
    // of its own.
    co_await WaitUntil(
        [] { return GameDataManager::Instance && GameDataManager::Instance->IsRemoteConfigsFetched(); });
    CreateTown();
}

void TownSpawner::CreateTown() {
    if (spawned) return;
    // Set before the template is checked, so a call that finds no template still uses up the one
    // attempt.
    spawned = true;
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (!data)
        Log::Warning("TownSpawner on '" + gameObject().name +
                     "': no GameDataManager; the town is built without workers");
    const bool withWorker = data && data->IsWorkerActive();
    // A missing template is not replaced by the other one.
    const std::optional<Template>& chosen = withWorker ? townWithWorker : townWithoutWorker;
    if (!chosen) {
        Log::Error(std::string("TownSpawner on '") + gameObject().name + "' has no town template " +
                   (withWorker ? "with" : "without") + " workers; no town is built");
        return;
    }
    Instantiate(*chosen, Vector3(0.0f), Math::identity);
}
