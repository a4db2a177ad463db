/*
 * Drives the tester component with scripted keys and follows one dirt item from being added to the
 * stack to its destruction at the sink.
 */
#include "game/gameplay/stack/StackControllerTester.h"

#include <gtest/gtest.h>

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "support/TestEngine.h"

TEST(StackControllerTester, KeysPutCopiesOnTheStackAndShiftTakesThemAway) {
    TestEngine engine;
    ScriptedInput input;
    GameObject& holder = GameObject::Create("Stack");
    CollectableStack& stack = holder.AddComponent<CollectableStack>();
    stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
    // Room for a single item, so the second press of the dirt key meets a full stack.
    stack.stackCapacity = 1;
    auto& tester = holder.AddComponent<StackControllerTester>();
    tester.items.push_back({CollectableItemType::Dirt,
                            Template{"Dirt", [](GameObject& root) {
                                         root.AddComponent<CollectableItem>().collectableItemData.itemType =
                                             CollectableItemType::Dirt;
                                     }}});
    GameObject& sink = GameObject::Create("Sink");
    sink.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    tester.itemDestructionPoint = sink.transform();

    input.TapKey(KeyCode::S)
        .TapKey(KeyCode::A)
        .TapKey(KeyCode::A);  // no gem template; the second dirt is refused
    engine.Step(6);
    ASSERT_EQ(stack.ItemCount(), 1);
    // A handle, because the item is destroyed later and the test has to see that happen.
    const Ref<CollectableItem> dirt(stack.GetItemByIndex(0));
    engine.StepSeconds(0.5);
    // After half a second the item rests in the first slot, half an item above the base.
    EXPECT_NEAR(dirt->transform().localPosition().y, 0.5f, 1e-5f);

    input.PressKey(KeyCode::LeftShift).TapKey(KeyCode::A);
    engine.Step(3);
    EXPECT_EQ(stack.ItemCount(), 0);
    // The item leaves the stack and its parent at once but is still alive here; it is destroyed
    // only after the further 0.55 s below.
    EXPECT_EQ(dirt->transform().parent(), nullptr);
    engine.StepSeconds(0.55);
    EXPECT_FALSE(dirt);
}
