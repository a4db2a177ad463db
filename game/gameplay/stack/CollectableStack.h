#pragma once
#include <map>
#include <optional>
#include <vector>

#include "game/framework/events/MulticastDelegate.h"
#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/gameplay/collectables/CollectableItemType.h"
#include "game/gameplay/stack/StackDimension.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class CollectableItem;

namespace VelkStack {

// The pile of carried or stored items, bottom (index 0) to top, indexed by item type. It only keeps
// references: callers place an item at GetNextItemPosition(), parent it under this object and then call
// AddItem; whoever takes an item out decides what becomes of it. Refusals log a developer line and return
// false or none. Notifications run synchronously once the stack's own state is complete. Main thread only.
class CollectableStack : public Behaviour {
public:
    // Layout axes in filling order. Entry 0 is always read, entry 1 when entry 0 has a limit, entry 2 when
    // entries 0 and 1 both have one; later entries are ignored.
    std::vector<StackDimensionLimitEntry> dimensions;
    int stackCapacity = 0;   // owners overwrite it from their upgrades
    float space = 0.0f;      // gap added to the item size on every axis
    Vector3 itemSize{1.0f};  // x along Width, y along Height, z along Depth

    MulticastDelegate<void(int)> StackAmountChanged;  // the item count after the change
    MulticastDelegate<void(CollectableItem&)> ItemAdded;
    MulticastDelegate<void()> ItemRemoved;

    int ItemCount() const { return static_cast<int>(_stackItems.size()); }
    int StackCapacity() const { return stackCapacity; }
    // Neither checks nor moves the items held: a lowered capacity leaves extra items where they are.
    void SetStackCapacity(int capacity) { stackCapacity = capacity; }
    int RemainingCapacity() const { return stackCapacity - ItemCount(); }  // negative when over capacity
    bool HasCapacity() const { return ItemCount() < stackCapacity; }       // the closed flag is no part of it
    // While true the add-to-stack collection refuses items; AddItem itself ignores it.
    bool IsCloseToAdd() const { return _isClosedToAdd; }
    void SetIsClosedToAdd(bool value) { _isClosedToAdd = value; }

    bool Contains(const CollectableItem* item) const;
    bool IsItemTypeExists(::CollectableItemType type) const {
        return _itemTypeItemsDictionary.contains(type);
    }
    bool IsItemTypesExists(const std::vector<::CollectableItemType>& types) const;  // any of them
    int GetItemAmountByType(::CollectableItemType type) const;
    // None for a position outside 0..ItemCount-1 (or an item destroyed while stacked).
    CollectableItem* GetItemByIndex(int index) const;
    // None ("Stack Is Empty!") on an empty stack; else every item of those types, top first.
    std::optional<std::vector<CollectableItem*>> GetItemsByTypes(
        const std::vector<::CollectableItemType>& types) const;
    // Copies of the items' records, bottom to top, without items destroyed meanwhile: what owners save.
    std::vector<::CollectableItemData> GetCollectableItemData() const;

    // Local to this object: the slot of the item that would be added next. Constant time.
    Vector3 GetNextItemPosition() const { return SlotPosition(ItemCount()); }
    // Local to this object: the slot of the item at index (0 the bottom), held or not. Constant time.
    Vector3 GetItemPosition(int index) const { return SlotPosition(index); }
    int GetDimensionLimit(StackDimension dimension) const;  // first entry with that axis; -1 without one
    static Vector3 GetDirectionFromDimension(StackDimension dimension);
    float GetSizeAmountFromDimension(StackDimension dimension) const;  // item size on that axis + space

    // Puts the item on top. Refused when full ("Stack Capacity Full!", tested first) or when it is
    // already in ("Stack Item Already In The Stack!"). Raises StackAmountChanged, then ItemAdded.
    bool AddItem(CollectableItem& item);
    // Takes one item out; the items above it drop one slot at once. None or an item not held: nothing.
    void RemoveItem(CollectableItem* item);
    // The top item, taken out with remove; none on an empty stack ("Stack Is Empty!").
    CollectableItem* GetLastItem(bool remove);
    // Fewer than n held: every item, bottom first; else the top n, top first. With remove they leave as one
    // batch (one StackAmountChanged, one ItemRemoved) and the rest keep their slots.
    std::optional<std::vector<CollectableItem*>> GetLastNItems(int n, bool remove);
    // The top-most item of those types; none with "Stack Is Empty!" or "Item Types Does Not Exists!".
    CollectableItem* GetLastItemByTypes(const std::vector<::CollectableItemType>& types, bool remove);

    // Lays every item out again in its order; no notification.
    void ReOrginizeItems();
    // Needs at least three entries, else does nothing.
    void SetDimensionLimits(int x, int y, int z);
    // The first entry with that axis; nothing when there is none.
    void SetDimensionLimit(StackDimension dimension, int limit);

private:
    struct StackEntry {
        Ref<CollectableItem> item;
        ::CollectableItemType type{};  // kept from the add, so the index stays right if the item dies
    };

    Vector3 SlotPosition(int index) const;
    int FindFromTop(const CollectableItem* item) const;
    void RemoveFromTypeIndex(const StackEntry& entry);
    void RemoveAt(int index);

    bool _isClosedToAdd = false;
    std::vector<StackEntry> _stackItems;
    // Per type, the items in the order they were added; a type has a key only while its list has items.
    std::map<::CollectableItemType, std::vector<Ref<CollectableItem>>> _itemTypeItemsDictionary;
    mutable bool _layoutErrorLogged = false;
};

}  // namespace VelkStack

// The game uses the one stack everywhere.
using VelkStack::CollectableStack;
