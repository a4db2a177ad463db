#pragma once
#include <vector>

#include "game/gameplay/collectables/CollectableItemData.h"

namespace VelkStack {
class CollectableStack;
}

// Rebuilds a stack from saved records; made for one use. Main thread only.
class CollectableItemsCreator {
public:
    // For each record in order: an item from the record's pool (none: the record is skipped) placed on the
    // stack's next slot and added, then given the record's value, material and junk kind (uvChannel 0;
    // type and pool stay the template's), shown at once: a reused pooled item does not start again. An item
    // the stack refuses goes straight back to its pool, so a save holding more than the stack takes leaves
    // nothing behind. Returns how many items were stacked.
    int CreateItems(const std::vector<CollectableItemData>& records, VelkStack::CollectableStack& stack);
};
