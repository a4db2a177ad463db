/*
 * Checks that the templated stack, used with a test item type, follows the same rules as the
 * game's own stack for capacity, lookup by type, order and closing gaps. Put mirrors the caller
 * order of slot, parent, add. One difference in scope is the second test, which pins down the
 * direction of the slot's lift on a rotated object.
 */
#include "game/gameplay/stack/GenericCollectableStack.h"

#include <gtest/gtest.h>

#include "game/gameplay/stack/CollectableStack.h"  // both forms in one unit: their item types must not clash
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

using VelkStack::ICollectableStackItem;
using VelkStack::StackDimension;
using LibraryType = VelkStack::CollectableItemType;

namespace {

// An item for this stack is both a component with a transform and a source of its own type, which
// the stack reads through ItemType().
class TestStackItem : public Behaviour, public ICollectableStackItem {
public:
    LibraryType type = LibraryType::TestType;
    LibraryType ItemType() const override { return type; }
};

using TestStack = VelkStack::GenericCollectableStack<TestStackItem>;

TestStackItem& Put(TestStack& stack, LibraryType type) {
    TestStackItem& item = GameObject::Create("Item").AddComponent<TestStackItem>();
    item.type = type;
    // Must come before AddItem, since the slot follows from the current item count.
    const Vector3 slot = stack.GetNextItemPosition();
    item.transform().SetParent(stack.transform(), false);
    item.transform().SetLocalPosition(slot);
    EXPECT_TRUE(stack.AddItem(item));
    return item;
}

}  // namespace

TEST(GenericCollectableStack, KeepsTheRulesOfTheGameStack) {
    TestEngine engine;
    TestStack& stack = engine.Spawn<TestStack>("Stack");
    stack.dimensions = {{StackDimension::Height, 0}};
    stack.stackCapacity = 3;

    TestStackItem& bottom = Put(stack, LibraryType::TestType);
    TestStackItem& other = Put(stack, LibraryType::TestType2);
    TestStackItem& top = Put(stack, LibraryType::TestType);
    EXPECT_EQ(stack.RemainingPlaceLeft(), 0);
    // `bottom` is already held, but the stack is full, so capacity is the reason that gets logged.
    EXPECT_FALSE(stack.AddItem(bottom));
    EXPECT_EQ(engine.log().Count("Stack Capacity Full!"), 1);
    EXPECT_EQ(stack[2], &top);
    // One past the last item gives null, not an out-of-range access.
    EXPECT_EQ(stack[3], nullptr);

    EXPECT_EQ(stack.GetLastItemByTypes({LibraryType::TestType2}, true), &other);
    EXPECT_FALSE(stack.IsItemTypeExists(LibraryType::TestType2));
    // Removing the middle item moves `top` from slot 2 to slot 1, at 1 + 0.5 with the default item
    // size.
    EXPECT_NEAR(top.transform().localPosition().y, 1.5f, 1e-5f);
    const auto found = stack.GetItemsByTypes({LibraryType::TestType});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (std::vector<TestStackItem*>{&top, &bottom}));

    EXPECT_EQ(stack.GetLastItem(true), &top);
    EXPECT_EQ(stack.GetLastItem(true), &bottom);
    EXPECT_EQ(stack.GetLastItem(true), nullptr);
    EXPECT_EQ(engine.log().Count("Stack Is Empty!"), 1);
}

TEST(GenericCollectableStack, LiftsTheSlotAlongTheObjectsWorldUp) {
    TestEngine engine;
    TestStack& stack = engine.Spawn<TestStack>("Stack");
    stack.dimensions = {{StackDimension::Height, 0}};
    // A quarter turn about z points the object's up towards negative x, so the half-item lift of
    // the first slot appears as x = -0.5 and leaves y at 0.
    stack.transform().SetRotation(Math::Euler(0.0f, 0.0f, 90.0f));
    const Vector3 slot = stack.GetNextItemPosition();
    EXPECT_NEAR(slot.x, -0.5f, 1e-5f);
    EXPECT_NEAR(slot.y, 0.0f, 1e-5f);
}
