/*
 * Gathers the spawners below this object on creation and, at start, hands each one a random entry
 * from a local copy of the saved skipped treasures.
 */
#include "game/flow/SkippedTreasureSpawnersController.h"

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/SkippedTreasureSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

void SkippedTreasureSpawnersController::Awake() {
    for (SkippedTreasureSpawner* spawner : gameObject().GetComponentsInChildren<SkippedTreasureSpawner>(true))
        skippedTreasureSpawners.emplace_back(spawner);
}

void SkippedTreasureSpawnersController::Start() {
    if (skippedTreasureSpawners.empty() || !SaveManager::Instance) return;
    std::vector<TreasureID> remaining = SaveManager::Instance->GetAllSkippedTreasureIDs();
    for (const Ref<SkippedTreasureSpawner>& spawner : skippedTreasureSpawners) {
        if (remaining.empty()) break;
        if (!spawner) continue;
        // The upper bound must be exclusive: three remaining ids allow indexes 0 to 2. Erasing the
        // drawn entry keeps it from being drawn again.
        const int index = Random::Range(0, static_cast<int>(remaining.size()));
        const TreasureID id = remaining[index];
        remaining.erase(remaining.begin() + index);
        spawner->Spawn(id);
    }
}
