#pragma once
#include <vector>

#include "game/gameplay/collectables/CollectableItemData.h"

class CollectableItem;
namespace VelkStack {
class CollectableStack;
}

// Rebuilds a stack from saved records; made for one use. Main thread only.
class CollectableItemsCreator {
public:
    // For each record in order: an item from the record's pool (none: the record is skipped) placed on the
    // stack's next slot and added, then given the record's value, material and junk kind (uvChannel 0;
    // type and pool stay the template's), shown at once: a reused pooled item does not start again. An item
    // the stack refuses (a save holding more than the capacity is now) is not lost: it drops loose beside
    // the stack's owner and joins the town's save scope, with a warning. Returns how many were stacked.
    int CreateItems(const std::vector<CollectableItemData>& records, VelkStack::CollectableStack& stack);

    static constexpr float surplusDistance = 1.0f;       // metres beside the owner, along x
    static constexpr float surplusScatterRadius = 0.4f;  // metres

private:
    static void DropSurplus(CollectableItem& item, VelkStack::CollectableStack& stack);
};
