#pragma once
#include "game/framework/pool/PoolTypes.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/gameplay/collectables/MaterialID.h"

// An item's own record: set per template, carried while the item lives, and the element of every saved
// stack. itemType and poolType start at 0, which names no member, until a template sets them.
struct CollectableItemData {
    CollectableItemType itemType{};
    Pools::Types poolType{};
    int value = 0;                                // worth: a money item's denomination, an ingot's sale value
    MaterialID materialID = MaterialID::Default;  // Default keeps the template's material
    int uvChannel = 0;                            // texture row handed to the material's "UV"; 0 means none
    JunkID junkID = JunkID::None;

    void SetValue(int newValue) { value = newValue; }
    void IncreaseValue(int amount) { value += amount; }
    void SetMaterialID(MaterialID id, int channel) {
        materialID = id;
        uvChannel = channel;
    }
    void SetJunkID(JunkID id) { junkID = id; }

    bool operator==(const CollectableItemData&) const = default;
};
