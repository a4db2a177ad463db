/*
 * Provides a header-only pile for any component that can report its item type, with an ordered
 * list and a per-type index that change together. AddItem appends to both and RemoveAt, which
 * every removal goes through, erases from both. Entries hold Refs plus the type read at the add,
 * so an item destroyed while stacked leaves a dead entry that still counts until it is removed.
 * Callers place and parent the items themselves; this class moves them only to close the gap after
 * a removal.
 */
#pragma once
#include <algorithm>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/stack/ICollectableStackItem.h"
#include "game/gameplay/stack/StackLayout.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "platform/math/Math.h"

namespace VelkStack {

// The library form of CollectableStack over any item component: the same list, type index, layout and
// refusals, but no notifications, and the half-height lift taken along the object's world up.
template <class T>
requires std::derived_from<T, Component> && std::derived_from<T, ICollectableStackItem>
class GenericCollectableStack : public Behaviour {
public:
    std::vector<StackDimensionLimitEntry> dimensions;
    // With the default of 0 every add is refused until a capacity is set.
    int stackCapacity = 0;
    float space = 0.0f;
    // Used for the grid spacing, and its y also for the half-height lift in SlotPosition.
    Vector3 itemSize{1.0f};
    // Only stored and handed out; nothing in this class applies it to an item.
    Vector3 itemRotation{0.0f};  // Euler degrees callers give stacked items

    int ItemCount() const { return static_cast<int>(_stackItems.size()); }
    int StackCapacity() const { return stackCapacity; }
    void SetStackCapacity(int capacity) { stackCapacity = capacity; }
    // Goes negative when the capacity is set below the count: 2 allowed with 3 held gives -1.
    int RemainingPlaceLeft() const { return stackCapacity - ItemCount(); }
    bool HasCapacity() const { return ItemCount() < stackCapacity; }
    // AddItem does not look at this flag, so callers that want to honour it must ask first.
    bool IsCloseToAdd() const { return _isClosedToAdd; }
    void SetIsClosedToAdd(bool value) { _isClosedToAdd = value; }
    Vector3 ItemRotation() const { return itemRotation; }

    // Unlike a vector's operator, an index out of range gives null here.
    T* operator[](int index) const { return GetItemByIndex(index); }
    T* GetItemByIndex(int index) const {
        if (index < 0 || index >= ItemCount()) return nullptr;
        return _stackItems[static_cast<std::size_t>(index)].item.Get();
    }
    bool IsItemTypeExists(CollectableItemType type) const { return _index.contains(type); }
    bool IsItemTypesExists(const std::vector<CollectableItemType>& types) const {
        // Keys exist only for types with entries, so no list needs to be opened. An entry whose
        // item died still keeps its key.
        return std::any_of(_index.begin(), _index.end(),
                           [&](const auto& pair) { return Has(types, pair.first); });
    }
    std::optional<std::vector<T*>> GetItemsByTypes(const std::vector<CollectableItemType>& types) const {
        if (_stackItems.empty()) {
            Log::Info("Stack Is Empty!");
            return std::nullopt;
        }
        // From here on the result always holds a value, possibly an empty list when no live item
        // matches; only an empty stack returns none.
        std::vector<T*> result;
        for (auto entry = _stackItems.rbegin(); entry != _stackItems.rend(); ++entry)
            if (T* item = entry->item.Get(); item && Has(types, entry->type)) result.push_back(item);
        return result;
    }

    static Vector3 GetDirectionFromDimension(StackDimension dimension) {
        return StackLayout::DirectionFromDimension(dimension);
    }
    float GetSizeAmountFromDimension(StackDimension dimension) const {
        return StackLayout::SizeAmountFromDimension(dimension, itemSize, space);
    }
    Vector3 GetNextItemPosition() const { return SlotPosition(ItemCount()); }

    bool AddItem(T& item) {
        // Capacity is tested before membership, so adding an item again to a full stack reports
        // the full stack.
        if (ItemCount() >= stackCapacity) {
            Log::Info("Stack Capacity Full!");
            return false;
        }
        if (Find(&item) >= 0) {
            Log::Info("Stack Item Already In The Stack!");
            return false;
        }
        // Asked once and kept with the entry, so removal finds the right index list even if the
        // item is dead or answers differently by then.
        const CollectableItemType type = item.ItemType();
        _stackItems.push_back(Entry{Ref<T>(item), type});
        _index[type].emplace_back(item);
        return true;
    }

    void RemoveItem(T* item) {
        if (_stackItems.empty()) {
            Log::Info("Stack Is Empty!");
            return;
        }
        // Find would match null against a dead entry, so null must not get through.
        if (!item) return;
        if (const int index = Find(item); index >= 0) RemoveAt(index);
    }

    T* GetLastItem(bool remove) {
        if (_stackItems.empty()) {
            Log::Info("Stack Is Empty!");
            return nullptr;
        }
        // Fetched before RemoveAt drops the entry. It is null when the top item was destroyed
        // while stacked, and the entry then still leaves with remove.
        T* item = _stackItems.back().item.Get();
        if (remove) RemoveAt(ItemCount() - 1);
        return item;
    }

    T* GetLastItemByTypes(const std::vector<CollectableItemType>& types, bool remove) {
        if (_stackItems.empty()) {
            Log::Info("Stack Is Empty!");
            return nullptr;
        }
        if (!IsItemTypesExists(types)) {
            Log::Info("Item Types Does Not Exists!");
            return nullptr;
        }
        for (int i = ItemCount() - 1; i >= 0; --i) {
            const Entry& entry = _stackItems[static_cast<std::size_t>(i)];
            T* item = entry.item.Get();
            if (!item || !Has(types, entry.type)) continue;
            // Entry refers into the vector and is invalid after this call, so only the item
            // pointer is used from here.
            if (remove) RemoveAt(i);
            return item;
        }
        // The key test passed, yet every matching entry turned out to be dead.
        return nullptr;
    }

private:
    struct Entry {
        Ref<T> item;
        CollectableItemType type{};
    };

    static bool Has(const std::vector<CollectableItemType>& types, CollectableItemType type) {
        return std::find(types.begin(), types.end(), type) != types.end();
    }

    Vector3 SlotPosition(int index) const {
        int missingEntry = -1;
        const Vector3 grid = StackLayout::GridPosition(dimensions, itemSize, space, index, missingEntry);
        if (missingEntry >= 0 && !_layoutErrorLogged) {
            // Set on the first report so that later calls stay quiet; the position is returned all
            // the same.
            _layoutErrorLogged = true;
            Log::Error("GenericCollectableStack on '" + gameObject().name + "' needs layout axis " +
                       std::to_string(missingEntry) + "; the missing axis lays nothing out.");
        }
        // Half the item height along the up direction: an itemSize.y of 2 shifts the slot by 1.
        return grid + transform().up() * itemSize.y * 0.5f;
    }

    // Searches from the top and returns -1 when nothing matches.
    int Find(const T* item) const {
        for (int i = ItemCount() - 1; i >= 0; --i)
            if (_stackItems[static_cast<std::size_t>(i)].item.Get() == item) return i;
        return -1;
    }

    void RemoveAt(int index) {
        // Expects a valid index. The walk goes from the top down so that each item copies a place
        // its lower neighbour has not yet left: removing index 0 of 3 puts item 2 where 1 was,
        // then item 1 where 0 was. Next to a dead neighbour the slot is computed instead.
        for (int i = ItemCount() - 1; i > index; --i) {
            T* above = _stackItems[static_cast<std::size_t>(i)].item.Get();
            if (!above) continue;
            const T* below = _stackItems[static_cast<std::size_t>(i - 1)].item.Get();
            above->transform().SetLocalPosition(below ? below->transform().localPosition()
                                                      : SlotPosition(i - 1));
        }
        // Copied out because the erase below destroys the stored entry, while its type and Ref are
        // still needed to clean the index.
        const Entry entry = _stackItems[static_cast<std::size_t>(index)];
        _stackItems.erase(_stackItems.begin() + index);
        if (auto found = _index.find(entry.type); found != _index.end()) {
            auto& list = found->second;
            // For a dead entry this is null and matches the first dead Ref of the type, which
            // keeps the list as long as the number of entries of that type.
            const T* item = entry.item.Get();
            const auto at = std::find_if(list.begin(), list.end(),
                                         [item](const Ref<T>& held) { return held.Get() == item; });
            if (at != list.end()) list.erase(at);
            // The type queries read only the keys, so an emptied list has to go.
            if (list.empty()) _index.erase(found);
        }
    }

    bool _isClosedToAdd = false;
    std::vector<Entry> _stackItems;
    // For each type, Refs in the order they were added; RemoveAt keeps it in step with
    // _stackItems.
    std::map<CollectableItemType, std::vector<Ref<T>>> _index;
    mutable bool _layoutErrorLogged = false;
};

}  // namespace VelkStack
