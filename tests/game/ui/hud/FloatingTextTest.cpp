/*
 * Runs floating texts on a simulated clock and checks how they grow, animate and end. The running
 * total sits under the collecting player, grows with each increase and, once increases stop, plays
 * its end animation and destroys its own object. The pooled text plays its animation on entry and
 * goes back to its pool when its despawn time is up. Both templates use the same rise-and-fade
 * component, whose restart behaviour has a test of its own. Each test creates its TestEngine
 * before any object and moves time only through StepSeconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/pool/PoolManager.h"
#include "game/ui/hud/FloatingText.h"
#include "game/ui/hud/MoveUpAndFadeOut.h"
#include "game/ui/hud/PersistentFloatingTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// The running money text as content builds it: controller on the root, the text on a child that also
// carries the end animation.
Template RunningTextTemplate() {
    // The text and its animation sit on the child while the controller sits on the root, so the
    // end animation moves and fades the label and the controller decides when the whole object
    // goes.
    return Template{"RunningMoneyText", [](GameObject& root) {
                        GameObject& label = GameObject::Create("Label", root.transform());
                        Text& text = label.AddComponent<Text>();
                        auto& controller = root.AddComponent<PersistentFloatingTextController>();
                        controller.targetText = text;
                        controller.endAnimation = label.AddComponent<MoveUpAndFadeOut>();
                    }};
}

// A positive despawnDuration returns the text to its pool after that many seconds; 0 turns the
// timed return off, which the last FloatingText test relies on.
Template SimpleTextTemplate(float despawnDuration) {
    // The duration is captured by value because the lambda is kept in the returned Template and
    // runs after this function has ended.
    return Template{"SimpleFloatingText", [despawnDuration](GameObject& root) {
                        Text& text = root.AddComponent<Text>();
                        auto& floating = root.AddComponent<FloatingText>();
                        floating.targetText = text;
                        floating.despawnDuration = despawnDuration;
                        floating.initializationAnim = root.AddComponent<MoveUpAndFadeOut>();
                    }};
}

}  // namespace

TEST(PersistentFloatingText, GrowsPerIncreaseUntilMaxScaleWhileTheTotalKeepsCounting) {
    TestEngine engine;
    GameObject& collector = GameObject::Create("Player");
    auto& controller = *Instantiate(RunningTextTemplate(), collector.transform())
                            .GetComponent<PersistentFloatingTextController>();
    const Transform& label = controller.targetText->transform();
    EXPECT_FLOAT_EQ(label.localScale().x, 0.5f);

    controller.IncreaseCurrentValue(5);
    EXPECT_NEAR(label.localScale().x, 0.5075f, 1e-5f);
    EXPECT_EQ(controller.targetText->text, "+5");

    // One call has been made already, so 299 more give 300 x 5 = 1500. The scale needs only (2.0 -
    // 0.5) / 0.0075 = 200 steps to reach its maximum, so about the last hundred calls change the
    // total alone.
    for (int i = 1; i < 300; ++i) controller.IncreaseCurrentValue(5);
    EXPECT_EQ(controller.targetText->text, "+1500");
    EXPECT_EQ(controller.CurrentValue(), 1500);
    // Growth stops within one step of the maximum, on every axis alike.
    EXPECT_GE(label.localScale().x, 2.0f - 1e-4f);
    // The upper bound leaves room for one extra step: 200 float additions can end just under 2.0,
    // and the next increase then still adds 0.0075.
    EXPECT_LE(label.localScale().x, 2.0f + 0.0075f + 1e-4f);
    EXPECT_FLOAT_EQ(label.localScale().y, label.localScale().x);
}

TEST(PersistentFloatingText, EndsByDestroyingItselfNeverTheCollector) {
    TestEngine engine;
    GameObject& collector = GameObject::Create("Player");
    // A Ref turns false once its object is destroyed, so it can be tested after the text has
    // ended, when a plain reference would dangle.
    const Ref<GameObject> runningText = Instantiate(RunningTextTemplate(), collector.transform());
    auto& controller = *runningText->GetComponent<PersistentFloatingTextController>();

    // Increases closer together than the disappear time keep it alive.
    for (int i = 0; i < 5; ++i) {
        controller.IncreaseCurrentValue(1);
        engine.StepSeconds(0.2);
    }
    ASSERT_TRUE(controller.IsActive());

    // The last increase is already 0.2 s old here, so this makes 0.3 s of silence, enough to end
    // the counting but not yet the object.
    engine.StepSeconds(0.1);
    EXPECT_FALSE(controller.IsActive());
    // Covers the 0.5 s end animation, after which the object is destroyed; the extra 0.05 s
    // absorbs frame rounding.
    engine.StepSeconds(0.5 + 0.05);
    EXPECT_FALSE(runningText);
    const Ref<GameObject> player(collector);
    EXPECT_TRUE(player);
    EXPECT_TRUE(collector.activeSelf());
    EXPECT_FALSE(collector.isMarkedForDestruction());
}

TEST(FloatingText, EntryAnimationRisesAndFadesAndTheTextReturnsToItsPool) {
    TestEngine engine;
    PoolManager& pools =
        GameObject::Create("Pools").AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
            {SimpleTextTemplate(1.0f), 1, Pools::Types::SimpleFloatingText}});
    PoolManager::ObjectPool& pool = *pools.GetObjectPool(Pools::Types::SimpleFloatingText);

    // The only stocked text is taken here, so the passive count goes from 1 to 0 and is back at 1
    // after the despawn.
    GameObject* spawned = pools.Spawn(Pools::Types::SimpleFloatingText, Vector3(0.0f, 2.5f, 0.0f));
    ASSERT_NE(spawned, nullptr);
    auto& floating = *spawned->GetComponent<FloatingText>();
    floating.SetText("+1", Color(1, 1, 1, 1));
    EXPECT_EQ(floating.TargetText()->text, "+1");
    EXPECT_EQ(pool.PassiveCount(), 0);

    // The entry animation lasts 0.5 s and rises 2 units, from 2.5 to 4.5. The text is fully
    // transparent by now but stays out of the pool until its 1 s duration has passed.
    engine.StepSeconds(0.5);
    EXPECT_NEAR(spawned->transform().position().y, 4.5f, 1e-4f);
    EXPECT_FLOAT_EQ(floating.TargetText()->color.a, 0.0f);

    engine.StepSeconds(0.5 + 0.05);  // the timer sums frame times, which may fall just short
    EXPECT_EQ(pool.PassiveCount(), 1);
    EXPECT_FALSE(spawned->activeSelf());
    EXPECT_FLOAT_EQ(floating.TargetText()->color.a, 1.0f);  // ready for its next use
}

TEST(FloatingText, WithoutDespawnDurationItStaysUntilOtherCodeReturnsIt) {
    TestEngine engine;
    PoolManager& pools =
        GameObject::Create("Pools").AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
            {SimpleTextTemplate(0.0f), 1, Pools::Types::SimpleFloatingText}});
    GameObject* spawned = pools.Spawn(Pools::Types::SimpleFloatingText);
    ASSERT_NE(spawned, nullptr);
    engine.StepSeconds(5.0);
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_EQ(pools.GetObjectPool(Pools::Types::SimpleFloatingText)->PassiveCount(), 0);
}

TEST(MoveUpAndFadeOut, ANewAnimationReplacesTheRunningOneAndCallsBackOnce) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Text");
    Text& text = object.AddComponent<Text>();
    auto& anim = object.AddComponent<MoveUpAndFadeOut>();
    int firstDone = 0;
    int secondDone = 0;
    anim.Animate(text, [&firstDone] { ++firstDone; });
    engine.StepSeconds(0.25);
    // Starts halfway through the first animation. The first callback must stay silent for good,
    // not fire late or at the moment of replacement.
    anim.Animate(text, [&secondDone] { ++secondDone; });
    engine.StepSeconds(0.5);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FLOAT_EQ(text.color.a, 0.0f);
    EXPECT_GT(object.transform().position().y, 2.0f);  // the second rise starts where the first was cut
}
