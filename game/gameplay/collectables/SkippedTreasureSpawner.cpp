#include "game/gameplay/collectables/SkippedTreasureSpawner.h"

#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void SkippedTreasureSpawner::Spawn(TreasureID treasureID) {
    if (!TreasureManager::Instance) {
        Log::Warning("SkippedTreasureSpawner on '" + name() + "': no TreasureManager; nothing spawned");
        return;
    }
    const Template* original = TreasureManager::Instance->GetTreasureWithID(treasureID);
    if (!original) return;

    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    Transform* parent = transform().parent();
    GameObject& spawned = parent ? Instantiate(*original, position, rotation, *parent)
                                 : Instantiate(*original, position, rotation);
    if (Treasure* treasure = spawned.GetComponent<Treasure>()) treasure->SetTreasurePrice(price);
}
