#include "game/framework/statemachine/StateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

using Calls = std::vector<std::string>;

// Writes every call it gets into a shared list, as "<id>.<call>"; fixed steps are only counted, since
// which frames hold one depends on the frame length.
class RecordingState : public IState {
public:
    RecordingState(std::string id, Calls& calls) : id(std::move(id)), calls(calls) {}
    std::string_view StateID() const override { return id; }
    void OnEnter() override { calls.push_back(id + ".Enter"); }
    void UpdateState() override { calls.push_back(id + ".Update"); }
    void FixedUpdateState() override { ++fixedSteps; }
    void OnExit() override { calls.push_back(id + ".Exit"); }

    int fixedSteps = 0;

private:
    std::string id;
    Calls& calls;
};

// A second class, so transitions of one class do not apply to the other.
class OtherState : public RecordingState {
public:
    using RecordingState::RecordingState;
};

class StateMachine : public ::testing::Test {
protected:
    std::shared_ptr<RecordingState> Make(const std::string& id) {
        return std::make_shared<RecordingState>(id, calls);
    }
    std::shared_ptr<OtherState> MakeOther(const std::string& id) {
        return std::make_shared<OtherState>(id, calls);
    }
    // The calls of the frames run from here on.
    Calls Frame(int frames = 1) {
        calls.clear();
        engine.Step(frames);
        return calls;
    }

    TestEngine engine;
    Calls calls;
    StateController& controller = engine.Spawn<StateController>("Worker");
};

auto Always = [] { return true; };

TEST_F(StateMachine, FirstTrueTransitionWinsAndAnyStateTransitionsComeFirst) {
    struct Case {
        const char* name;
        bool anyHolds;
        bool firstOwnHolds;
        bool secondOwnHolds;
        const char* expected;  // the state current after one frame
    };
    const Case cases[] = {
        {"any-state beats the state's own", true, true, true, "Any"},
        {"first registered own transition wins", false, true, true, "First"},
        {"a later own transition fires when the earlier does not hold", false, false, true, "Second"},
        {"nothing holds: the state stays", false, false, false, "Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateController& machine = GameObject::Create(c.name).AddComponent<StateController>();
        auto start = Make("Start");
        machine.AddAnyTransition(MakeOther("Any"), [&] { return c.anyHolds; });
        machine.AddTransition(*start, Make("First"), [&] { return c.firstOwnHolds; });
        machine.AddTransition(*start, Make("Second"), [&] { return c.secondOwnHolds; });
        machine.ChangeState(start);
        engine.Step();
        EXPECT_EQ(machine.CurrentState()->StateID(), c.expected);
        Destroy(machine.gameObject());
    }
}

TEST_F(StateMachine, ChangeExitsTheOldStateBeforeEnteringTheNewAndTheNewUpdatesInTheSameFrame) {
    auto idle = Make("Idle");
    auto walk = Make("Walk");
    bool go = false;
    controller.AddTransition(*idle, walk, [&] { return go; });
    controller.ChangeState(idle);
    EXPECT_EQ(calls, (Calls{"Idle.Enter"}));
    engine.Step();

    EXPECT_EQ(Frame(), (Calls{"Idle.Update"}));
    go = true;
    EXPECT_EQ(Frame(), (Calls{"Idle.Exit", "Walk.Enter", "Walk.Update"}));
}

TEST_F(StateMachine, ConditionsAreTestedEveryFrameUntilOneHolds) {
    auto idle = Make("Idle");
    int tests = 0;
    controller.AddTransition(*idle, MakeOther("Walk"), [&] { return ++tests == 5; });
    controller.ChangeState(idle);
    engine.Step(4);
    EXPECT_EQ(controller.CurrentState()->StateID(), "Idle");
    engine.Step();
    EXPECT_EQ(controller.CurrentState()->StateID(), "Walk");
    const int testsWhenFired = tests;
    engine.Step(3);  // Walk has no transitions of its own: the condition is never asked again
    EXPECT_EQ(tests, testsWhenFired);
}

TEST_F(StateMachine, ChangingToTheCurrentStateCallsNothing) {
    auto idle = Make("Idle");
    controller.ChangeState(idle);
    calls.clear();
    controller.ChangeState(idle);
    EXPECT_TRUE(calls.empty());

    // A transition into the current state holds every frame but neither exits nor re-enters it, and
    // it shadows the transitions registered after it.
    controller.AddTransition(*idle, idle, Always);
    controller.AddTransition(*idle, Make("Walk"), Always);
    engine.Step();
    EXPECT_EQ(Frame(), (Calls{"Idle.Update"}));
}

TEST_F(StateMachine, AStateWithoutTransitionsStaysUntilAnAnyStateTransitionFires) {
    auto stuck = MakeOther("Stuck");
    auto idle = Make("Idle");
    bool rescue = false;
    controller.AddTransition(*idle, Make("Walk"), Always);  // of another class: never tested from Stuck
    controller.AddAnyTransition(idle, [&] { return rescue; });
    controller.ChangeState(stuck);
    engine.Step(10);
    EXPECT_EQ(controller.CurrentState(), stuck);
    rescue = true;
    engine.Step();
    // The any-state transition into Idle keeps holding, so Idle's own transition never gets its turn.
    EXPECT_EQ(controller.CurrentState(), idle);
}

TEST_F(StateMachine, StatesOfOneClassShareTheirTransitions) {
    auto first = Make("First");
    auto second = Make("Second");
    auto target = MakeOther("Target");
    controller.AddTransition(*first, target, Always);  // registered through the first instance only
    controller.ChangeState(second);
    engine.Step();
    EXPECT_EQ(controller.CurrentState(), target);
}

TEST_F(StateMachine, TransitionsAddedForTheCurrentStatesClassApplyAtOnce) {
    auto idle = Make("Idle");
    controller.ChangeState(idle);
    controller.AddTransition(*idle, MakeOther("Walk"), Always);
    engine.Step();
    EXPECT_EQ(controller.CurrentState()->StateID(), "Walk");
}

TEST_F(StateMachine, WithoutACurrentStateOnlyAnyStateTransitionsFire) {
    bool wake = false;
    controller.AddAnyTransition(Make("Awake"), [&] { return wake; });
    EXPECT_TRUE(Frame(3).empty());
    EXPECT_EQ(controller.CurrentState(), nullptr);
    wake = true;
    EXPECT_EQ(Frame(), (Calls{"Awake.Enter", "Awake.Update"}));
}

TEST_F(StateMachine, FixedStepsReachTheCurrentStateOnly) {
    auto idle = Make("Idle");
    auto walk = Make("Walk");
    controller.ChangeState(idle);
    engine.Step();
    idle->fixedSteps = 0;
    engine.StepSeconds(1.0);  // 60 frames of 1/60 s hold 50 fixed steps of 0.02 s
    EXPECT_EQ(idle->fixedSteps, 50);
    controller.ChangeState(walk);
    engine.StepSeconds(1.0);
    EXPECT_EQ(idle->fixedSteps, 50);
    EXPECT_EQ(walk->fixedSteps, 50);
}

TEST_F(StateMachine, ResetReturnsToTheInitialStateOrToNoState) {
    auto initial = Make("Initial");
    auto busy = Make("Busy");
    controller.ResetObject();  // nothing set yet, nothing current: nothing happens
    EXPECT_TRUE(calls.empty());

    controller.ChangeState(busy);
    controller.ResetObject();  // no initial state: leaves Busy and keeps none
    EXPECT_EQ(calls, (Calls{"Busy.Enter", "Busy.Exit"}));
    EXPECT_EQ(controller.CurrentState(), nullptr);

    controller.SetInitialState(initial);
    EXPECT_EQ(controller.CurrentState(), nullptr);  // remembered, not entered
    controller.ChangeState(busy);
    calls.clear();
    controller.ResetObject();
    EXPECT_EQ(calls, (Calls{"Busy.Exit", "Initial.Enter"}));
    EXPECT_EQ(controller.CurrentState(), initial);
}

TEST_F(StateMachine, StatesAreFoundByTheirExactID) {
    auto sale = Make("WaitingForSale");
    auto twin = Make("WaitingForSale");
    controller.SetStates({sale, twin, Make("WaitingForMoneyCollection")});
    EXPECT_EQ(controller.GetStateByID("WaitingForSale"), sale);  // the first of two with one id
    EXPECT_EQ(controller.GetStateByID("waitingforsale"), nullptr);
    controller.SetStates({Make("DropSoil")});  // replaces the earlier list
    EXPECT_EQ(controller.GetStateByID("WaitingForSale"), nullptr);
    EXPECT_NE(controller.GetStateByID("DropSoil"), nullptr);
}

TEST_F(StateMachine, ATransitionWithoutTargetOrConditionIsRefused) {
    auto idle = Make("Idle");
    controller.AddTransition(*idle, nullptr, Always);
    controller.AddAnyTransition(Make("Walk"), nullptr);
    EXPECT_EQ(engine.log().CountContaining("StateController on 'Worker': a transition needs"), 2);
    controller.ChangeState(idle);
    engine.Step(2);
    EXPECT_EQ(controller.CurrentState(), idle);
}

}  // namespace
