/*
 * Brings a treasure back at this spawn point by copying the template registered for its id. Both
 * public methods share SpawnTreasure, which places the copy and hands it the ground; only Spawn
 * goes on to set a price.
 */
#include "game/gameplay/collectables/SkippedTreasureSpawner.h"

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Treasure* SkippedTreasureSpawner::SpawnTreasure(TreasureID treasureID) {
    // None is turned away quietly, before a missing TreasureManager could log a warning.
    if (treasureID == TreasureID::None) return nullptr;
    if (!TreasureManager::Instance) {
        Log::Warning("SkippedTreasureSpawner on '" + name() + "': no TreasureManager; nothing spawned");
        return nullptr;
    }
    const Template* original = TreasureManager::Instance->GetTreasureWithID(treasureID);
    if (!original) return nullptr;

    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    Transform* parent = transform().parent();
    GameObject& spawned = parent ? Instantiate(*original, position, rotation, *parent)
                                 : Instantiate(*original, position, rotation);
    // The ground is a reference held by this spawner, so it is handed to the copy after creation;
    // a template without the component skips this.
    if (UndergroundObject2* underground = spawned.GetComponent<UndergroundObject2>())
        underground->SetGround(ground.Get());
    return spawned.GetComponent<Treasure>();
}

void SkippedTreasureSpawner::Spawn(TreasureID treasureID) {
    // SetTreasurePrice ignores 0 and below, so a price of 0 leaves the template's price and its
    // panel text as they were.
    if (Treasure* treasure = SpawnTreasure(treasureID)) treasure->SetTreasurePrice(price);
}

void SkippedTreasureSpawner::SpawnRandomSkippedTreasure() {
    if (!SaveManager::Instance) return;
    SpawnTreasure(SaveManager::Instance->GetRandomSkippedTreasureID());
}
