/*
 * Tests the animator's state machine: clips advance with time and fire events, parameters and
 * triggers drive transitions, and graphs are built in code or read from JSON. MakeRig puts an
 * animator and an event counter on one object. A test then sets parameters or plays a state, steps
 * the engine, and reads the state name, the normalized time and the events received. Play switches
 * the state at once, while a parameter takes effect on a transition at a later step.
 * PlayerController supplies the graph most cases start from, and the special cases build small
 * graphs of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

// Counts the animation events its object receives.
class EventCounter final : public Behaviour {
public:
    // Names are kept in the order they arrive, repeats included, so a test can check both order
    // and number.
    std::vector<std::string> received;
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& entry : received) count += entry == name ? 1 : 0;
        return count;
    }

protected:
    void OnAnimationEvent(const std::string& eventName) override { received.push_back(eventName); }
};

// The player's skin model in small: idle, walk, a looping dig clip with its strike event, fall and land.
std::shared_ptr<AnimatorController> PlayerController() {
    // No default state is named, so the animator starts in the first one added, Idle.
    auto controller = std::make_shared<AnimatorController>("Player");
    // The speed parameters default to 1, so a clip runs at its normal pace until a test sets them.
    controller->AddBool("move").AddFloat("movementSpeed", 1.0f).AddBool("dig").AddFloat("digSpeed", 1.0f);
    controller->AddTrigger("fall").AddTrigger("land").AddInteger("pose");
    controller->AddState("Idle", {"Idle", 2.0f, true});
    controller->AddState("Walk", {"Walk", 1.0f, true}).speedParameter = "movementSpeed";
    // Event times are fractions of the clip, not seconds. The strike comes halfway through each
    // loop, and its rate follows "digSpeed" because the state's playback is multiplied by that
    // parameter.
    controller->AddState("Dig", {"Dig", 1.0f, true, {{"Dig", 0.5f}}}).speedParameter = "digSpeed";
    controller->AddState("Fall", {"Fall", 1.0f, true});
    // The clip lasts 0.5 s and its event sits at 1.0, the end of the clip, so "Landed" comes after
    // half a second.
    controller->AddState("Land", {"Land", 0.5f, false, {{"Landed", 1.0f}}});
    // Pose has no transition of its own leading out; the any-state transition to Fall is the one
    // way on from it.
    controller->AddState("Pose", {"Pose", 1.0f, true});
    controller->AddTransition("Idle", "Walk").When(AnimatorConditionMode::If, "move");
    controller->AddTransition("Walk", "Idle").When(AnimatorConditionMode::IfNot, "move");
    controller->AddTransition("Idle", "Dig").When(AnimatorConditionMode::If, "dig");
    controller->AddTransition("Dig", "Idle").When(AnimatorConditionMode::IfNot, "dig");
    controller->AddTransition("Idle", "Pose").When(AnimatorConditionMode::Equals, "pose", 2.0f);
    controller->AddTransition("Fall", "Land").When(AnimatorConditionMode::If, "land");
    // No condition here: reaching the end of the clip is enough to leave.
    controller->AddTransition("Land", "Idle").ExitTime(1.0f);
    controller->AddAnyStateTransition("Fall").When(AnimatorConditionMode::If, "fall");
    return controller;
}

// Plain pointers into objects created in the running engine, so a Rig is of use only while its
// TestEngine lives.
struct Rig {
    Animator* animator = nullptr;
    EventCounter* counter = nullptr;
};

// Dig stays on only while "dig" holds; the clip starts from its beginning.
void PlayDig(Animator& animator, float normalizedTime = 0.0f) {
    animator.SetBool("dig", true);
    animator.Play("Dig", normalizedTime);
}

Rig MakeRig(const std::shared_ptr<const AnimatorController>& controller, std::string name = "Skin") {
    GameObject& object = GameObject::Create(std::move(name));
    Rig rig;
    rig.animator = &object.AddComponent<Animator>();
    rig.animator->SetController(controller);
    // The counter comes after the controller yet misses nothing: events are fired as the engine
    // steps, even one at time 0.
    rig.counter = &object.AddComponent<EventCounter>();
    return rig;
}

}  // namespace

TEST(AnimatorEvents, LoopingDigClipStrikesInProportionToItsSpeed) {
    // The dig speed upgrade works through this: twice the speed, twice the strikes.
    struct Case {
        float digSpeed;
        int strikesInThreeSeconds;
    };
    // A strike falls at 0.5, 1.5, 2.5 and so on of normalized time. At speed 2, three seconds
    // cover 6 loops and give 6 strikes; at 0.5 they cover 1.5 loops, which pass 0.5 and 1.5 and
    // give 2.
    const Case cases[] = {{0.0f, 0}, {1.0f, 3}, {2.0f, 6}, {0.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digSpeed);
        TestEngine engine;
        const Rig rig = MakeRig(PlayerController());
        PlayDig(*rig.animator);
        rig.animator->SetFloat("digSpeed", c.digSpeed);
        engine.StepSeconds(3.0);
        EXPECT_TRUE(rig.animator->IsInState("Dig"));
        EXPECT_EQ(rig.counter->Count("Dig"), c.strikesInThreeSeconds);
        // The normalized time keeps counting across loops instead of wrapping at 1: speed 2 ends
        // near 6.
        EXPECT_NEAR(rig.animator->normalizedTime(), 3.0f * c.digSpeed, 1e-3f);
    }
}

TEST(AnimatorEvents, SeveralLoopsInOneLongFrameFireOncePerLoopInOrder) {
    TestEngine engine;
    auto controller = std::make_shared<AnimatorController>("Fast");
    // The events are listed out of time order on purpose. They must fire by their time, A before
    // B.
    controller->AddState("Spin", {"Spin", 0.1f, true, {{"B", 0.8f}, {"A", 0.2f}}});
    const Rig rig = MakeRig(controller);
    // This Step takes the frame's length in seconds. The frame passes A at 0.2, 1.2 and 2.2 and B
    // at 0.8 and 1.8, which gives A, B, A, B, A.
    engine.engine().Step(0.25);  // 2.5 loops in one frame
    EXPECT_EQ(rig.counter->received, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
    engine.engine().Step(0.05);  // on to 3.0: the B of the third loop, not the A of the fourth
    EXPECT_EQ(rig.counter->Count("B"), 3);
    EXPECT_EQ(rig.counter->Count("A"), 3);
}

TEST(AnimatorEvents, EveryComponentOfTheAnimatorsObjectHearsTheEventAndNoOtherObject) {
    TestEngine engine;
    const Rig rig = MakeRig(PlayerController());
    // Two counters on the animator's own object and one on a child: the first two must hear the
    // strike, and the child must not.
    EventCounter& second = rig.animator->gameObject().AddComponent<EventCounter>();
    GameObject& child = GameObject::Create("Child", rig.animator->transform());
    EventCounter& onChild = child.AddComponent<EventCounter>();
    PlayDig(*rig.animator);
    engine.StepSeconds(1.0);
    EXPECT_EQ(rig.counter->Count("Dig"), 1);
    EXPECT_EQ(second.Count("Dig"), 1);
    EXPECT_TRUE(onChild.received.empty());
}

TEST(AnimatorEvents, ClipThatDoesNotLoopFiresItsEndEventOnceAndHolds) {
    TestEngine engine;
    auto controller = std::make_shared<AnimatorController>("Once");
    // Events on both edges of the clip: the one at 0.0 must not be skipped at the start, nor the
    // one at 1.0 at the end.
    controller->AddState("Open", {"Open", 0.5f, false, {{"Start", 0.0f}, {"End", 1.0f}}});
    const Rig rig = MakeRig(controller);
    // Two seconds are four lengths of this clip, so a loop would have shown itself as repeated
    // events.
    engine.StepSeconds(2.0);
    EXPECT_EQ(rig.counter->received, (std::vector<std::string>{"Start", "End"}));
    // The time runs on past 1 although the clip itself holds at its end.
    EXPECT_GT(rig.animator->normalizedTime(), 1.0f);
    EXPECT_TRUE(rig.animator->IsInState("Open"));
}

TEST(AnimatorEvents, SpeedZeroOrADisabledAnimatorHoldsTheClip) {
    TestEngine engine;
    const Rig stopped = MakeRig(PlayerController(), "Stopped");
    const Rig disabled = MakeRig(PlayerController(), "Disabled");
    // 0.25 lies before the strike at 0.5, so a clip that moved on would soon give itself away by
    // an event.
    for (const Rig& rig : {stopped, disabled}) PlayDig(*rig.animator, 0.25f);
    stopped.animator->speed = 0.0f;
    disabled.animator->SetEnabled(false);
    engine.StepSeconds(2.0);
    for (const Rig& rig : {stopped, disabled}) {
        EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.25f);
        EXPECT_TRUE(rig.counter->received.empty());
    }
    disabled.animator->SetEnabled(true);
    // From 0.25 the clip reaches 0.75 and passes the strike once. Had the 2 s spent disabled been
    // counted, the clip would be elsewhere.
    engine.StepSeconds(0.5);
    EXPECT_EQ(disabled.counter->Count("Dig"), 1);  // picks up where it was
}

TEST(AnimatorEvents, HandlerThatChangesTheStateEndsTheOldStatesEvents) {
    // Both ways a handler can leave the state: play another one, or swap the whole controller.
    class Switcher final : public Behaviour {
    public:
        std::shared_ptr<const AnimatorController> replacement;  // null: play "Other" instead

    protected:
        void OnAnimationEvent(const std::string& eventName) override {
            // Reacts to "A" alone, so other events leave the state as it is.
            if (eventName != "A") return;
            Animator& animator = *GetComponent<Animator>();
            if (replacement)
                animator.SetController(replacement);
            else
                animator.Play("Other");
        }
    };
    auto replacement = std::make_shared<AnimatorController>("Replacement");
    replacement->AddState("Other", {"Other", 1.0f, true});
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "SetController" : "Play");
        TestEngine engine;
        auto controller = std::make_shared<AnimatorController>("Switch");
        // A frame of 0.25 s covers 2.5 loops of this clip, so without the switch the counter would
        // hear A, B, A, B, A. After the first A the rest must be dropped.
        controller->AddState("First", {"First", 0.1f, true, {{"A", 0.1f}, {"B", 0.9f}}});
        controller->AddState("Other", {"Other", 1.0f, true});
        const Rig rig = MakeRig(controller);
        rig.animator->gameObject().AddComponent<Switcher>().replacement = swap ? replacement : nullptr;
        // From here on, SetController inside the handler can release the old controller while one
        // of its events is still being delivered.
        controller.reset();  // with a swap, the animator held the last reference to it
        engine.engine().Step(0.25);
        EXPECT_EQ(rig.counter->received, (std::vector<std::string>{"A"}));
        EXPECT_TRUE(rig.animator->IsInState("Other"));
        // The rest of the long frame is not spent on the new state: it begins at 0 and first
        // advances with the next step.
        EXPECT_FLOAT_EQ(rig.animator->normalizedTime(), 0.0f);
    }
}

TEST(AnimatorEvents, ExceptionInAHandlerIsLoggedAndTheOthersStillHearIt) {
    class Thrower final : public Behaviour {
    protected:
        void OnAnimationEvent(const std::string&) override { throw std::runtime_error("boom"); }
    };
    TestEngine engine;
    GameObject& object = GameObject::Create("Skin");
    // Added before the counter, so that with delivery in component order the exception comes
    // before the counter's turn.
    object.AddComponent<Thrower>();
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(PlayerController());
    EventCounter& counter = object.AddComponent<EventCounter>();
    PlayDig(animator);
    engine.StepSeconds(1.0);
    EXPECT_EQ(counter.Count("Dig"), 1);
    // One second holds one strike, hence one log line. It names the callback, the object and the
    // exception's text.
    EXPECT_EQ(engine.log().Count("Exception in OnAnimationEvent of 'Skin': boom"), 1);
}

TEST(AnimatorTransitions, TriggerIsConsumedByTheOneTransitionThatUsesIt) {
    TestEngine engine;
    const Rig rig = MakeRig(PlayerController());
    Animator& animator = *rig.animator;
    animator.SetTrigger("fall");
    // A trigger is read like a bool: true while it waits, false once a transition has used it.
    EXPECT_TRUE(animator.GetBool("fall"));
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Fall"));
    EXPECT_FALSE(animator.GetBool("fall"));  // used up: it does not restart the fall next frame

    // Set again while falling: no transition tests it now (no restart of the same state), so it waits.
    animator.SetTrigger("fall");
    engine.Step(3);
    EXPECT_TRUE(animator.IsInState("Fall"));
    EXPECT_TRUE(animator.GetBool("fall"));

    // "land" fires Fall -> Land; the waiting "fall" is not touched by it and takes the next frame.
    animator.SetTrigger("land");
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Land"));
    EXPECT_FALSE(animator.GetBool("land"));
    EXPECT_TRUE(animator.GetBool("fall"));
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Fall"));
    EXPECT_FALSE(animator.GetBool("fall"));

    animator.SetTrigger("fall");
    // The state is Fall here. Resetting takes the trigger back before a transition has used it,
    // which leaves "land" alone for the next step.
    animator.ResetTrigger("fall");
    animator.SetTrigger("land");
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Land"));
}

TEST(AnimatorTransitions, FollowTheirParameters) {
    TestEngine engine;
    auto controller = PlayerController();
    // The shared graph is extended before the animator gets it. Run needs its own way to Idle,
    // because the one from Walk does not apply while running.
    controller->AddState("Run", {"Run", 1.0f, true});
    controller->AddTransition("Walk", "Run").When(AnimatorConditionMode::Greater, "movementSpeed", 0.5f);
    controller->AddTransition("Run", "Walk").When(AnimatorConditionMode::Less, "movementSpeed", 0.5f);
    controller->AddTransition("Run", "Idle").When(AnimatorConditionMode::IfNot, "move");
    const Rig rig = MakeRig(controller);
    Animator& animator = *rig.animator;

    struct Step {
        const char* parameter;
        float value;  // bools: 0 or 1
        const char* expectedState;
    };
    // The rows build on each other: each starts in the state the row before it left. That is why
    // 0.5 is tested twice, once from Walk and once from Run; both comparisons are strict, so
    // neither state is left at exactly 0.5.
    const Step steps[] = {
        {"move", 1.0f, "Walk"},          {"movementSpeed", 0.5f, "Walk"},  // not above 0.5
        {"movementSpeed", 0.9f, "Run"},  {"movementSpeed", 0.5f, "Run"},   // not below 0.5
        {"movementSpeed", 0.2f, "Walk"}, {"move", 0.0f, "Idle"},
        {"movementSpeed", 0.9f, "Idle"},  // Idle does not test the speed
    };
    // The default of 1.0 is above the threshold, so Walk -> Run would hold as soon as Walk was
    // entered.
    animator.SetFloat("movementSpeed", 0.2f);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.parameter) + " = " + std::to_string(step.value));
        if (std::string(step.parameter) == "move")
            animator.SetBool("move", step.value != 0.0f);
        else
            animator.SetFloat("movementSpeed", step.value);
        // One frame per row is enough, since no row needs more than one transition.
        engine.Step();
        EXPECT_EQ(animator.GetCurrentStateName(), step.expectedState);
    }

    // The rows above end in Idle, where the pose is tested. Equals needs the exact value: 1 does
    // nothing, 2 matches.
    animator.SetInteger("pose", 1);
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetInteger("pose", 2);
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Pose"));
    // Unlike a trigger, an integer keeps its value after a transition has used it.
    EXPECT_EQ(animator.GetInteger("pose"), 2);
}

TEST(AnimatorTransitions, ExitTimeWaitsForTheClipAndOneTransitionFiresPerFrame) {
    TestEngine engine;
    const Rig rig = MakeRig(PlayerController());
    Animator& animator = *rig.animator;
    animator.Play("Land");
    animator.SetBool("move", true);  // Idle -> Walk would hold too, but only one step per frame
    int frames = 0;
    // The limit of 60 frames ends the loop even if the clip stops advancing, so a failure shows as
    // a wrong count and not as a hang.
    while (animator.normalizedTime() < 1.0f && frames < 60) {
        EXPECT_TRUE(animator.IsInState("Land"));
        engine.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);  // a 0.5 s clip
    // The frame that brings the clip to its end still finishes in Land; the exit is taken on the
    // step after it.
    EXPECT_TRUE(animator.IsInState("Land"));
    EXPECT_EQ(rig.counter->Count("Landed"), 1);  // its end event came with its end
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    // "move" has been true all along, yet Walk needs this second step because the one before was
    // spent on Land -> Idle.
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Walk"));
}

TEST(AnimatorParameters, StartAtTheirDefaultsAndMisuseIsLoggedOnce) {
    TestEngine engine;
    const Rig rig = MakeRig(PlayerController());
    Animator& animator = *rig.animator;
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.GetFloat("digSpeed"), 1.0f);
    EXPECT_FALSE(animator.GetBool("move"));
    EXPECT_TRUE(animator.HasParameter("land"));
    EXPECT_FALSE(animator.HasParameter("jump"));

    // Three calls and one log line: code that repeats the mistake each frame does not flood the
    // log.
    for (int i = 0; i < 3; ++i) animator.SetBool("jump", true);
    EXPECT_EQ(engine.log().Count("Animator of 'Skin': parameter 'jump' does not exist"), 1);
    animator.SetFloat("move", 2.0f);  // a bool set as a float: nothing changes
    EXPECT_FALSE(animator.GetBool("move"));
    EXPECT_EQ(engine.log().Count("Animator of 'Skin': parameter 'move' is a bool, not a float"), 1);

    animator.Play("Swim");
    // An unknown state name is logged and the current state stays.
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(engine.log().Contains("no state named 'Swim'"));

    // An animator without a controller accepts calls and steps, but it is in no state. Its state
    // name is empty, and asking for the empty name must still answer false.
    Animator& bare = GameObject::Create("Bare").AddComponent<Animator>();
    bare.SetTrigger("fall");
    engine.Step();
    EXPECT_EQ(bare.GetCurrentStateName(), "");
    EXPECT_FALSE(bare.IsInState(""));
    EXPECT_EQ(bare.currentSpeed(), 0.0f);
}

TEST(AnimatorController, BrokenGraphPartsAreLoggedAndNeverFire) {
    TestEngine engine;
    auto controller = std::make_shared<AnimatorController>("Broken");
    controller->AddFloat("speed").AddTrigger("go");
    // A clip of length 0 cannot be divided into loops, so it is reported as too short; the steps
    // below must still get through.
    controller->AddState("A", {"A", 0.0f, true});
    controller->AddState("B", {"B", 1.0f, true});
    controller->AddTransition("A", "Nowhere").When(AnimatorConditionMode::If, "go");
    controller->AddTransition("A", "B").When(AnimatorConditionMode::Equals, "speed", 1.0f);  // float ==
    // Without a condition or an exit time nothing says when to leave, so this one is refused
    // instead of firing at once.
    controller->AddTransition("A", "B");  // neither condition nor exit time
    controller->AddTransition("Missing", "B");
    const Rig rig = MakeRig(controller);
    // Both tests would now be met, so a broken transition that was still in use would move the
    // animator out of A.
    rig.animator->SetTrigger("go");
    rig.animator->SetFloat("speed", 1.0f);
    engine.Step(5);
    EXPECT_TRUE(rig.animator->IsInState("A"));
    // The trigger is still set: a transition that leads nowhere must not use it up.
    EXPECT_TRUE(rig.animator->GetBool("go"));
    EXPECT_TRUE(engine.log().Contains("transition from 'A' to 'Nowhere' leads to no state"));
    EXPECT_TRUE(engine.log().Contains("tests parameter 'speed' in a way its type does not allow"));
    EXPECT_TRUE(engine.log().Contains("needs a condition or an exit time"));
    // The missing source state is reported under the name of the AddTransition call, unlike the
    // missing target above.
    EXPECT_TRUE(engine.log().Contains("AddTransition: no state named 'Missing'"));
    EXPECT_TRUE(engine.log().Contains("clip 'A' of state 'A' is too short"));
}

TEST(AnimatorController, ReadsFromJsonAndRefusesBrokenText) {
    TestEngine engine;
    // Look is second in the list, so starting there depends on "defaultState". The default of 2
    // for "pace" is not set again by the test, which makes the blink count below depend on the
    // defaults being read.
    const char* text = R"({
        "name": "Visitor",
        "parameters": [
            {"name": "walk", "type": "bool"},
            {"name": "looking", "type": "bool", "default": true},
            {"name": "givemoney", "type": "trigger"},
            {"name": "pace", "type": "float", "default": 2}
        ],
        "defaultState": "Look",
        "states": [
            {"name": "Idle", "clip": {"length": 1, "loop": true}},
            {"name": "Look", "clip": {"length": 1, "loop": true, "events": [{"name": "Blink", "time": 0.5}]},
             "speedParameter": "pace",
             "transitions": [{"to": "Idle", "conditions": [{"parameter": "looking", "mode": "ifNot"}]}]},
            {"name": "Pay", "clip": {"length": 0.5}, "transitions": [{"to": "Idle", "exitTime": 1}]}
        ],
        "anyState": [{"to": "Pay", "conditions": [{"parameter": "givemoney", "mode": "if"}]}]
    })";
    std::shared_ptr<const AnimatorController> controller = AnimatorController::FromJson(text, "visitor.json");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name, "Visitor");
    const Rig rig = MakeRig(controller);
    Animator& animator = *rig.animator;
    EXPECT_TRUE(animator.IsInState("Look"));
    EXPECT_TRUE(animator.GetBool("looking"));
    // Two loops pass in this second, with blinks at 0.5 and 1.5 of normalized time.
    engine.StepSeconds(1.0);  // pace 2: two blinks a second
    EXPECT_EQ(rig.counter->Count("Blink"), 2);
    animator.SetTrigger("givemoney");
    engine.Step();
    EXPECT_TRUE(animator.IsInState("Pay"));
    // The clip lasts 0.5 s; the extra 0.1 s leaves room for the step on which the exit is taken.
    engine.StepSeconds(0.6);
    // Idle is the transition's target. The animator does not fall back to the default state, Look.
    EXPECT_TRUE(animator.IsInState("Idle"));

    struct Bad {
        const char* text;
        const char* logged;
    };
    // Text that is not JSON, a state without a clip, an unknown parameter type and an unknown
    // condition mode. The expected texts are parts of the logged lines, so the reader's own
    // wording after the colon is left open.
    const Bad bad[] = {
        {"{ not json", "Animator controller 'bad.json' could not be read: "},
        {R"({"states": [{"name": "A"}]})", "Animator controller 'bad.json' could not be read: "},
        {R"({"parameters": [{"name": "x", "type": "colour"}], "states": []})",
         "unknown parameter type 'colour'"},
        {R"({"states": [{"name": "A", "clip": {"length": 1},
            "transitions": [{"to": "A", "conditions": [{"parameter": "x", "mode": "sometimes"}]}]}]})",
         "unknown condition mode 'sometimes'"},
    };
    for (const Bad& entry : bad) {
        SCOPED_TRACE(entry.text);
        // Cleared for each entry, because the first two expect the same text and the second could
        // otherwise pass on the first one's message.
        engine.log().Clear();
        // Broken text gives a null controller and a log line; no exception reaches the caller.
        EXPECT_EQ(AnimatorController::FromJson(entry.text, "bad.json"), nullptr);
        EXPECT_TRUE(engine.log().Contains(entry.logged));
    }
}
