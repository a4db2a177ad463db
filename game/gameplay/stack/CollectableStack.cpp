/*
 * Maintains an ordered pile and a per-type index side by side, and works out where each item sits.
 * AddItem appends to both; a removal takes the entry out of both and only then notifies, so
 * listeners see the two agree. Each entry keeps its own type because the item behind its Ref may
 * be destroyed while stacked; such a dead entry still counts and holds a slot until it is removed.
 * Single removals shift the items above down, while a batch taken off the top needs no shift. Slot
 * positions come from StackLayout through SlotPosition.
 */
#include "game/gameplay/stack/CollectableStack.h"

#include <algorithm>
#include <string>

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/StackLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace VelkStack {

namespace {

bool HasType(const std::vector<::CollectableItemType>& types, ::CollectableItemType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

bool CollectableStack::Contains(const CollectableItem* item) const {
    // Null is turned away first, because FindFromTop would match it against the null Get() of a
    // dead entry.
    return item && FindFromTop(item) >= 0;
}

bool CollectableStack::IsItemTypesExists(const std::vector<::CollectableItemType>& types) const {
    // Testing the keys is enough, since a type loses its key with its last entry. A dead item
    // keeps its key until its entry is removed, so true does not promise a live item.
    return std::any_of(_itemTypeItemsDictionary.begin(), _itemTypeItemsDictionary.end(),
                       [&](const auto& pair) { return HasType(types, pair.first); });
}

int CollectableStack::GetItemAmountByType(::CollectableItemType type) const {
    const auto found = _itemTypeItemsDictionary.find(type);
    // Counts entries, including those whose item was destroyed while stacked.
    return found == _itemTypeItemsDictionary.end() ? 0 : static_cast<int>(found->second.size());
}

CollectableItem* CollectableStack::GetItemByIndex(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return _stackItems[static_cast<std::size_t>(index)].item.Get();
}

std::optional<std::vector<CollectableItem*>> CollectableStack::GetItemsByTypes(
    const std::vector<::CollectableItemType>& types) const {
    if (_stackItems.empty()) {
        Log::Info("Stack Is Empty!");
        return std::nullopt;
    }
    std::vector<CollectableItem*> result;
    for (auto entry = _stackItems.rbegin(); entry != _stackItems.rend(); ++entry) {
        CollectableItem* item = entry->item.Get();
        if (item && HasType(types, entry->type)) result.push_back(item);
    }
    // Can be an empty list: the stack holds items, but no live one of these types. No value at all
    // is kept for the empty stack.
    return result;
}

std::vector<CollectableItemData> CollectableStack::GetCollectableItemData() const {
    std::vector<::CollectableItemData> records;
    records.reserve(_stackItems.size());
    for (const StackEntry& entry : _stackItems) {
        const CollectableItem* item = entry.item.Get();
        // An item already on its way out would come back from the save as a second copy.
        if (!item || item->isMarkedForDestruction()) continue;
        records.push_back(item->CollectableItemData());
    }
    return records;
}

int CollectableStack::GetDimensionLimit(StackDimension dimension) const {
    for (const StackDimensionLimitEntry& entry : dimensions)
        if (entry.stackDimension == dimension) return entry.dimensionLimit;
    return -1;
}

Vector3 CollectableStack::GetDirectionFromDimension(StackDimension dimension) {
    return StackLayout::DirectionFromDimension(dimension);
}

float CollectableStack::GetSizeAmountFromDimension(StackDimension dimension) const {
    return StackLayout::SizeAmountFromDimension(dimension, itemSize, space);
}

Vector3 CollectableStack::SlotPosition(int index) const {
    int missingEntry = -1;
    const Vector3 position = StackLayout::GridPosition(dimensions, itemSize, space, index, missingEntry);
    // The flag is mutable so that this const method can log once per stack instead of once per
    // slot. With two entries that both have a limit, the layout asks for axis 2 and the message
    // reads "needs layout axis 2 but has 2"; the position is still returned.
    if (missingEntry >= 0 && !_layoutErrorLogged) {
        _layoutErrorLogged = true;
        Log::Error("CollectableStack on '" + gameObject().name + "' needs layout axis " +
                   std::to_string(missingEntry) + " but has " + std::to_string(dimensions.size()) +
                   "; the missing axis lays nothing out.");
    }
    // Items sit on the slot's floor, whatever the axes are.
    return position + Vector3(0.0f, 1.0f, 0.0f) * itemSize.y * 0.5f;
}

int CollectableStack::FindFromTop(const CollectableItem* item) const {
    // A linear search, so membership tests and removals by item cost time in proportion to the
    // pile.
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (_stackItems[static_cast<std::size_t>(i)].item.Get() == item) return i;
    return -1;
}

bool CollectableStack::AddItem(CollectableItem& item) {
    // The comparison also refuses when the capacity was lowered below the count: with 3 items held
    // and a capacity of 2, nothing is added until two have left.
    if (ItemCount() >= stackCapacity) {
        Log::Info("Stack Capacity Full!");
        return false;
    }
    if (Contains(&item)) {
        Log::Info("Stack Item Already In The Stack!");
        return false;
    }
    // Read once and stored in the entry, so the later removal looks under the same key even if the
    // item's data changes.
    const ::CollectableItemType type = item.CollectableItemData().itemType;
    _stackItems.push_back(StackEntry{Ref<CollectableItem>(item), type});
    _itemTypeItemsDictionary[type].emplace_back(item);
    // Both containers are complete before the first listener runs, so a listener may query the
    // stack.
    StackAmountChanged.Invoke(ItemCount());
    ItemAdded.Invoke(item);
    return true;
}

void CollectableStack::RemoveFromTypeIndex(const StackEntry& entry) {
    const auto found = _itemTypeItemsDictionary.find(entry.type);
    if (found == _itemTypeItemsDictionary.end()) return;
    auto& list = found->second;
    // A dead entry matches any dead Ref of its type; they are interchangeable.
    const CollectableItem* item = entry.item.Get();
    const auto position = std::find_if(
        list.begin(), list.end(), [item](const Ref<CollectableItem>& held) { return held.Get() == item; });
    if (position != list.end()) list.erase(position);
    // An empty list must not stay behind, because IsItemTypeExists and IsItemTypesExists look only
    // at the keys.
    if (list.empty()) _itemTypeItemsDictionary.erase(found);
}

// The index must lie in 0..ItemCount-1; it is not checked here, and the callers make sure of it.
void CollectableStack::RemoveAt(int index) {
    // The pile closes the gap at once: each item above takes the place of the one below it.
    for (int i = ItemCount() - 1; i > index; --i) {
        // Working from the top down matters, since each item reads the place below before that one
        // moves. Removing index 1 of 4 puts item 3 where 2 was, then item 2 where 1 was; bottom
        // up, both would end in the same place. A dead neighbour has no position to copy, so its
        // slot is computed.
        CollectableItem* above = _stackItems[static_cast<std::size_t>(i)].item.Get();
        if (!above) continue;
        const CollectableItem* below = _stackItems[static_cast<std::size_t>(i - 1)].item.Get();
        above->transform().SetLocalPosition(below ? below->transform().localPosition() : SlotPosition(i - 1));
    }
    // A copy, because the erase ends the life of the stored entry while its type and Ref are still
    // needed for the index.
    const StackEntry entry = _stackItems[static_cast<std::size_t>(index)];
    _stackItems.erase(_stackItems.begin() + index);
    RemoveFromTypeIndex(entry);
    StackAmountChanged.Invoke(ItemCount());
    ItemRemoved.Invoke();
}

void CollectableStack::RemoveItem(CollectableItem* item) {
    if (_stackItems.empty()) {
        Log::Info("Stack Is Empty!");
        return;
    }
    if (!item) return;
    const int index = FindFromTop(item);
    if (index >= 0) RemoveAt(index);
}

CollectableItem* CollectableStack::GetLastItem(bool remove) {
    if (_stackItems.empty()) {
        Log::Info("Stack Is Empty!");
        return nullptr;
    }
    // Null when the top item was destroyed while stacked; with remove its dead entry is still
    // taken off.
    CollectableItem* item = _stackItems.back().item.Get();
    if (remove) RemoveAt(ItemCount() - 1);
    return item;
}

std::optional<std::vector<CollectableItem*>> CollectableStack::GetLastNItems(int n, bool remove) {
    if (_stackItems.empty()) {
        Log::Info("Stack Is Empty!");
        return std::nullopt;
    }
    // Asking for nothing yields an empty list and raises no notification, even with remove.
    if (n < 1) return std::vector<CollectableItem*>{};
    const int count = ItemCount();
    const int taken = std::min(n, count);
    // The lowest index that leaves. With 5 held and n = 2 it is 3, so entries 3 and 4 go; the
    // result lists 4, then 3. With 3 held and n = 5 it is 0 and the result runs 0, 1, 2.
    const int first = count - taken;
    std::vector<CollectableItem*> result;
    result.reserve(static_cast<std::size_t>(taken));
    for (int i = 0; i < taken; ++i) {
        // Fewer than asked: the whole pile, bottom first; else the top n, top first.
        const int index = count < n ? i : count - 1 - i;
        if (CollectableItem* item = _stackItems[static_cast<std::size_t>(index)].item.Get())
            result.push_back(item);
    }
    if (remove) {
        // The index is updated first, because this loop reads the entries that the next line
        // erases.
        for (int i = first; i < count; ++i) RemoveFromTypeIndex(_stackItems[static_cast<std::size_t>(i)]);
        _stackItems.erase(_stackItems.begin() + first, _stackItems.end());
        StackAmountChanged.Invoke(ItemCount());
        ItemRemoved.Invoke();
    }
    return result;
}

CollectableItem* CollectableStack::GetLastItemByTypes(const std::vector<::CollectableItemType>& types,
                                                      bool remove) {
    if (_stackItems.empty()) {
        Log::Info("Stack Is Empty!");
        return nullptr;
    }
    if (!IsItemTypesExists(types)) {
        Log::Info("Item Types Does Not Exists!");
        return nullptr;
    }
    for (int i = ItemCount() - 1; i >= 0; --i) {
        const StackEntry& entry = _stackItems[static_cast<std::size_t>(i)];
        CollectableItem* item = entry.item.Get();
        if (!item || !HasType(types, entry.type)) continue;
        // After this call the entry reference is no longer valid; only the item pointer fetched
        // earlier is used.
        if (remove) RemoveAt(i);
        return item;
    }
    // Reached when the types still have keys but every matching item is dead.
    return nullptr;
}

void CollectableStack::ReOrginizeItems() {
    for (int i = 0; i < ItemCount(); ++i)
        if (CollectableItem* item = _stackItems[static_cast<std::size_t>(i)].item.Get())
            item->transform().SetLocalPosition(SlotPosition(i));
}

void CollectableStack::SetDimensionLimits(int x, int y, int z) {
    if (dimensions.size() < 3) return;
    // Limits go by position in the list: x to entry 0, y to entry 1 and z to entry 2, whatever
    // axis each entry names.
    dimensions[0].dimensionLimit = x;
    dimensions[1].dimensionLimit = y;
    dimensions[2].dimensionLimit = z;
    ReOrginizeItems();
}

void CollectableStack::SetDimensionLimit(StackDimension dimension, int limit) {
    for (StackDimensionLimitEntry& entry : dimensions) {
        if (entry.stackDimension != dimension) continue;
        entry.dimensionLimit = limit;
        ReOrginizeItems();
        return;
    }
}

}  // namespace VelkStack
