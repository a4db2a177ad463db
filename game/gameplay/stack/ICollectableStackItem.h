#pragma once

namespace VelkStack {

// The stack library's own item kinds, for stacks outside the game.
enum class CollectableItemType : int {
    TestType = 1,
    TestType2 = 2,
};

// What GenericCollectableStack needs from an item.
class ICollectableStackItem {
public:
    virtual ~ICollectableStackItem() = default;
    virtual CollectableItemType ItemType() const = 0;
};

}  // namespace VelkStack
