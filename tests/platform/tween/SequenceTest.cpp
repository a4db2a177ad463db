/*
 * Plays small sequences on a TestEngine and compares positions, callback order and log lines with
 * a timeline worked out by hand. Tweens advance only while engine.Step runs, 60 frames to the
 * second, so 30 frames are 0.5 s, and many checks sit on the frame just before and the frame of an
 * ending. The timing tests cover where members land and when they take their start values. The
 * control tests cover killing, completing, destroyed targets and refused additions, where the
 * sequence and its members must end together or stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "support/TestEngine.h"

namespace {

using Marks = std::vector<std::pair<std::string, int>>;  // what ran, in which frame

// Linear, so that x grows in proportion to time and the expected positions can be worked out by
// hand. The target is a world position; the start is whatever x the box has when the tween begins.
Tween Slide(Transform& transform, float x, float duration) {
    return Tweens::Move(transform, Vector3(x, 0.0f, 0.0f), duration).SetEase(Ease::Linear);
}

}  // namespace

// [SECTION] Layout and timing

TEST(SequenceTiming, AppendedTweensPlayInTurnEachFromWhereTheLastLeft) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    int completes = 0;
    Sequence sequence =
        Tweens::NewSequence().Append(Slide(box, 2.0f, 0.5f)).Append(Slide(box, 4.0f, 0.5f)).OnComplete([&] {
            ++completes;
        });
    // 15 frames are 0.25 s, half of the first slide, 0 to 2, so x is 1. At 45 frames the second
    // slide is halfway from 2 to 4, so x is 3; had it taken its start when it was made, at x 0, it
    // would show 2 here. The end comes on frame 60 and not on frame 59.
    engine.Step(15);
    EXPECT_NEAR(box.position().x, 1.0f, 1e-3f);
    engine.Step(30);
    EXPECT_NEAR(box.position().x, 3.0f, 1e-3f);
    engine.Step(14);
    EXPECT_TRUE(sequence.IsActive());
    engine.Step();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(box.position().x, 4.0f);
    EXPECT_EQ(completes, 1);
}

TEST(SequenceTiming, JoinStartsWithTheLastTweenAddedAndInsertAtItsTime) {
    TestEngine engine;
    Transform& mover = GameObject::Create("Mover").transform();
    Transform& grower = GameObject::Create("Grower").transform();
    Transform& riser = GameObject::Create("Riser").transform();
    Transform& late = GameObject::Create("Late").transform();
    // Join lines up with the member added just before it, whatever way that one was added: the
    // first Join starts at 0 with the mover, the second at 0.25 with the inserted riser.
    Tweens::NewSequence()
        .Append(Slide(mover, 2.0f, 1.0f))                                       // 0 .. 1
        .Join(Tweens::Scale(grower, 3.0f, 0.5f).SetEase(Ease::Linear))          // 0 .. 0.5
        .Insert(0.25f, Tweens::MoveY(riser, 1.0f, 0.5f).SetEase(Ease::Linear))  // 0.25 .. 0.75
        .Join(
            Tweens::LocalMove(late, Vector3(0.0f, 0.0f, 1.0f), 0.25f).SetEase(Ease::Linear));  // 0.25 .. 0.5
    engine.Step(10);
    late.SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f));  // not reached yet: it will start from here
    // 14 frames are 0.233 s, just short of 0.25, so riser and late have not been touched. The
    // grower is 14 of its 30 frames along: 1 + 2 * 14 / 30 = 1.933.
    engine.Step(4);
    EXPECT_EQ(riser.position().y, 0.0f);
    EXPECT_EQ(late.localPosition().z, 5.0f);
    EXPECT_NEAR(grower.localScale().x, 1.0f + 2.0f * 14.0f / 30.0f, 1e-3f);

    engine.Step(16);  // 0.5 s
    // Members that have ended are compared exactly, as they must land on their end value; those
    // still under way get a tolerance.
    EXPECT_NEAR(mover.position().x, 1.0f, 1e-3f);
    EXPECT_EQ(grower.localScale().x, 3.0f);
    EXPECT_NEAR(riser.position().y, 0.5f, 1e-3f);
    EXPECT_EQ(late.localPosition().z, 1.0f);

    engine.Step(15);  // 0.75 s
    EXPECT_EQ(riser.position().y, 1.0f);
    engine.Step(15);
    EXPECT_EQ(mover.position().x, 2.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(SequenceTiming, IntervalsAndCallbacksHoldTheirPlaceAndPrependShiftsEverything) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Marks marks;
    // Returns a callback that notes its name and the frame it ran in. The name is captured by
    // value because the parameter is gone by the time the callback runs; marks is captured by
    // reference, so it has to outlive the sequence's callbacks.
    auto mark = [&](std::string what) {
        return [&marks, what] { marks.emplace_back(what, Time::frameCount()); };
    };
    Tweens::NewSequence()
        .AppendCallback(mark("first"))  // 0
        .AppendInterval(0.5f)
        .AppendCallback(mark("middle"))  // 0.5
        .Append(Slide(box, 1.0f, 0.5f))  // 0.5 .. 1
        .InsertCallback(0.25f, mark("quarter"))
        .PrependInterval(0.25f)  // each of those 0.25 s later
        .OnComplete(mark("complete"));
    // The timeline lasts 0.25 + 0.5 + 0.5 = 1.25 s, or 75 frames, so at 74 the slide is not quite
    // done. The ten further frames run past the end and would show a callback that ran twice.
    engine.Step(74);
    EXPECT_LT(box.position().x, 1.0f);
    engine.Step(10);

    // The prepended 0.25 s adds 15 frames to each place: 0 becomes 15, 0.25 becomes 30 and 0.5
    // becomes 45. The quarter callback was added last of the three but runs second, as time
    // decides and not the order of adding.
    EXPECT_EQ(marks, (Marks{{"first", 15}, {"quarter", 30}, {"middle", 45}, {"complete", 75}}));
    EXPECT_EQ(box.position().x, 1.0f);
}

TEST(SequenceTiming, SequenceEaseBendsTheWholeTimeline) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    // SetEase comes after Append and so applies to the sequence, while the slide keeps its own
    // linear ease. Halfway, InQuad gives 0.5 * 0.5 = 0.25 of the timeline, and a quarter of the
    // way to 4 is 1.
    Tweens::NewSequence().Append(Slide(box, 4.0f, 1.0f)).SetEase(Ease::InQuad);
    engine.Step(30);
    EXPECT_NEAR(box.position().x, 1.0f, 1e-3f);  // half the time, a quarter of the timeline
    engine.Step(30);
    EXPECT_EQ(box.position().x, 4.0f);
}

TEST(SequenceTiming, SpeedBasedMemberIsMeasuredWhenItIsAdded) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Transform& other = GameObject::Create("Other").transform();
    // 10 units at 10 per second: the member lasts 1 s, so the next one starts at 1 s.
    Tweens::NewSequence()
        .Append(Tweens::Move(box, Vector3(10.0f, 0.0f, 0.0f), 10.0f).SetSpeedBased().SetEase(Ease::Linear))
        .Append(Slide(other, 1.0f, 0.5f));
    // For the speed-based member the last argument of Move is a speed and not a duration. At frame
    // 59 the second member must still wait; at frame 90, 1.5 s, both are done. Read as seconds,
    // the 10 would keep the second one waiting far beyond the test.
    engine.Step(59);
    EXPECT_EQ(other.position().x, 0.0f);
    engine.Step(31);
    EXPECT_EQ(box.position().x, 10.0f);
    EXPECT_EQ(other.position().x, 1.0f);
}

TEST(SequenceTiming, NestedSequencePlaysAtItsPlaceInTheOuterOne) {
    TestEngine engine;
    Transform& first = GameObject::Create("First").transform();
    Transform& second = GameObject::Create("Second").transform();
    // The inner timeline is 0.25 + 0.5 = 0.75 s long and begins at 0.5 s in the outer one, so both
    // end at 1.25 s, frame 75.
    Sequence inner = Tweens::NewSequence().AppendInterval(0.25f).Append(Slide(second, 2.0f, 0.5f));
    Sequence outer = Tweens::NewSequence().Append(Slide(first, 1.0f, 0.5f)).Append(inner);
    engine.Step(45);  // 0.75 s: the inner one is at its 0.25, the slide just beginning
    EXPECT_EQ(first.position().x, 1.0f);
    EXPECT_NEAR(second.position().x, 0.0f, 1e-3f);
    engine.Step(15);
    EXPECT_NEAR(second.position().x, 1.0f, 1e-3f);
    // The handle of a nested sequence stays usable: it reports active while the outer one plays it
    // and inactive once the outer one has ended.
    EXPECT_TRUE(inner.IsActive());
    engine.Step(15);
    EXPECT_EQ(second.position().x, 2.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST(SequenceTiming, LoopsReplayTheTimelineCallbacksOnlyGoingForwards) {
    struct Case {
        const char* name;
        LoopType type;
        // Restart passes the callback at the end of both loops, giving 2. Yoyo plays its second
        // loop backwards, and callbacks are skipped in that direction, giving 1.
        int callbacksAtTheEnd;
        // 1 for both types, for different reasons: Restart is on its way up from 0 again, Yoyo on
        // its way back from 2.
        float xInTheSecondLoop;  // at 0.75 s
        float xAtTheEnd;
    };
    const Case cases[] = {
        {"Restart", LoopType::Restart, 2, 1.0f, 2.0f},
        {"Yoyo", LoopType::Yoyo, 1, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        Transform& box = GameObject::Create("Box").transform();
        int callbacks = 0;
        int completes = 0;
        Tweens::NewSequence()
            .Append(Slide(box, 2.0f, 0.5f))
            .AppendCallback([&] { ++callbacks; })
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completes; });
        engine.Step(30);
        EXPECT_EQ(callbacks, 1);
        engine.Step(15);
        EXPECT_NEAR(box.position().x, c.xInTheSecondLoop, 1e-3f);
        engine.Step(15);
        EXPECT_EQ(callbacks, c.callbacksAtTheEnd);
        // OnComplete belongs to the whole run and not to a loop, so two loops still give one call.
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(box.position().x, c.xAtTheEnd);
    }
}

// [SECTION] Control

TEST(SequenceControl, KillEndsEveryMemberWithoutOnComplete) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Marks marks;
    Tween member =
        Slide(box, 2.0f, 0.5f).OnComplete([&] { marks.emplace_back("member complete", 0); }).OnKill([&] {
            marks.emplace_back("member kill", 0);
        });
    Sequence sequence = Tweens::NewSequence()
                            .Append(member)
                            .AppendCallback([&] { marks.emplace_back("callback", 0); })
                            .OnComplete([&] { marks.emplace_back("complete", 0); })
                            .OnKill([&] { marks.emplace_back("kill", 0); });
    engine.Step(10);
    EXPECT_TRUE(member.IsActive());
    member.Kill();  // belongs to the sequence: refused
    EXPECT_TRUE(member.IsActive());
    EXPECT_EQ(engine.log().CountContaining("Tween.Kill refused: the tween is inside a sequence"), 1);

    sequence.Kill();
    // Read after the kill; the 60 frames that follow are longer than the whole timeline and must
    // not move the box.
    const float stoppedAt = box.position().x;
    engine.Step(60);
    // The member's OnKill runs before that of the sequence. No completion handler and no timeline
    // callback may run, since the kill at frame 10 comes before the slide's end at frame 30.
    EXPECT_EQ(marks, (Marks{{"member kill", 0}, {"kill", 0}}));
    EXPECT_FALSE(member.IsActive());
    EXPECT_EQ(box.position().x, stoppedAt);
}

TEST(SequenceControl, CompleteRunsTheRestOfTheTimelineAtOnce) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Marks marks;
    Tweens::NewSequence();  // an unrelated empty one finishes by itself
    Sequence sequence =
        Tweens::NewSequence()
            .Append(Slide(box, 2.0f, 0.5f).OnComplete([&] { marks.emplace_back("slide", 0); }))
            .AppendCallback([&] { marks.emplace_back("callback", 0); })
            .Append(Tweens::Scale(box, 3.0f, 0.5f).OnComplete([&] { marks.emplace_back("scale", 0); }))
            .OnComplete([&] { marks.emplace_back("complete", 0); });
    // Five frames in, the first slide is under way and the scale has not begun, so Complete has to
    // finish one member and run another from start to end.
    engine.Step(5);
    sequence.Complete();
    engine.Step(60);
    // What is left runs in timeline order, with the sequence's own OnComplete last. The 60 frames
    // stepped after Complete show that nothing runs a second time.
    EXPECT_EQ(marks, (Marks{{"slide", 0}, {"callback", 0}, {"scale", 0}, {"complete", 0}}));
    EXPECT_EQ(box.position().x, 2.0f);
    EXPECT_EQ(box.localScale(), Vector3(3.0f));
}

TEST(SequenceControl, MemberTargetDestroyedEndsTheWholeSequenceSilently) {
    TestEngine engine;
    GameObject& box = GameObject::Create("Box");
    Transform& other = GameObject::Create("Other").transform();
    int calls = 0;
    Sequence sequence = Tweens::NewSequence()
                            .Append(Slide(box.transform(), 2.0f, 0.5f))
                            .Join(Slide(other, 2.0f, 1.0f))
                            .AppendCallback([&] { ++calls; })
                            .OnComplete([&] { ++calls; })
                            .OnKill([&] { ++calls; });
    engine.Step(10);
    Destroy(box);
    engine.Step();
    // Taken one frame after Destroy, because the object only goes at the end of that frame and the
    // other member may still move during it. From then on other must stand still, although its own
    // target is alive and its slide had time left.
    const float otherAt = other.position().x;
    engine.Step(60);
    EXPECT_FALSE(sequence.IsActive());
    // Unlike Kill, a destroyed target does not run OnKill either.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other.position().x, otherAt);
}

TEST(SequenceControl, LayoutIsRefusedOnceItCannotHoldAnyMore) {
    TestEngine engine;
    Transform& box = GameObject::Create("Box").transform();
    Tween shared = Slide(box, 1.0f, 0.5f);
    Sequence first = Tweens::NewSequence().Append(shared);
    // The refused Append leaves second empty but usable, so the endless tween can still be added
    // to it below.
    Sequence second = Tweens::NewSequence().Append(shared);  // already in the first
    Tween endless = Tweens::Scale(box, 2.0f, 0.25f).SetLoops(-1);
    second.Append(endless);  // played once inside
    // Playing one frame is what starts both sequences; additions to first are accepted before this
    // step and refused after it.
    engine.Step();
    first.Append(Slide(box, 3.0f, 0.5f));  // the first one is playing
    Tween started = Tweens::Scale(box, 1.0f, 1.0f);
    engine.Step();
    Tweens::NewSequence().Append(started);  // it already plays on its own

    EXPECT_EQ(engine.log().Count("Sequence.Append refused: the tween is already in a sequence"), 1);
    EXPECT_EQ(engine.log().CountContaining("Sequence.Append refused: the sequence has already started"), 1);
    EXPECT_EQ(engine.log().CountContaining("Sequence.Append refused: the tween has already started"), 1);
    EXPECT_EQ(engine.log().Count("Sequence.Append: an endless tween plays once inside a sequence"), 1);
    // second now holds just the 0.25 s scale, played once, so it ends within these frames. The
    // refusal did not disturb started either: it has run 31 of its 60 frames and goes on by
    // itself.
    engine.Step(30);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(started.IsActive());
}
