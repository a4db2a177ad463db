/*
 * Tests routines, the coroutines that a Behaviour starts and the engine resumes at the right point
 * of a frame. StartRoutine runs the body at once up to its first wait; after that each wait
 * decides the frame in which it goes on. The tests count resumptions, record frame numbers, or
 * count destroyed locals to see when a routine has really ended. A routine belongs to the
 * component that started it and ends with its object's deactivation or destruction, but not when
 * the component is merely disabled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/CallRecorder.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using Lines = std::vector<std::string>;

namespace {

// Adds nothing of its own; it is there because routines need a component to start them.
class Runner : public Behaviour {};

// Takes the wait by value, so it lives in the coroutine's own frame. The result goes through a
// pointer to a test local, which must outlive the routine.
template <class Wait>
Routine ResumeAfter(Wait wait, int* resumedInFrame) {
    co_await wait;
    *resumedInFrame = Time::frameCount();
}

// Counts before it waits, so the total is 1 after the start and grows by one per frame.
Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

// As a local of a coroutine it is destroyed when the body finishes or when the suspended coroutine
// is freed, so the count shows both cases.
struct Tracker {
    int* destroyed;
    ~Tracker() { ++*destroyed; }
};

Routine Child(std::string* trace, int* destroyed) {
    Tracker tracker{destroyed};
    *trace += "child-begin@" + std::to_string(Time::frameCount()) + " ";
    co_await WaitFrames(2);
    *trace += "child-end@" + std::to_string(Time::frameCount()) + " ";
}

Routine Parent(std::string* trace, int* destroyed) {
    Tracker tracker{destroyed};
    *trace += "parent-begin ";
    co_await Child(trace, destroyed);
    *trace += "parent-after-child@" + std::to_string(Time::frameCount()) + " ";
    co_await NextFrame();
    *trace += "parent-end@" + std::to_string(Time::frameCount());
}

// The tag is taken by value because the routine goes on long after the caller's string is gone.
Routine Tagged(std::string tag) {
    for (;;) {
        co_await NextFrame();
        CallLog::Note(tag);
    }
}

}  // namespace

// Holds a function that makes the routine, not a routine, so the wait is built when the test runs
// and its engine exists.
struct WaitCase {
    const char* name;
    std::function<Routine(int*)> start;
    int frame;  // the frame it resumes in when started between frames 1 and 2
};

// GoogleTest finds this through the argument's namespace and uses it to print the case by name.
void PrintTo(const WaitCase& wait, std::ostream* out) {
    *out << wait.name;
}

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
    TestEngine engine;
    Runner& runner = engine.Spawn<Runner>();
    // Stays at -1 if the routine never resumes, which matches none of the expected frames.
    int resumed = -1;
    engine.Step();  // frame 1; Time::time() = 1/60 from here on
    runner.StartRoutine(GetParam().start(&resumed));
    // Runs well past frame 7, the latest one expected, so a late resumption is reported with its
    // actual frame.
    engine.Step(20);
    EXPECT_EQ(resumed, GetParam().frame) << GetParam().name;
}

// Frames last 1/60 s and the start is in frame 1. Three frames lead to frame 4; 0.1 s is six
// frames, so 1/60 + 6/60 falls in frame 7. A wait of zero frames or seconds still costs one frame,
// while a condition that already holds lets the routine go on within frame 1.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", [](int* f) { return ResumeAfter(NextFrame(), f); }, 2},
        WaitCase{"WaitFrames3", [](int* f) { return ResumeAfter(WaitFrames(3), f); }, 4},
        WaitCase{"WaitFrames0IsOne", [](int* f) { return ResumeAfter(WaitFrames(0), f); }, 2},
        WaitCase{"Seconds0IsNextFrame", [](int* f) { return ResumeAfter(WaitForSeconds(0.0f), f); }, 2},
        WaitCase{"SecondsTenth", [](int* f) { return ResumeAfter(WaitForSeconds(0.1f), f); }, 7},
        WaitCase{"RealtimeTenth", [](int* f) { return ResumeAfter(WaitForSecondsRealtime(0.1f), f); }, 7},
        WaitCase{"UntilFrame5",
                 [](int* f) { return ResumeAfter(WaitUntil([] { return Time::frameCount() >= 5; }), f); }, 5},
        WaitCase{"UntilAlreadyTrue", [](int* f) { return ResumeAfter(WaitUntil([] { return true; }), f); },
                 1},
        WaitCase{"EndOfFrame", [](int* f) { return ResumeAfter(WaitForEndOfFrame(), f); }, 2},
        // Frame 2 holds 2/60 s of scaled time: the first 0.02 s fixed step falls in it.
        WaitCase{"FixedUpdate", [](int* f) { return ResumeAfter(WaitForFixedUpdate(), f); }, 2}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() { CallLog::Clear(); }
    TestEngine engine;
};

TEST_F(RoutineTest, StopsForGoodWhenItsObjectIsDeactivated) {
    Runner& runner = engine.Spawn<Runner>();
    int count = 0;
    RoutineHandle handle = runner.StartRoutine(CountFrames(&count));
    EXPECT_EQ(count, 1);  // ran at once up to its first wait
    engine.Step(3);
    // One from the start and one for each of three frames.
    EXPECT_EQ(count, 4);
    runner.gameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    engine.Step(3);
    runner.gameObject().SetActive(true);
    engine.Step(3);
    // Reactivation does not bring the routine back, so the count stays at 4.
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, DeactivatingAParentStopsTheChildrensRoutines) {
    GameObject& parent = GameObject::Create("parent");
    Runner& runner = GameObject::Create("child", parent.transform()).AddComponent<Runner>();
    int count = 0;
    runner.StartRoutine(CountFrames(&count));
    parent.SetActive(false);
    // Off and on again with no frame between: the routine must end at the moment of deactivation,
    // not at a later check.
    parent.SetActive(true);
    engine.Step(3);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, KeepsRunningWhenOnlyTheComponentIsDisabled) {
    Runner& runner = engine.Spawn<Runner>();
    int count = 0;
    RoutineHandle handle = runner.StartRoutine(CountFrames(&count));
    runner.SetEnabled(false);
    engine.Step(3);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDestroyed) {
    Runner& runner = engine.Spawn<Runner>();
    int count = 0;
    RoutineHandle handle = runner.StartRoutine(CountFrames(&count));
    Destroy(runner.gameObject());
    engine.Step();  // keeps working until the frame ends
    // One from the start and one from the frame in which the object was marked; removal at the
    // frame's end stops the rest.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.IsRunning());
    engine.Step(3);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, StopRoutineEndsOneAndStopAllEndsTheRest) {
    Runner& runner = engine.Spawn<Runner>();
    int first = 0, second = 0, third = 0;
    RoutineHandle one = runner.StartRoutine(CountFrames(&first));
    runner.StartRoutine(CountFrames(&second));
    runner.StartRoutine(CountFrames(&third));
    runner.StopRoutine(one);
    runner.StopRoutine(one);              // already ended
    runner.StopRoutine(RoutineHandle());  // empty
    engine.Step(2);
    EXPECT_EQ(first, 1);
    // The second and third count 1 + 2 = 3, untouched by the stop of the first.
    EXPECT_EQ(second, 3);
    runner.StopAllRoutines();
    engine.Step(2);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(third, 3);
}

namespace {

class SelfStopper : public Behaviour {
public:
    // Assigned only after StartRoutine has returned, and by then Run has reached its first wait.
    // Run must therefore not use it any earlier.
    RoutineHandle handle;
    std::string trace;
    Routine Run() {
        trace += "a ";
        co_await NextFrame();
        // The body is executing at this point, so the stop cannot free it yet and takes effect at
        // the next wait.
        StopRoutine(handle);
        trace += "b ";  // runs on to the next wait
        co_await NextFrame();
        trace += "never";
    }
};

}  // namespace

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    SelfStopper& stopper = engine.Spawn<SelfStopper>();
    stopper.handle = stopper.StartRoutine(stopper.Run());
    engine.Step(3);
    EXPECT_EQ(stopper.trace, "a b ");
    EXPECT_FALSE(stopper.handle.IsRunning());
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInlineAndCarriesOnAfterIt) {
    Runner& runner = engine.Spawn<Runner>();
    std::string trace;
    int destroyed = 0;
    engine.Step();  // frame 1
    RoutineHandle handle = runner.StartRoutine(Parent(&trace, &destroyed));
    engine.Step(5);
    // The child starts in frame 1 and waits two frames, to frame 3. The parent carries on in that
    // same frame, with no frame lost on the return, and its own wait ends in frame 4.
    EXPECT_EQ(trace, "parent-begin child-begin@1 child-end@3 parent-after-child@3 parent-end@4");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, StoppingAParentDestroysTheChildItWaitsOn) {
    Runner& runner = engine.Spawn<Runner>();
    std::string trace;
    int destroyed = 0;
    RoutineHandle handle = runner.StartRoutine(Parent(&trace, &destroyed));
    // One frame into the child's wait of two, so both routines are suspended when the parent is
    // stopped.
    engine.Step();
    runner.StopRoutine(handle);
    EXPECT_EQ(destroyed, 2);  // both frames and their locals are gone at once
    engine.Step(5);
    EXPECT_EQ(trace.find("child-end"), std::string::npos);
}

TEST_F(RoutineTest, ResumedRoutinesRunInTheOrderTheyWereStarted) {
    Runner& early = engine.Spawn<Runner>("early");
    Runner& late = engine.Spawn<Runner>("late");
    // Started in a different order from the one the components were created in, so the log shows
    // which of the two decides.
    late.StartRoutine(Tagged("late-1"));
    early.StartRoutine(Tagged("early-2"));
    late.StartRoutine(Tagged("late-3"));
    engine.Step(2);
    EXPECT_EQ(CallLog::lines(), (Lines{"late-1", "early-2", "late-3", "late-1", "early-2", "late-3"}));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedAndLogged) {
    Runner& runner = engine.Spawn<Runner>("sleeping");
    runner.gameObject().SetActive(false);
    int count = 0;
    RoutineHandle handle = runner.StartRoutine(CountFrames(&count));
    EXPECT_FALSE(handle.IsRunning());
    // Zero, not one: calling CountFrames only creates the routine, and the refused start never ran
    // its body.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(engine.log().CountContaining("StartRoutine refused: 'sleeping' is inactive"), 1);
}

namespace {

Routine Throws() {
    // The wait makes the exception come up when the engine resumes the routine, not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("bad wait");
}

}  // namespace

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    Runner& runner = engine.Spawn<Runner>("thrower");
    int count = 0;
    RoutineHandle bad = runner.StartRoutine(Throws());
    runner.StartRoutine(CountFrames(&count));
    engine.Step(3);
    EXPECT_FALSE(bad.IsRunning());
    // The other routine of the same component keeps its full count, 1 + 3.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(engine.log().Count("Routine of 'thrower' ended by an exception: bad wait"), 1);
}

// Uses no fixture, because the engine has to be destroyed inside the test. The trace and the
// counter are declared first, as the routines' locals still write to the counter during teardown.
TEST(RoutineTeardown, RoutinesAliveAtTeardownAreFreedWithTheirLocals) {
    std::string trace;
    int destroyed = 0;
    {
        TestEngine engine;
        Runner& runner = engine.Spawn<Runner>();
        runner.StartRoutine(Parent(&trace, &destroyed));
        engine.Step();
        // Both parent and child are still waiting here, so the two destructions counted below come
        // from the teardown alone.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
}
