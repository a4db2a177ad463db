/*
 * Drives single tweens through a TestEngine and checks where they land, in which frame they end
 * and which callbacks run. A tween made by Tweens runs without further calls as engine.Step
 * advances frames, 60 to the second; the Tween handle is needed only to change, stop or query it.
 * Calls counts the callbacks of a watched tween, which lets the tests tell apart an ordinary end,
 * a kill and a destroyed target. The groups go from endings and timing through delayed calls and
 * the kinds of tween to callbacks that themselves make or kill tweens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/tween/Tweens.h"
#include "support/TestEngine.h"

namespace {

// Compares by component, so a failure names the axis that is off. Meant for values that are
// reached by arithmetic on the way; exact end values are compared with EXPECT_EQ instead.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Counts the callbacks of one tween. The handlers installed by Watch hold a pointer to this
// object, so it must stay in place, neither moved nor destroyed, for as long as the tween may
// still call back.
struct Calls {
    int updates = 0;
    int completes = 0;
    int kills = 0;

    // Takes the tween by reference and returns what the last setter returns, so that it can be
    // used in a chain like the setters themselves.
    Tween& Watch(Tween& tween) {
        return tween.OnUpdate([this] { ++updates; }).OnComplete([this] { ++completes; }).OnKill([this] {
            ++kills;
        });
    }
};

}  // namespace

// [SECTION] Ending: kill, complete, destroyed and inactive targets

TEST(TweenLifetime, KillStopsWhereItIsAndRunsNoOnComplete) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Calls calls;
    Tween move = Tweens::Move(box, Vector3(10.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    calls.Watch(move);
    // Half of the 1 s run at linear ease puts x at 5. The 60 frames after the kill would be enough
    // to reach 10 if the tween were still running.
    engine.Step(30);
    move.Kill();
    const float stoppedAt = box.position().x;
    engine.Step(60);

    EXPECT_NEAR(stoppedAt, 5.0f, 1e-3f);
    EXPECT_EQ(box.position().x, stoppedAt);
    EXPECT_EQ(calls.completes, 0);
    EXPECT_EQ(calls.kills, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(TweenLifetime, KillWithCompletingAndCompleteBothJumpToTheEndOnce) {
    // Kill(true) and Complete() must be interchangeable: both put the target on its end value and
    // run OnComplete and then leave the tween ended, with OnKill run once as well.
    for (const bool viaKill : {true, false}) {
        SCOPED_TRACE(viaKill ? "Kill(true)" : "Complete()");
        TestEngine engine;
        Transform& box = GameObject::Create("Box").transform();
        Calls calls;
        Tween move = Tweens::Move(box, Vector3(10.0f, 0.0f, 0.0f), 1.0f);
        calls.Watch(move);
        engine.Step(10);
        if (viaKill)
            move.Kill(true);
        else
            move.Complete();
        move.Complete();  // already ended: nothing more
        // Long enough for the original 1 s to run out, which would show up as a second completion.
        engine.Step(60);

        EXPECT_EQ(box.position(), Vector3(10.0f, 0.0f, 0.0f));
        EXPECT_EQ(calls.completes, 1);
        EXPECT_EQ(calls.kills, 1);
        EXPECT_FALSE(move.IsActive());
    }
}

TEST(TweenLifetime, CompleteDuringTheDelayTakesTheStartThenLandsOnTheEnd) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    int completes = 0;
    Tween grow = Tweens::Scale(box, 3.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completes; });
    // Two frames into a 5 s delay the tween has not yet read its start value. Complete skips the
    // rest of the delay and the whole run, and both checks hold without another step.
    engine.Step(2);
    grow.Complete();
    EXPECT_EQ(box.localScale(), Vector3(3.0f));
    EXPECT_EQ(completes, 1);
}

TEST(TweenLifetime, KeepsRunningWhileItsObjectIsInactive) {
    TestEngine engine;
    GameObject& box = GameObject::Create("Box");
    int completes = 0;
    Tweens::Move(box.transform(), Vector3(0.0f, 4.0f, 0.0f), 0.5f).OnComplete([&] { ++completes; });
    engine.Step(5);
    box.SetActive(false);
    // 5 + 30 = 35 frames, more than the 30 the move needs: an inactive object does not pause its
    // tween.
    engine.Step(30);

    EXPECT_EQ(box.transform().position(), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(completes, 1);
}

TEST(TweenLifetime, DestroyedTargetEndsItWithoutAnyCallback) {
    TestEngine engine;
    GameObject& box = GameObject::Create("Box");
    GameObject& owner = GameObject::Create("Owner");
    Calls moveCalls;
    Calls valueCalls;
    Tween move = Tweens::Move(box.transform(), Vector3(10.0f, 0.0f, 0.0f), 1.0f);
    moveCalls.Watch(move);
    // A value tween tied to another object by SetTarget ends with that object in the same way.
    Tween value = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(owner);
    valueCalls.Watch(value);
    engine.Step(10);

    Destroy(box);
    Destroy(owner);
    engine.Step();  // the targets still exist this frame and may still be moved; they go at its end
    // Read after the frame in which the objects go, as that frame may still count an update. From
    // here the numbers must not change.
    const int movesBefore = moveCalls.updates;
    const int valuesBefore = valueCalls.updates;
    engine.Step(60);

    EXPECT_EQ(moveCalls.updates, movesBefore);
    EXPECT_EQ(valueCalls.updates, valuesBefore);
    for (const Calls* calls : {&moveCalls, &valueCalls}) {
        // With the target gone there is nothing to report on: neither handler runs, and the error
        // log stays empty too. Code that must clean up in OnKill cannot count on it in this case.
        EXPECT_EQ(calls->completes, 0);
        EXPECT_EQ(calls->kills, 0);
    }
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(engine.log().CountLevel(LogLevel::Error), 0);
}

TEST(TweenLifetime, HandlesStayInertAfterTheEndAndAfterTheEngine) {
    // Declared outside the inner block so that the handles outlive the engine, which is destroyed
    // at the end of it.
    Tween finished;
    Tween running;
    {
        TestEngine engine;
        Transform& box = GameObject::Create("Box").transform();
        finished = Tweens::Scale(box, 2.0f, 0.1f);
        running = Tweens::Scale(box, 2.0f, 100.0f).SetLoops(-1);
        engine.Step(10);
        EXPECT_FALSE(finished.IsActive());
        EXPECT_TRUE(running.IsActive());
        // The 0.1 s tween ended on frame 6. Kill and the setters on an ended handle do nothing,
        // yet the setters can still be chained.
        finished.Kill();
        finished.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {});
    }
    // The endless tween was still running when its engine went away. Its handle now reports
    // inactive, and the calls below must not reach for the engine. A default-made Tween behaves
    // the same way.
    EXPECT_FALSE(running.IsActive());
    running.Kill(true);
    running.Complete();
    running.Pause();
    EXPECT_FALSE(Tween().IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(TweenLifetime, EndlessYoyoKilledWithCompletingEndsWhereItStarted) {
    // Stopped on the way out, on the way back, and a few loops on.
    for (const int frames : {20, 90, 130, 200}) {
        SCOPED_TRACE(frames);
        TestEngine engine;
        Transform& box = GameObject::Create("Box").transform();
        box.SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        int completes = 0;
        Tween bob = Tweens::MoveY(box, 0.5f, 1.0f)
                        .SetRelative()
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnComplete([&] { ++completes; });
        engine.Step(frames);
        // Makes sure that the box has left its start, or the check after the kill would prove
        // nothing.
        EXPECT_NE(box.position().y, 2.0f);
        // An endless yoyo has no last loop to jump to, so completing it puts it back at its start,
        // y 2, whichever way it was heading.
        bob.Kill(true);
        EXPECT_EQ(box.position(), Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(completes, 1);
    }
}

TEST(TweenLifetime, EndlessRestartAndIncrementalCompleteAtTheEndOfTheirCurrentLoop) {
    struct Case {
        LoopType type;
        float expected;  // x after 1.5 loops of 0 -> 2, then completed
    };
    for (const Case& c : {Case{LoopType::Restart, 2.0f}, Case{LoopType::Incremental, 4.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestEngine engine;
        Transform& box = GameObject::Create("Box").transform();
        Tween move = Tweens::Move(box, Vector3(2.0f, 0.0f, 0.0f), 1.0f).SetLoops(-1, c.type);
        // 90 frames are one and a half loops. Restart completes its current loop at 2 again;
        // Incremental began its second loop at 2 and completes it at 2 + 2 = 4.
        engine.Step(90);
        move.Complete();
        EXPECT_EQ(box.position().x, c.expected);
    }
}

TEST(TweenLifetime, PausedTweenHoldsItsPlaceUntilPlayed) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Tween move = Tweens::Move(box, Vector3(6.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    engine.Step(30);
    move.Pause();
    const float heldAt = box.position().x;
    // As long as the whole tween, so one that went on counting time while paused would end as soon
    // as it is played.
    engine.Step(60);
    EXPECT_TRUE(move.IsPaused());
    EXPECT_EQ(box.position().x, heldAt);
    move.Play();
    // 30 frames before the pause and 29 after it make 59 of 60; the next one ends the tween.
    // Frames spent paused do not count.
    engine.Step(29);
    EXPECT_TRUE(move.IsActive());
    engine.Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(box.position().x, 6.0f);
}

// [SECTION] Timing: delay, loops, speed, time scale

TEST(TweenTiming, FinishesInTheFrameItsDurationIsReachedAndTakesItsStartAfterTheDelay) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Calls calls;
    Tween move = Tweens::Move(box, Vector3(0.0f, 0.0f, 8.0f), 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    calls.Watch(move);
    engine.Step(10);
    box.SetPosition(Vector3(0.0f, 0.0f, 4.0f));  // moved during the delay: the tween starts from here
    // Frame 14, the last one before the 0.25 s delay is over at frame 15: no update yet, and the
    // box keeps the position it was given.
    engine.Step(4);
    EXPECT_EQ(calls.updates, 0);
    EXPECT_EQ(box.position().z, 4.0f);
    engine.Step(16);  // 0.25 s of the 0.5 s run
    // Halfway from 4, the position set during the delay, to 8 is 6. A start taken when the tween
    // was made, at 0, would give 4.
    EXPECT_NEAR(box.position().z, 6.0f, 1e-3f);
    engine.Step(14);
    EXPECT_EQ(calls.completes, 0);
    engine.Step();
    EXPECT_EQ(calls.completes, 1);
    // The frame in which the delay runs out already counts as an update, and so does the one that
    // completes: 45 - 15 + 1 = 31.
    EXPECT_EQ(calls.updates, 31);  // frames 15 to 45
    EXPECT_EQ(box.position().z, 8.0f);
}

TEST(TweenTiming, LoopTypesAndCounts) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        // Incremental starts its second loop where the first ended, at 2, so halfway it is at 3.
        // Restart and Yoyo are both at 1, one going up and the other coming back.
        float halfwayThroughSecondLoop;  // x at 1.5 s, linear 0 -> 2 over 1 s per loop
        // Yoyo ends at 0 after an even number of loops and at 2 after an odd one. Incremental adds
        // up: 3 * 2 = 6.
        float atTheEnd;
    };
    const Case cases[] = {
        {"Restart x3", LoopType::Restart, 3, 1.0f, 2.0f},
        {"Yoyo x2", LoopType::Yoyo, 2, 1.0f, 0.0f},
        {"Yoyo x3", LoopType::Yoyo, 3, 1.0f, 2.0f},
        {"Incremental x3", LoopType::Incremental, 3, 3.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        Transform& box = GameObject::Create("Box").transform();
        int completes = 0;
        Tween move = Tweens::Move(box, Vector3(2.0f, 0.0f, 0.0f), 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnComplete([&] { ++completes; });
        engine.Step(90);
        EXPECT_NEAR(box.position().x, c.halfwayThroughSecondLoop, 1e-3f);
        // Together with the 90 frames above this stops one frame short of the end: for 2 loops 90
        // + 29 = 119 of 120. The single step after it must finish the tween.
        engine.Step(c.loops * 60 - 91);
        EXPECT_TRUE(move.IsActive());
        EXPECT_EQ(completes, 0);
        engine.Step();
        EXPECT_FALSE(move.IsActive());
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(box.position().x, c.atTheEnd);
    }
}

TEST(TweenTiming, SpeedBasedDurationIsTheDistanceOverTheSpeedWhenItStarts) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Transform& other = GameObject::Create("Other").transform();
    // 10 units at 5 per second: 2 s.
    Tween straight = Tweens::Move(box, Vector3(10.0f, 0.0f, 0.0f), 5.0f).SetSpeedBased();
    // Measured after the delay: by then it is 3 units away, 3 s at 1 per second.
    Tween delayed = Tweens::Move(other, Vector3(0.0f, 6.0f, 0.0f), 1.0f).SetSpeedBased().SetDelay(0.5f);
    // 0.25 s, still inside the 0.5 s delay of the second tween, so moving its target now changes
    // the distance that will be measured.
    engine.Step(15);
    other.SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    engine.Step(104);  // 1.98 s
    EXPECT_TRUE(straight.IsActive());
    EXPECT_TRUE(delayed.IsActive());
    engine.Step();
    EXPECT_FALSE(straight.IsActive());
    EXPECT_TRUE(delayed.IsActive());
    EXPECT_EQ(box.position().x, 10.0f);
    // 15 + 104 + 1 + 89 = 209 frames. The delayed tween ends on frame 210, at 0.5 + 3 = 3.5 s;
    // measured when it was made, 6 units away, it would last until 6.5 s.
    engine.Step(89);  // 3.48 s
    EXPECT_TRUE(delayed.IsActive());
    engine.Step();
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(other.position().y, 6.0f);
}

TEST(TweenTiming, NothingToGoOrNoSpeedFinishesInTheFirstFrame) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    // The box is already at the target, so the distance is 0 and so is the duration.
    Tween already = Tweens::Move(box, Vector3(0.0f), 3.0f).SetSpeedBased();
    // Distance over speed has no value at speed 0. The tween lands on its end at once and leaves a
    // log line, so it neither hangs nor divides by zero.
    Tween stalled = Tweens::Move(box, Vector3(1.0f, 0.0f, 0.0f), 0.0f).SetSpeedBased();
    engine.Step();
    EXPECT_FALSE(already.IsActive());
    EXPECT_FALSE(stalled.IsActive());
    EXPECT_EQ(box.position().x, 1.0f);
    EXPECT_TRUE(engine.log().Contains("Speed-based tween with speed 0"));
}

TEST(TweenTiming, UnscaledTweensAndDelayedCallsRunUnderTimeScaleZero) {
    TestEngine engine;
    Transform& scaled = GameObject::Create("Scaled").transform();
    Transform& unscaled = GameObject::Create("Unscaled").transform();
    int scaledCalls = 0;
    int unscaledCalls = 0;
    Time::SetTimeScale(0.0f);
    Tweens::Move(scaled, Vector3(1.0f, 0.0f, 0.0f), 0.5f);
    // SetUpdate(true) makes the tween follow unscaled time; the last argument of DelayedCall does
    // the same for a call.
    Tweens::Move(unscaled, Vector3(1.0f, 0.0f, 0.0f), 0.5f).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++unscaledCalls; }, true);
    engine.Step(30);

    EXPECT_EQ(scaled.position().x, 0.0f);
    EXPECT_EQ(unscaled.position().x, 1.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    // The scaled move and the scaled call are still waiting, not ended: a time scale of 0 holds
    // them back.
    EXPECT_EQ(Tweens::ActiveCount(), 2u);

    Time::SetTimeScale(2.0f);
    // At double speed 15 frames are worth 2 * 15 / 60 = 0.5 s, just what the two held tweens need
    // from a standing start.
    engine.Step(15);
    EXPECT_EQ(scaled.position().x, 1.0f);
    EXPECT_EQ(scaledCalls, 1);
}

// [SECTION] Delayed calls and KillAll

TEST(TweenDelayedCall, RunsOnceAtItsTimeUnlessKilled) {
    TestEngine engine;
    GameObject& owner = GameObject::Create("Owner");
    std::vector<int> frames;
    Tween call = Tweens::DelayedCall(0.5f, [&] { frames.push_back(Time::frameCount()); });
    // Records -1, which no frame number can be mistaken for, should the killed call run after all.
    Tween killed = Tweens::DelayedCall(0.5f, [&] { frames.push_back(-1); });
    engine.Step(10);
    owner.SetActive(false);  // delayed calls belong to no object: deactivating one stops nothing
    killed.Kill();
    EXPECT_TRUE(call.IsActive());
    EXPECT_FALSE(killed.IsActive());
    engine.Step(60);

    // 0.5 s is frame 30. One entry also shows that the call ran once in 70 frames and that the
    // killed one stayed silent.
    EXPECT_EQ(frames, (std::vector<int>{30}));
    EXPECT_FALSE(call.IsActive());
}

TEST(TweenDelayedCall, ZeroSecondsRunsInTheNextTweenPhase) {
    TestEngine engine;
    int calls = 0;
    Tweens::DelayedCall(0.0f, [&] { ++calls; });
    // A delay of zero does not run the function inside DelayedCall; it waits for the next step, so
    // the caller can finish its own work first.
    EXPECT_EQ(calls, 0);
    engine.Step();
    EXPECT_EQ(calls, 1);
}

TEST(TweenKillAll, EndsEveryTweenOfTheTargetAndLeavesOthers) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Transform& other = GameObject::Create("Other").transform();
    int kills = 0;
    int completes = 0;
    Tweens::Move(box, Vector3(5.0f, 0.0f, 0.0f), 1.0f).OnKill([&] { ++kills; });
    Tweens::Scale(box, 2.0f, 1.0f).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    // Holds one member on other and one on box, to show what KillAll does with a sequence that is
    // only partly about its target.
    Sequence holding = Tweens::NewSequence()
                           .Append(Tweens::Scale(other, 3.0f, 1.0f))
                           .Join(Tweens::Rotate(box, Vector3(0.0f, 90.0f, 0.0f), 1.0f));
    Tween untouched = Tweens::Move(other, Vector3(0.0f, 5.0f, 0.0f), 1.0f);
    engine.Step(10);

    // The move, the scale and one for the sequence, which ends as a whole because its rotation
    // acts on box. kills is only 2 since nothing in the sequence has an OnKill handler.
    EXPECT_EQ(Tweens::KillAll(box), 3);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(holding.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tweens::KillAll(box), 0);
    // Just the untouched move is left on other; the scale went with the sequence. With true it is
    // completed and not merely stopped, so y jumps to 5.
    EXPECT_EQ(Tweens::KillAll(other, true), 1);
    EXPECT_EQ(other.position().y, 5.0f);
}

// [SECTION] What each kind of tween does

TEST(TweenKinds, RotationTakesTheShortWayOrTheFullTurn) {
    TestEngine engine;
    Transform& shortest = GameObject::Create("Shortest").transform();
    Transform& fullTurn = GameObject::Create("FullTurn").transform();
    // The same kind of call in two modes. By default 0 to 270 goes the short way, -90, while
    // FullTurn takes the angles as given; by the short way 0 to 360 would not move at all.
    Tweens::Rotate(shortest, Vector3(0.0f, 270.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Tweens::Rotate(fullTurn, Vector3(0.0f, 360.0f, 0.0f), 1.0f, RotateMode::FullTurn).SetEase(Ease::Linear);
    engine.Step(30);
    EXPECT_NEAR(shortest.eulerAngles().y, 315.0f, 0.05f);  // -45: the quarter turn back, not 135
    EXPECT_NEAR(fullTurn.eulerAngles().y, 180.0f, 0.05f);
    engine.Step(30);
    // Compares rotations by the angle between them, since 0 and 360 degrees are the same rotation
    // and Euler angles may come back as either.
    EXPECT_NEAR(Math::Angle(shortest.rotation(), Math::Euler(0.0f, 270.0f, 0.0f)), 0.0f, 0.05f);
    EXPECT_NEAR(Math::Angle(fullTurn.rotation(), Math::identity), 0.0f, 0.05f);
}

TEST(TweenKinds, EndlessIncrementalFullTurnKeepsTurningTheSameWay) {
    TestEngine engine;
    Transform& wheel = GameObject::Create("Wheel").transform();
    wheel.SetEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
    // Incremental carries each loop on from the angle the last one reached. With Restart the wheel
    // would snap back to 30 and stand at 30 + 165 = 195 after 2.5 loops.
    Tweens::Rotate(wheel, Vector3(0.0f, 0.0f, 360.0f), 1.0f, RotateMode::FullTurn)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 330 degrees a loop; after 2.5 loops 30 + 825 = 855, which is 135.
    engine.Step(150);
    EXPECT_NEAR(wheel.eulerAngles().z, 135.0f, 0.05f);
}

TEST(TweenKinds, LocalMoveRelativeMoveAndScaleUseTheirOwnSpace) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("Parent");
    // Offsets the parent so that local and world positions of the child differ: local (0, 2, 0) is
    // (10, 2, 0) in the world.
    parent.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Transform& child = GameObject::Create("Child", parent.transform()).transform();
    Transform& mover = GameObject::Create("Mover").transform();
    mover.SetPosition(Vector3(1.0f, 1.0f, 1.0f));
    Tweens::LocalMove(child, Vector3(0.0f, 2.0f, 0.0f), 0.5f);
    Tweens::MoveBy(mover, Vector3(0.0f, 0.0f, -3.0f), 0.5f);
    Tweens::Scale(child, Vector3(1.0f, 2.0f, 3.0f), 0.5f);
    engine.Step(30);
    EXPECT_EQ(child.localPosition(), Vector3(0.0f, 2.0f, 0.0f));
    ExpectNear(child.position(), Vector3(10.0f, 2.0f, 0.0f));
    // MoveBy takes an offset and not a destination: z goes from 1 to 1 - 3 = -2, and x and y stay.
    EXPECT_EQ(mover.position(), Vector3(1.0f, 1.0f, -2.0f));
    EXPECT_EQ(child.localScale(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(TweenKinds, PunchSwingsOutAndBackToExactlyWhereItWas) {
    TestEngine engine;
    Transform& button = GameObject::Create("Button").transform();
    button.SetLocalScale(Vector3(2.0f));
    // With 0 vibration the punch is a single swing, at its peak halfway: 2 + 0.1 = 2.1. The end is
    // compared exactly, because a small error left behind would add up over repeated punches.
    Tweens::PunchScale(button, Vector3(0.1f), 1.0f, 0, 1.0f);
    engine.Step(30);
    ExpectNear(button.localScale(), Vector3(2.1f));
    engine.Step(30);
    EXPECT_EQ(button.localScale(), Vector3(2.0f));

    // With vibration it also swings past the rest value, less each time.
    float lowest = 2.0f;
    Tweens::PunchScale(button, Vector3(0.2f), 1.0f, 4, 1.0f).OnUpdate([&] {
        lowest = std::min(lowest, button.localScale().x);
    });
    engine.Step(60);
    // The swing below 2 is more than half the punch of 0.2 but less than the whole of it, hence
    // between 1.8 and 1.9.
    EXPECT_LT(lowest, 1.9f);
    EXPECT_GT(lowest, 1.8f);
    EXPECT_EQ(button.localScale(), Vector3(2.0f));
}

TEST(TweenKinds, JumpArcsAboveTheLineAndLandsOnThePoint) {
    TestEngine engine;
    Transform& item = GameObject::Create("Item").transform();
    // Two jumps of height 1.5 share the 1 s, 30 frames each. At frame 15 the first is at its top,
    // a quarter of the way along: x = 4 * 0.25 = 1. At frame 30 the item is back on the line at x
    // 2.
    Tweens::Jump(item, Vector3(4.0f, 0.0f, 0.0f), 1.5f, 2, 1.0f).SetEase(Ease::Linear);
    engine.Step(15);  // top of the first jump
    ExpectNear(item.position(), Vector3(1.0f, 1.5f, 0.0f), 1e-3f);
    engine.Step(15);  // touching down between the jumps
    ExpectNear(item.position(), Vector3(2.0f, 0.0f, 0.0f), 1e-3f);
    engine.Step(30);
    EXPECT_EQ(item.position(), Vector3(4.0f, 0.0f, 0.0f));
}

TEST(TweenKinds, GenericTweensDriveAnyPropertyThroughItsAccessors) {
    TestEngine engine;
    GameObject& label = GameObject::Create("Label");
    Color color{1.0f, 0.5f, 0.25f, 1.0f};
    Vector2 anchored{0.0f, 0.0f};
    float fill = 0.0f;
    std::vector<float> values;
    // The accessors capture local variables by reference, so those must outlive the tweens.
    // ToAlpha writes the whole colour back but changes only alpha: red, green and blue must come
    // out as they went in.
    Tweens::ToAlpha(
        label, [&] { return color; }, [&](Color c) { color = c; }, 0.0f, 0.5f);
    Tweens::To<Vector2>([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(100.0f, -50.0f),
                        0.5f);
    Tweens::To<float>([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f);
    Tweens::Value(10.0f, 20.0f, 0.5f, [&](float v) { values.push_back(v); });
    engine.Step(30);

    EXPECT_EQ(color, Color(1.0f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(anchored, Vector2(100.0f, -50.0f));
    EXPECT_EQ(fill, 1.0f);
    // ASSERT and not EXPECT, as front() and back() on an empty vector are undefined. 0.5 s is 30
    // frames with one value each.
    ASSERT_EQ(values.size(), 30u);
    // The first frame already moves the value on, so 10 itself is never passed to the setter; the
    // last frame passes exactly 20.
    EXPECT_GT(values.front(), 10.0f);
    EXPECT_EQ(values.back(), 20.0f);
}

TEST(TweenKinds, QuaternionAndColourValuesBlendOnTheWay) {
    TestEngine engine;
    Quaternion rotation = Math::identity;
    Color color = Color::Black();
    Tweens::To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
                           Math::Euler(0.0f, 0.0f, 90.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f)
        .SetEase(Ease::Linear);
    engine.Step(30);
    // Halfway through a turn of 90 degrees the rotation is 45 from where it began. It is measured
    // as an angle because the components of a quaternion do not grow in proportion to it.
    EXPECT_NEAR(Math::Angle(rotation, Math::identity), 45.0f, 0.05f);
    EXPECT_NEAR(color.g, 0.5f, 1e-3f);
    EXPECT_EQ(color.a, 1.0f);
}

// [SECTION] Callbacks

TEST(TweenCallbacks, MayMakeAndKillTweensAndAThrowIsLogged) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Tween second;
    Tween victim = Tweens::Scale(box, 5.0f, 10.0f);
    int victimCompletes = 0;
    victim.OnComplete([&] { ++victimCompletes; });
    // Ends on frame 6 and, from inside its own callback, kills one running tween and makes
    // another. Both must work while the engine is in the middle of updating tweens.
    Tweens::Move(box, Vector3(1.0f, 0.0f, 0.0f), 0.1f).OnComplete([&] {
        victim.Kill();
        second = Tweens::Move(box, Vector3(1.0f, 1.0f, 0.0f), 0.1f);
    });
    // Due on frame 3, before the move ends, so the checks below also show that the exception
    // stopped no other tween. The log calls it on-complete, the callback in which a delayed call
    // runs its function.
    Tweens::DelayedCall(0.05f, [] { throw std::runtime_error("boom"); });
    engine.Step(6);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(victim.IsActive());
    // The tween made in the callback on frame 6 needs 6 frames of its own and lands on frame 12.
    engine.Step(6);
    EXPECT_EQ(box.position(), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(victimCompletes, 0);
    EXPECT_EQ(engine.log().Count("Exception in tween on-complete: boom"), 1);
}

TEST(TweenOptions, TimingOptionsAreRefusedOnceTheTweenHasStarted) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Tween move = Tweens::Move(box, Vector3(2.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    engine.Step(30);
    move.SetLoops(5).SetDelay(3.0f).SetEase(Ease::InQuad);
    // One line for SetLoops and one for SetDelay; SetEase does not log this refusal.
    EXPECT_EQ(engine.log().CountContaining("refused: the tween has started"), 2);
    // Frame 60, the end as first planned: neither the five loops nor the 3 s delay took hold.
    engine.Step(30);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(box.position().x, 2.0f);
}
