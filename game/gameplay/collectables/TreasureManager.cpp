/*
 * Keeps one live registry per scene and looks up templates in it by walking its rows in order.
 */
#include "game/gameplay/collectables/TreasureManager.h"

#include "platform/engine/GameObject.h"

Ref<TreasureManager> TreasureManager::Instance;

void TreasureManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

// A rejected duplicate is destroyed too; the check keeps it from clearing the reference to the
// manager that stays.
void TreasureManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

const Template* TreasureManager::GetTreasureWithID(TreasureID treasureID) const {
    // A matching row without a template ends the search with null, and later rows are not tried.
    // The pointer leads into the vector's own storage, so changing the rows can invalidate it.
    for (const TreasureAndTreasureReplicaEntry& entry : treasureAndReplicas)
        if (entry.treasureID == treasureID) return entry.treasure ? &*entry.treasure : nullptr;
    return nullptr;
}

const Template* TreasureManager::GetTreasureReplicaWithID(TreasureID treasureID) const {
    for (const TreasureAndTreasureReplicaEntry& entry : treasureAndReplicas)
        if (entry.treasureID == treasureID) return entry.treasureReplica ? &*entry.treasureReplica : nullptr;
    return nullptr;
}
