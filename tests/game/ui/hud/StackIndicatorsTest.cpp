/*
 * Checks two indicators that watch a collectable stack: a fill text such as 1/2 that fades out
 * while the stack is empty, and a badge that fades in while it is full. The fixture supplies a
 * stack of capacity 2 and helpers that add or take one item, to which the indicators react by
 * themselves. A capacity change alone does not reach them, so a test calls UpdateIndicator after
 * it. Fades run on simulated time, and several tests reverse one halfway to see that the final
 * alpha follows the stack.
 */
#include <gtest/gtest.h>

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "game/ui/hud/CollectableStackMaxIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// Length in seconds of one full fade for both indicators; stepping half of it leaves the alpha
// strictly between 0 and 1.
constexpr float fade = 0.25f;

class StackIndicators : public ::testing::Test {
protected:
    StackIndicators() : stack(GameObject::Create("Stack").AddComponent<CollectableStack>()) {
        stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
        stack.stackCapacity = 2;
    }

    // Adds one item the way a collector would. It fails the test if the stack refuses the item, so
    // Put must not be called on a full stack.
    CollectableItem& Put() {
        CollectableItem& item = GameObject::Create("Dirt").AddComponent<CollectableItem>();
        item.collectableItemData.itemType = CollectableItemType::Dirt;
        item.transform().SetParent(stack.transform(), false);
        // The position is asked for before AddItem, while the new item's place is still the next
        // free one.
        item.transform().SetLocalPosition(stack.GetNextItemPosition());
        EXPECT_TRUE(stack.AddItem(item));
        return item;
    }
    // Passing true removes the item from the stack, so the count drops by one; the returned item
    // is not needed.
    void Take() { stack.GetLastItem(true); }

    // Built inactive so the fields are set before the indicator subscribes, as a template does it.
    template <class Indicator>
    Indicator& Make(float alpha, bool withGroup = true) {
        GameObject& object = GameObject::Create("Indicator");
        object.SetActive(false);
        Indicator& indicator = object.AddComponent<Indicator>();
        indicator.collectableStack = stack;
        // Without a group the indicator's canvasGroup stays unset, group stays null and alpha has
        // no effect.
        if (withGroup) {
            group = &object.AddComponent<CanvasGroup>();
            group->alpha = alpha;
            indicator.canvasGroup = *group;
        }
        // Resolved at compile time, so the badge type need not have a text member; for a badge,
        // text stays null.
        if constexpr (std::is_same_v<Indicator, CollectableStackCapacityIndicator>) {
            text = &object.AddComponent<Text>();
            indicator.capacityIndicatorText = *text;
        }
        object.SetActive(true);
        return indicator;
    }

    // Must stay above stack: members are initialised in the order of declaration, and stack's
    // initialiser already creates a GameObject.
    TestEngine engine;
    CollectableStack& stack;
    CanvasGroup* group = nullptr;
    Text* text = nullptr;
};

}  // namespace

TEST_F(StackIndicators, FillTextShowsCountAndCapacity) {
    auto& indicator = Make<CollectableStackCapacityIndicator>(0.0f);
    Put();
    EXPECT_EQ(text->text, "1/2");
    stack.SetStackCapacity(5);
    indicator.UpdateIndicator();
    EXPECT_EQ(text->text, "1/5");

    // While disabled the indicator misses the second item, so the text stays at 1/5 with two items
    // in the stack. Once it is enabled again, Take leaves one item and the text gives the present
    // count.
    indicator.SetEnabled(false);
    Put();
    EXPECT_EQ(text->text, "1/5");
    indicator.SetEnabled(true);
    Take();
    EXPECT_EQ(text->text, "1/5");
}

TEST_F(StackIndicators, FillTextWithoutGroupOnlyWritesTheText) {
    Make<CollectableStackCapacityIndicator>(1.0f, false);
    Put();
    Take();
    EXPECT_EQ(text->text, "0/2");
}

TEST_F(StackIndicators, EmptyStackFadesTheFillTextOutAndTheFirstItemBringsItBack) {
    // The item goes in before the indicator exists, so it starts on a stack that is not empty,
    // matching its alpha of 1.
    Put();
    Make<CollectableStackCapacityIndicator>(1.0f);
    Take();
    engine.StepSeconds(fade);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Put();
    engine.StepSeconds(fade);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(StackIndicators, FillTextFadeCaughtHalfwayEndsWhereTheStackNeedsIt) {
    Put();
    Make<CollectableStackCapacityIndicator>(1.0f);
    Take();
    engine.StepSeconds(fade / 2);
    ASSERT_GT(group->alpha, 0.0f);
    ASSERT_LT(group->alpha, 1.0f);
    Put();  // holds an item again while the text is half gone
    // Four times the fade length, so an outdated fade-out would have ended by now and left the
    // alpha at 0.
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    Take();
    // Lets the text fade out completely first, so that the opposite reversal starts from alpha 0.
    engine.StepSeconds(fade);
    Put();
    engine.StepSeconds(fade / 2);
    ASSERT_LT(group->alpha, 1.0f);
    Take();  // empty again while fading in
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(StackIndicators, BadgeShowsWhileFullAndFadesWhenAnItemLeaves) {
    auto& badge = Make<CollectableStackMaxIndicator>(0.0f);
    Put();
    engine.StepSeconds(fade);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Put();
    engine.StepSeconds(fade);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Take();
    engine.StepSeconds(fade);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    // One item is left, so with capacity 1 the stack counts as full again.
    stack.SetStackCapacity(1);  // lowered by an owner: no count change, the owner refreshes
    badge.UpdateIndicator();
    engine.StepSeconds(fade);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(StackIndicators, BadgeFadeCaughtHalfwayEndsWhereTheStackNeedsIt) {
    // One item beforehand leaves the stack one short of full, so the next Put is what starts the
    // badge's fade-in.
    Put();
    Make<CollectableStackMaxIndicator>(0.0f);
    Put();
    engine.StepSeconds(fade / 2);
    ASSERT_GT(group->alpha, 0.0f);
    Take();  // room again while the badge fades in
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    Put();
    engine.StepSeconds(fade);
    ASSERT_FLOAT_EQ(group->alpha, 1.0f);
    Take();
    engine.StepSeconds(fade / 2);
    ASSERT_LT(group->alpha, 1.0f);
    Put();  // full again while the badge fades out
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(StackIndicators, BadgePulsesOnceShownWhenAnimated) {
    auto& badge = Make<CollectableStackMaxIndicator>(0.0f);
    // Set after activation but before the stack is full, in time for the fade-in that leads to the
    // pulse.
    badge.animateIndicator = true;
    Put();
    Put();
    engine.StepSeconds(fade);
    ASSERT_FLOAT_EQ(group->alpha, 1.0f);
    // The pulse starts only after the fade: 0.4 s later the badge is clearly enlarged, and after
    // another 0.5 s it is back at scale 1.
    engine.StepSeconds(0.4);
    EXPECT_GT(group->transform().localScale().x, 1.1f);
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->transform().localScale().x, 1.0f);
}

TEST_F(StackIndicators, BadgeWithoutAnimationKeepsItsScale) {
    Make<CollectableStackMaxIndicator>(0.0f);
    Put();
    Put();
    // The same moment at which the animated badge above is larger than 1.1, so a pulse running
    // without the flag would be seen here.
    engine.StepSeconds(fade + 0.4);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(group->transform().localScale().x, 1.0f);
}
