#pragma once
#include <string>

#include "game/town/buildings/BuildingSaveData.h"

class CollectableItem;
class Transform;

// How buildings put the items lying in them (tank contents, thrown money) into their records and back.
class BuildingItemRecords {
public:
    BuildingItemRecords() = delete;

    // The item's record posed local to holder, whatever its parent is at this moment (an item still
    // jumping in hangs elsewhere). Without a holder: its own local pose.
    static CollectableSaveDataWithTransformInfo Posed(const CollectableItem& item, const Transform* holder);

    // A pooled item of the record's pool under holder at the saved local pose, with the saved value and
    // junk kind (its model shown) and its physics on; none when the pool gives no item, which is logged
    // with owner's name and skipped. Activation is the caller's.
    static CollectableItem* SpawnSaved(const CollectableSaveDataWithTransformInfo& saved, Transform* holder,
                                       const std::string& owner);
};
