/*
 * Checks how a stack assigns slots, enforces capacity, tracks items by type and notifies
 * listeners. The fixture owns an engine and one stack, and Put adds items in the order the stack
 * expects from callers, so tests can compare positions with a simple formula. The parameterised
 * suite covers slot layout across axes, while the remaining tests cover adding, taking, notifying
 * and saving. Refusals are recognised by the exact text and count of log entries, so changing a
 * message in the stack breaks tests here.
 */
#include "game/gameplay/stack/CollectableStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/collectables/CollectableItem.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

using VelkStack::StackDimension;
using VelkStack::StackDimensionLimitEntry;

namespace {

// Slots are sums and products of floats, so components are compared within a small tolerance and
// not for equality.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class CollectableStackTest : public ::testing::Test {
protected:
    CollectableStackTest() : stack(GameObject::Create("Stack").AddComponent<CollectableStack>()) {
        // A limit of 0 means unbounded. With unit items in one endless column, item i sits at y =
        // i + 0.5, the numbers most tests below expect.
        stack.dimensions = {{StackDimension::Height, 0}};
        stack.stackCapacity = 10;
        stack.itemSize = Vector3(1.0f);
    }

    // Creates an item that is not on the stack, which also serves the tests that need a stranger.
    CollectableItem& MakeItem(CollectableItemType type = CollectableItemType::Dirt) {
        CollectableItem& item = GameObject::Create("Item").AddComponent<CollectableItem>();
        item.collectableItemData.itemType = type;
        return item;
    }

    // The order every caller keeps: slot first, then parent, then add.
    CollectableItem& Put(CollectableItemType type = CollectableItemType::Dirt) {
        CollectableItem& item = MakeItem(type);
        // The slot depends on how many items are held, so it must be read before AddItem; read
        // afterwards it would be the slot above this item.
        const Vector3 slot = stack.GetNextItemPosition();
        item.transform().SetParent(stack.transform(), false);
        item.transform().SetLocalPosition(slot);
        EXPECT_TRUE(stack.AddItem(item));
        return item;
    }

    TestEngine engine;  // first: the stack lives in it
    CollectableStack& stack;
};

struct LayoutCase {
    // Becomes the test's name suffix, so it must be unique in the suite and use only letters,
    // digits and underscores, as gtest requires.
    std::string name;
    std::vector<StackDimensionLimitEntry> dimensions;
    Vector3 itemSize;
    float space;
    // The number of items already stacked, which is also the zero-based index of the slot being
    // checked.
    int index;
    Vector3 expected;
};

class StackLayout : public CollectableStackTest, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

TEST_P(StackLayout, SlotOfTheNextItem) {
    const LayoutCase& layout = GetParam();
    stack.dimensions = layout.dimensions;
    stack.itemSize = layout.itemSize;
    stack.space = layout.space;
    // One more than the items put, so every Put is accepted and the slot under test still lies
    // within capacity.
    stack.stackCapacity = layout.index + 1;
    for (int i = 0; i < layout.index; ++i) Put();
    ExpectNear(stack.GetNextItemPosition(), layout.expected);
}

// Each axis takes the index modulo its limit and passes the quotient on to the next axis. A step
// is item size plus space, width runs towards negative x, and y is lifted by half an item. For
// LayersOfRows, index 23 with a height limit of 10 gives row 3 and depth 2: y = 3 * 0.25 + 0.1 =
// 0.85 and z = 2 * 0.45 = 0.9. For LayerFilled, index 5 gives width 2, depth 1 and layer 0.
INSTANTIATE_TEST_SUITE_P(
    CollectableStack, StackLayout,
    ::testing::Values(
        LayoutCase{"UnboundedColumn", {{StackDimension::Height, 0}}, {1, 0.5f, 1}, 0.1f, 4, {0, 2.65f, 0}},
        LayoutCase{"LayersOfRows",
                   {{StackDimension::Height, 10}, {StackDimension::Depth, 0}},
                   {0.5f, 0.2f, 0.4f},
                   0.05f,
                   23,
                   {0, 0.85f, 0.9f}},
        // One layer of 3 x 2, then the next layer.
        LayoutCase{"LayerFilled",
                   {{StackDimension::Width, 3}, {StackDimension::Depth, 2}, {StackDimension::Height, 0}},
                   {1, 1, 1},
                   0.0f,
                   5,
                   {-2, 0.5f, 1}},
        LayoutCase{"SecondLayer",
                   {{StackDimension::Width, 3}, {StackDimension::Depth, 2}, {StackDimension::Height, 0}},
                   {1, 1, 1},
                   0.0f,
                   6,
                   {0, 1.5f, 0}},
        // A bounded third axis makes the slots repeat after 3 x 2 x 2.
        LayoutCase{"ThirdAxisWraps",
                   {{StackDimension::Width, 3}, {StackDimension::Depth, 2}, {StackDimension::Height, 2}},
                   {1, 1, 1},
                   0.0f,
                   12,
                   {0, 0.5f, 0}},
        // The third entry is never read while the second axis is unbounded.
        LayoutCase{"TwoEntriesSuffice",
                   {{StackDimension::Width, 2}, {StackDimension::Height, 0}},
                   {1, 1, 1},
                   0.0f,
                   5,
                   {-1, 2.5f, 0}},
        LayoutCase{"UnknownAxisLaysNothingOut",
                   {{static_cast<StackDimension>(7), 0}},
                   {1, 1, 1},
                   0.0f,
                   3,
                   {0, 0.5f, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// A bounded first axis needs a second entry to carry on. Without one the first axis still works:
// index 3 with a limit of 2 gives 3 % 2 = 1, so x = -1, and the overflow moves nothing. The slot
// is asked for four times but the message appears once.
TEST_F(CollectableStackTest, MissingLayoutEntryIsLoggedOnceAndLaysNothingOut) {
    stack.dimensions = {{StackDimension::Width, 2}};
    stack.stackCapacity = 5;
    for (int i = 0; i < 3; ++i) Put();
    ExpectNear(stack.GetNextItemPosition(), {-1, 0.5f, 0});
    EXPECT_EQ(engine.log().CountContaining("needs layout axis 1"), 1);
}

// A full stack answers a duplicate with the capacity message; the duplicate message only shows
// once there is room. Each refusal logs one reason and leaves the count and the type index as they
// were.
TEST_F(CollectableStackTest, CapacityIsTestedBeforeMembership) {
    stack.stackCapacity = 2;
    CollectableItem& first = Put();
    Put();
    EXPECT_FALSE(stack.HasCapacity());
    EXPECT_FALSE(stack.AddItem(first));
    EXPECT_EQ(engine.log().Count("Stack Capacity Full!"), 1);
    EXPECT_EQ(engine.log().Count("Stack Item Already In The Stack!"), 0);

    stack.SetStackCapacity(3);
    EXPECT_FALSE(stack.AddItem(first));
    EXPECT_EQ(engine.log().Count("Stack Item Already In The Stack!"), 1);
    EXPECT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Dirt), 2);
}

// Lowering the capacity evicts nothing, so the remaining capacity can be negative: 2 - 4 = -2.
// Callers must not treat it as a count of at least zero.
TEST_F(CollectableStackTest, LoweredCapacityKeepsItemsAndGoesNegative) {
    for (int i = 0; i < 4; ++i) Put();
    stack.SetStackCapacity(2);
    EXPECT_EQ(stack.ItemCount(), 4);
    EXPECT_EQ(stack.RemainingCapacity(), -2);
    EXPECT_FALSE(stack.HasCapacity());
    stack.RemoveItem(stack.GetItemByIndex(0));
    stack.RemoveItem(stack.GetItemByIndex(0));
    // Two items at a capacity of 2 leave exactly 0, which still counts as full; only the third
    // removal opens a place.
    EXPECT_FALSE(stack.HasCapacity());
    stack.RemoveItem(stack.GetItemByIndex(0));
    EXPECT_TRUE(stack.HasCapacity());
}

// The closed flag is only a hint for callers, who must ask for it themselves: neither HasCapacity
// nor AddItem looks at it.
TEST_F(CollectableStackTest, ClosedToAddIsNoPartOfCapacityNorOfAddItem) {
    stack.SetIsClosedToAdd(true);
    EXPECT_TRUE(stack.IsCloseToAdd());
    EXPECT_TRUE(stack.HasCapacity());
    Put();
    EXPECT_EQ(stack.ItemCount(), 1);
    stack.SetIsClosedToAdd(false);
    EXPECT_FALSE(stack.IsCloseToAdd());
}

// Taking the bottom item moves each remaining one down a slot, so item i + 1 ends up at index i
// and y = i + 0.5. Listeners hear the new count before the removal.
TEST_F(CollectableStackTest, RemovingTheBottomDropsThePileAndNotifiesCountFirst) {
    std::vector<CollectableItem*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&Put());
    std::vector<std::string> calls;
    struct Recorder {
        std::vector<std::string>* calls;
        void OnAmount(int count) { calls->push_back("amount " + std::to_string(count)); }
        void OnRemoved() { calls->push_back("removed"); }
    } recorder{&calls};
    stack.StackAmountChanged.Add(Delegate<void(int)>(&recorder, &Recorder::OnAmount));
    stack.ItemRemoved.Add(Delegate<void()>(&recorder, &Recorder::OnRemoved));

    stack.RemoveItem(items[0]);

    EXPECT_EQ(calls, (std::vector<std::string>{"amount 4", "removed"}));
    ASSERT_EQ(stack.ItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stack.GetItemByIndex(i), items[static_cast<std::size_t>(i + 1)]);
        ExpectNear(items[static_cast<std::size_t>(i + 1)]->transform().localPosition(), {0, 0.5f + i, 0});
    }
    EXPECT_FALSE(stack.Contains(items[0]));
    // The next free slot has come down as well: four items left means y = 4 + 0.5.
    ExpectNear(stack.GetNextItemPosition(), {0, 4.5f, 0});
}

// The count is announced before the item, and it already includes that item: a listener hears 1
// for the first add, not 0.
TEST_F(CollectableStackTest, AddNotifiesCountThenItem) {
    std::vector<std::string> calls;
    struct Recorder {
        std::vector<std::string>* calls;
        void OnAmount(int count) { calls->push_back("amount " + std::to_string(count)); }
        void OnAdded(CollectableItem& item) { calls->push_back("added " + item.gameObject().name); }
    } recorder{&calls};
    stack.StackAmountChanged.Add(Delegate<void(int)>(&recorder, &Recorder::OnAmount));
    stack.ItemAdded.Add(Delegate<void(CollectableItem&)>(&recorder, &Recorder::OnAdded));
    Put();
    EXPECT_EQ(calls, (std::vector<std::string>{"amount 1", "added Item"}));
}

// Null on an empty stack is logged as empty, whereas on a filled stack both null and an unknown
// item are ignored without a log entry or a notification.
TEST_F(CollectableStackTest, RemovingWhatIsNotHeldChangesNothing) {
    int notifications = 0;
    struct Counter {
        int* count;
        void OnAmount(int) { ++*count; }
    } counter{&notifications};
    stack.RemoveItem(nullptr);
    EXPECT_EQ(engine.log().Count("Stack Is Empty!"), 1);

    Put();
    stack.StackAmountChanged.Add(Delegate<void(int)>(&counter, &Counter::OnAmount));
    CollectableItem& stranger = MakeItem();
    // Clears the empty-stack message from above, so the final check sees only what the two ignored
    // removals write.
    engine.log().Clear();
    stack.RemoveItem(&stranger);
    stack.RemoveItem(nullptr);
    EXPECT_EQ(stack.ItemCount(), 1);
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(engine.log().entries().empty());
}

// The stack answers questions by type from an index that must stay in step with the pile through
// every add and remove, including removals from the middle.
TEST_F(CollectableStackTest, TypeIndexFollowsAddsAndRemoves) {
    CollectableItem& dirt = Put(CollectableItemType::Dirt);
    CollectableItem& money = Put(CollectableItemType::Money);
    CollectableItem& dirtOnTop = Put(CollectableItemType::Dirt);

    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Dirt), 2);
    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Ingot), 0);
    EXPECT_TRUE(stack.IsItemTypesExists({CollectableItemType::Ingot, CollectableItemType::Money}));
    EXPECT_FALSE(stack.IsItemTypesExists({CollectableItemType::Ingot, CollectableItemType::Junk}));

    // The flag decides whether the found item is also taken out: false only looks, true removes.
    EXPECT_EQ(stack.GetLastItemByTypes({CollectableItemType::Dirt}, false), &dirtOnTop);
    EXPECT_EQ(stack.GetLastItemByTypes({CollectableItemType::Money}, true), &money);
    EXPECT_FALSE(stack.IsItemTypeExists(CollectableItemType::Money));
    // Money lay between the two dirt items, so taking it lowers the upper one from slot 2 to slot
    // 1, at y = 1.5.
    ExpectNear(dirtOnTop.transform().localPosition(), {0, 1.5f, 0});

    EXPECT_EQ(stack.GetLastItemByTypes({CollectableItemType::Money}, true), nullptr);
    EXPECT_EQ(engine.log().Count("Item Types Does Not Exists!"), 1);

    const auto found = stack.GetItemsByTypes({CollectableItemType::Dirt});
    ASSERT_TRUE(found.has_value());
    // Matches come back from the top down, the reverse of the order in which they were added.
    EXPECT_EQ(*found, (std::vector<CollectableItem*>{&dirtOnTop, &dirt}));
}

// No value means the stack was empty, and that is logged; an empty list means items are held but
// none of the asked type. Callers have to check for a value before reading the list.
TEST_F(CollectableStackTest, GetItemsByTypesTellsEmptyFromNoMatch) {
    EXPECT_FALSE(stack.GetItemsByTypes({CollectableItemType::Dirt}).has_value());
    EXPECT_EQ(engine.log().Count("Stack Is Empty!"), 1);
    Put(CollectableItemType::Dirt);
    const auto found = stack.GetItemsByTypes({CollectableItemType::Money});
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->empty());
}

// Each of the three takes logs the empty message once and gives null or no value. An index outside
// the pile, negative included, gives null.
TEST_F(CollectableStackTest, EmptyStackRefusesEveryTake) {
    EXPECT_EQ(stack.GetLastItem(true), nullptr);
    EXPECT_FALSE(stack.GetLastNItems(2, true).has_value());
    EXPECT_EQ(stack.GetLastItemByTypes({CollectableItemType::Dirt}, true), nullptr);
    EXPECT_EQ(engine.log().Count("Stack Is Empty!"), 3);
    EXPECT_EQ(stack.GetItemByIndex(0), nullptr);
    EXPECT_EQ(stack.GetItemByIndex(-1), nullptr);
}

TEST_F(CollectableStackTest, GetLastItemTakesTheTop) {
    Put();
    CollectableItem& top = Put();
    EXPECT_EQ(stack.GetLastItem(false), &top);
    EXPECT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(stack.GetLastItem(true), &top);
    EXPECT_EQ(stack.ItemCount(), 1);
    EXPECT_FALSE(stack.Contains(&top));
}

// Asking for more than the stack holds yields everything, listed from the bottom up. That differs
// from a partial take, which lists from the top down, so callers cannot assume one order.
TEST_F(CollectableStackTest, LastNItemsFromASmallerPileTakesAllBottomFirst) {
    CollectableItem& bottom = Put(CollectableItemType::Dirt);
    CollectableItem& top = Put(CollectableItemType::Dirt);
    int amountCalls = 0;
    int lastAmount = -1;
    struct Recorder {
        int* calls;
        int* last;
        void OnAmount(int count) {
            ++*calls;
            *last = count;
        }
    } recorder{&amountCalls, &lastAmount};
    stack.StackAmountChanged.Add(Delegate<void(int)>(&recorder, &Recorder::OnAmount));

    const auto taken = stack.GetLastNItems(3, true);

    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, (std::vector<CollectableItem*>{&bottom, &top}));
    EXPECT_EQ(stack.ItemCount(), 0);
    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Dirt), 0);
    EXPECT_FALSE(stack.IsItemTypeExists(CollectableItemType::Dirt));
    // The whole batch makes one notification carrying the final count, not one for each item.
    EXPECT_EQ(amountCalls, 1);
    EXPECT_EQ(lastAmount, 0);
}

// A partial take lists the top item first. The items below keep their slots because nothing
// beneath them was removed.
TEST_F(CollectableStackTest, LastNItemsTakesTheTopFirstAndLeavesTheRestInPlace) {
    std::vector<CollectableItem*> items;
    for (int i = 0; i < 4; ++i) items.push_back(&Put(CollectableItemType::Money));
    int removedCalls = 0;
    struct Recorder {
        int* calls;
        void OnRemoved() { ++*calls; }
    } recorder{&removedCalls};
    stack.ItemRemoved.Add(Delegate<void()>(&recorder, &Recorder::OnRemoved));

    // Peeking must leave the count alone and notify nobody, yet return the same items in the same
    // order as the take that follows.
    const auto peek = stack.GetLastNItems(2, false);
    ASSERT_TRUE(peek.has_value());
    EXPECT_EQ(stack.ItemCount(), 4);
    EXPECT_EQ(removedCalls, 0);

    const auto taken = stack.GetLastNItems(2, true);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, (std::vector<CollectableItem*>{items[3], items[2]}));
    EXPECT_EQ(*peek, *taken);
    EXPECT_EQ(removedCalls, 1);
    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Money), 2);
    ExpectNear(items[0]->transform().localPosition(), {0, 0.5f, 0});
    ExpectNear(items[1]->transform().localPosition(), {0, 1.5f, 0});
    ExpectNear(stack.GetNextItemPosition(), {0, 2.5f, 0});
}

TEST_F(CollectableStackTest, DimensionLimitsReshapeThePile) {
    stack.dimensions = {{StackDimension::Width, 0}, {StackDimension::Depth, 0}};
    // With only two entries laid out, the combined setter changes nothing: Width keeps its 0. The
    // -1 below is the answer for an axis the layout does not contain, distinct from 0 for
    // unbounded.
    stack.SetDimensionLimits(1, 1, 1);
    EXPECT_EQ(stack.GetDimensionLimit(StackDimension::Width), 0);
    EXPECT_EQ(stack.GetDimensionLimit(StackDimension::Height), -1);

    stack.dimensions = {{StackDimension::Height, 0}, {StackDimension::Depth, 0}, {StackDimension::Width, 0}};
    std::vector<CollectableItem*> items;
    for (int i = 0; i < 4; ++i) items.push_back(&Put());
    // The 2 lands on Height and the held items move at once. Index 3 gives 3 % 2 = 1 for height
    // and 3 / 2 = 1 for depth, so y = 1.5 and z = 1.
    stack.SetDimensionLimits(2, 0, 0);
    ExpectNear(items[3]->transform().localPosition(), {0, 1.5f, 1});
    // Unbounded height turns the pile back into one column, with index 3 at y = 3.5.
    stack.SetDimensionLimit(StackDimension::Height, 0);
    ExpectNear(items[3]->transform().localPosition(), {0, 3.5f, 0});
    stack.SetDimensionLimit(StackDimension::Width, 5);
    EXPECT_EQ(stack.GetDimensionLimit(StackDimension::Width), 5);
    EXPECT_EQ(stack.GetDimensionLimit(StackDimension::Depth), 0);
}

TEST_F(CollectableStackTest, SavedRecordsGoBottomToTopWithoutDestroyedItems) {
    CollectableItem& bottom = Put(CollectableItemType::Money);
    bottom.collectableItemData.value = 50;
    CollectableItem& middle = Put(CollectableItemType::Dirt);
    CollectableItem& top = Put(CollectableItemType::Money);
    top.collectableItemData.value = 5;

    // The records are read once right after Destroy and again after a step, and the destroyed item
    // must be missing both times, so a save made in the same frame cannot bring it back.
    Destroy(middle.gameObject());
    auto records = stack.GetCollectableItemData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].value, 50);
    EXPECT_EQ(records[1].value, 5);

    engine.Step();
    records = stack.GetCollectableItemData();
    EXPECT_EQ(records.size(), 2u);
    // A dead item still holds its place and its type until it is taken out.
    EXPECT_EQ(stack.ItemCount(), 3);
    EXPECT_EQ(stack.GetItemByIndex(1), nullptr);
    // All three places are taken out but only the two living items are returned, and the dead
    // one's type leaves the index with it.
    EXPECT_EQ(stack.GetLastNItems(3, true)->size(), 2u);
    EXPECT_FALSE(stack.IsItemTypeExists(CollectableItemType::Dirt));
}
