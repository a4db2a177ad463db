/*
 * Converts between an item lying in a building and its saved record. Posed reads an item's pose in
 * the holder's space, and SpawnSaved applies such a pose to a pooled item under the holder, so
 * both sides must be given the same holder for items to return to their places.
 */
#include "game/town/buildings/BuildingItemRecords.h"

#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Junk.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

CollectableSaveDataWithTransformInfo BuildingItemRecords::Posed(const CollectableItem& item,
                                                                const Transform* holder) {
    const Transform& pose = item.transform();
    Vector3 position = pose.localPosition();
    Quaternion rotation = pose.localRotation();
    // An item hanging elsewhere is converted through world space: with an unrotated, unscaled
    // holder at (10, 0, 0), an item at world (12, 1, 0) is recorded at (2, 1, 0).
    if (holder && pose.parent() != holder) {
        position = holder->InverseTransformPoint(pose.position());
        rotation = glm::inverse(holder->rotation()) * pose.rotation();
    }
    return {position, rotation, item.CollectableItemData()};
}

CollectableItem* BuildingItemRecords::SpawnSaved(const CollectableSaveDataWithTransformInfo& saved,
                                                 Transform* holder, const std::string& owner) {
    PoolManager* pools = PoolManager::Instance.Get();
    if (!pools) {
        Log::Error(owner + ": no PoolManager; a saved item is not restored.");
        return nullptr;
    }
    const Pools::Types pool = saved.collectableItemData.poolType;
    GameObject* object = pools->Spawn(pool, holder);
    CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (!item) {
        Log::Warning(owner + ": no item for a saved record of pool " + Pools::GetTypeStr(pool) +
                     "; skipped.");
        // An object that came without a CollectableItem goes back to its pool instead of staying
        // under the holder.
        if (object) pools->Despawn(pool, *object);
        return nullptr;
    }
    object->transform().SetLocalRotation(saved.rotation);
    object->transform().SetLocalPosition(saved.position);
    item->CollectableItemData().SetValue(saved.collectableItemData.value);
    if (saved.collectableItemData.junkID != JunkID::None) {
        item->CollectableItemData().SetJunkID(saved.collectableItemData.junkID);
        if (auto* junk = object->GetComponent<Junk>()) junk->SetJunkID(saved.collectableItemData.junkID);
    }
    // Physics comes on last, once the item is at its saved pose, so it does not start moving from
    // where the pool put it.
    if (auto* physics = object->GetComponent<CollectablePhysicsController>()) physics->ActivatePhysics();
    return item;
}
