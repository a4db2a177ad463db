/*
 * Pins down when the engine calls each lifecycle callback and in what order. Recorders write a
 * line to CallLog for the callbacks they receive, and their function fields let a test act from
 * inside a callback; the test steps frames and compares the log with an exact list. Awake and
 * OnEnable run inside the call that creates or activates an object, while Start and the updates
 * wait for their phase of a frame. Destruction and scene changes are held back until the frame's
 * end. Exact comparison means that an extra or missing call fails as surely as a wrong order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/CallRecorder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

using Lines = std::vector<std::string>;

namespace {

// The tag is captured by value, so the template can build objects after the argument is gone.
Template RecorderTemplate(const std::string& tag) {
    return Template(tag, [tag](GameObject& root) { root.AddComponent<Recorder>(tag); });
}

class LifecycleTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so the log starts empty even if
    // building the engine wrote to it.
    LifecycleTest() { CallLog::Clear(); }
    TestEngine engine;
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndOnEnableRunAtCreationStartAndUpdateInTheNextFrame) {
    MakeRecorder("a");
    EXPECT_EQ(CallLog::lines(), (Lines{"a.Awake", "a.OnEnable"}));
    engine.Step();
    // The number in Start is the recorder's value field at that moment, 0 unless a test sets it.
    EXPECT_EQ(CallLog::lines(), (Lines{"a.Awake", "a.OnEnable", "a.Start(0)", "a.Update", "a.LateUpdate"}));
    engine.Step();
    // The second frame must not start the component again, so the count stays at one.
    EXPECT_EQ(CallLog::Starting("a.Start").size(), 1u);
}

TEST_F(LifecycleTest, ObjectInstantiatedDuringUpdateStartsNextFrameAfterItsCreatorSetItsFields) {
    Recorder& spawner = MakeRecorder("spawner");
    const Template child = RecorderTemplate("child");
    spawner.onUpdate = [&](Recorder& self) {
        Recorder* made = Instantiate(child).GetComponent<Recorder>();
        // Set after Instantiate has returned, so after the child's Awake and OnEnable. Start comes
        // later still and reports 7.
        made->value = 7;
        // Stops the spawner from making another child in the second frame.
        self.onUpdate = nullptr;
    };
    engine.Step();
    EXPECT_EQ(CallLog::lines(),
              (Lines{"spawner.Awake", "spawner.OnEnable", "spawner.Start(0)", "spawner.Update", "child.Awake",
                     "child.OnEnable", "spawner.LateUpdate"}));
    CallLog::Clear();
    engine.Step();
    // The child starts before the spawner updates, because the start phase is finished for all
    // components before the first Update.
    EXPECT_EQ(CallLog::lines(), (Lines{"child.Start(7)", "spawner.Update", "child.Update",
                                       "spawner.LateUpdate", "child.LateUpdate"}));
}

namespace {

// Writes one line for each phase it takes part in, both as a component and through a routine
// waiting for that phase, so the log shows how the two interleave.
class PhaseProbe : public Behaviour {
protected:
    // Each routine runs at once up to its first wait. As the wait comes before the note, Start
    // itself logs nothing.
    void Start() override {
        StartRoutine(Fixed());
        StartRoutine(Frames());
        StartRoutine(EndOfFrame());
    }
    void FixedUpdate() override { CallLog::Note("FixedUpdate"); }
    void Update() override { CallLog::Note("Update"); }
    void LateUpdate() override { CallLog::Note("LateUpdate"); }

private:
    Routine Fixed() {
        for (;;) {
            co_await WaitForFixedUpdate();
            CallLog::Note("FixedRoutine");
        }
    }
    Routine Frames() {
        for (;;) {
            co_await NextFrame();
            CallLog::Note("Routine");
        }
    }
    Routine EndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame();
            CallLog::Note("EndOfFrameRoutine");
        }
    }
};

}  // namespace

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInOrder) {
    Engine& host = engine.engine();
    SceneManager::RegisterScene(1, "First", [] {});
    SceneManager::RegisterScene(2, "Next", [] { CallLog::Note("SceneBuilt"); });
    SceneManager::LoadScene(1);
    // Completes the load of the first scene before any handler is attached, so that only the
    // second scene change reaches the log.
    engine.Step();
    SceneManager::sceneUnloaded().Add([](Scene&) { CallLog::Note("Unloaded"); });
    SceneManager::sceneLoaded().Add([](Scene&) { CallLog::Note("Loaded"); });
    host.AddHook(FrameHook::FrameStart, [] { CallLog::Note("FrameStartHook"); });
    host.AddHook(FrameHook::FixedStep, [] { CallLog::Note("PhysicsHook"); });
    host.AddHook(FrameHook::Input, [] { CallLog::Note("InputHook"); });
    host.AddHook(FrameHook::Tweens, [] { CallLog::Note("TweensHook"); });
    host.AddHook(FrameHook::EndOfFrame, [] { CallLog::Note("EndOfFrameHook"); });

    PhaseProbe& probe = engine.Spawn<PhaseProbe>("probe");
    // Keeps the probe out of the scene, so the later scene change takes s but not the probe.
    DontDestroyOnLoad(probe.gameObject());
    Recorder& victim = MakeRecorder("victim");
    victim.noteFixedUpdate = true;
    // This frame runs the probe's Start and leaves its three routines waiting, so the logged frame
    // below shows only their resumptions.
    host.Step(0.02);  // exactly one fixed step per frame
    // Created after the warm-up frame, so its Start falls in the frame that is logged.
    MakeRecorder("s").noteFixedUpdate = true;
    // Only marks the victim: it still gets FixedUpdate, Update and LateUpdate in the coming frame
    // and is removed near the end.
    Destroy(victim.gameObject());
    SceneManager::LoadScene(2);
    // Drops the warm-up lines and the Awake and OnEnable of s, which ran at creation.
    CallLog::Clear();

    host.Step(0.02);
    // Within the fixed, update and late phases, components run first in creation order, then
    // waiting routines, then the hook if there is one. At the frame's end marked objects go before
    // the hook. The scene change comes last of all: old objects destroyed, unload reported, new
    // scene built, load reported.
    EXPECT_EQ(CallLog::lines(), (Lines{"FrameStartHook",
                                       "s.Start(0)",
                                       "FixedUpdate",
                                       "victim.FixedUpdate",
                                       "s.FixedUpdate",
                                       "FixedRoutine",
                                       "PhysicsHook",
                                       "InputHook",
                                       "Update",
                                       "victim.Update",
                                       "s.Update",
                                       "Routine",
                                       "TweensHook",
                                       "LateUpdate",
                                       "victim.LateUpdate",
                                       "s.LateUpdate",
                                       "EndOfFrameRoutine",
                                       "victim.OnDisable",
                                       "victim.OnDestroy",
                                       "EndOfFrameHook",
                                       "s.OnDisable",
                                       "s.OnDestroy",
                                       "Unloaded",
                                       "SceneBuilt",
                                       "Loaded"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivationOnly) {
    GameObject& parent = GameObject::Create("parent");
    // Switched off before the child exists, so the child is inactive through its parent while its
    // own flag stays on.
    parent.SetActive(false);
    GameObject& object = GameObject::Create("child", parent.transform());
    object.AddComponent<Recorder>("a");
    EXPECT_FALSE(object.activeInHierarchy());
    engine.Step(3);
    // Three frames pass without a call: an object that has never been active does not even get
    // Awake.
    EXPECT_TRUE(CallLog::lines().empty());

    parent.SetActive(true);
    EXPECT_EQ(CallLog::lines(), (Lines{"a.Awake", "a.OnEnable"}));
    engine.Step();
    EXPECT_EQ(CallLog::Starting("a.Start"), (Lines{"a.Start(0)"}));

    // A pooled object going back and forth runs only OnDisable / OnEnable again.
    CallLog::Clear();
    object.SetActive(false);
    // The frame spent inactive adds nothing to the log, and the return brings neither Awake nor a
    // second Start.
    engine.Step();
    object.SetActive(true);
    engine.Step();
    EXPECT_EQ(CallLog::lines(), (Lines{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveRunsTheSubtreeParentFirstAndOnlyOnAChange) {
    GameObject& root = GameObject::Create("root");
    root.AddComponent<Recorder>("root");
    GameObject& child = GameObject::Create("child", root.transform());
    child.AddComponent<Recorder>("child");
    GameObject& grandchild = GameObject::Create("grandchild", child.transform());
    grandchild.AddComponent<Recorder>("grandchild");
    GameObject& asleep = GameObject::Create("asleep", root.transform());
    // Its own flag is off, so switching root on and off must not reach its recorder, which has
    // never woken.
    asleep.SetActive(false);
    asleep.AddComponent<Recorder>("asleep");
    CallLog::Clear();

    root.SetActive(true);
    // Root was active already, so the call changes nothing and reports nothing.
    EXPECT_TRUE(CallLog::lines().empty());
    root.SetActive(false);
    EXPECT_EQ(CallLog::lines(), (Lines{"root.OnDisable", "child.OnDisable", "grandchild.OnDisable"}));
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // A parent's change leaves the child's own flag alone. That flag is how the subtree knows what
    // to wake when root returns.
    EXPECT_TRUE(grandchild.activeSelf());
    CallLog::Clear();
    root.SetActive(true);
    EXPECT_EQ(CallLog::lines(), (Lines{"root.OnEnable", "child.OnEnable", "grandchild.OnEnable"}));
    EXPECT_FALSE(asleep.activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentMayDeactivateItsOwnObjectInOnEnable) {
    GameObject& object = GameObject::Create("pooled");
    object.SetActive(false);
    Recorder& first = object.AddComponent<Recorder>("first");
    object.AddComponent<Recorder>("second");
    // Switches the object off while its activation is still going through the components.
    first.onEnable = [](Recorder& self) { self.gameObject().SetActive(false); };

    object.SetActive(true);
    EXPECT_FALSE(object.activeSelf());
    // OnDisable follows at once, and the activation stops there: second is not woken on an object
    // that is already inactive.
    EXPECT_EQ(CallLog::lines(), (Lines{"first.Awake", "first.OnEnable", "first.OnDisable"}));
    engine.Step();
    EXPECT_EQ(CallLog::Starting("first.Start").size(), 0u);

    first.onEnable = nullptr;
    CallLog::Clear();
    object.SetActive(true);
    engine.Step();
    // The second activation picks up what was left undone. The first recorder does not repeat
    // Awake, the second gets it now, and both receive their first Start.
    EXPECT_EQ(CallLog::lines(),
              (Lines{"first.OnEnable", "second.Awake", "second.OnEnable", "first.Start(0)", "second.Start(0)",
                     "first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButGetsNoStartOrUpdateUntilEnabled) {
    Recorder& a = MakeRecorder("a");
    a.SetEnabled(false);
    EXPECT_EQ(CallLog::lines(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    EXPECT_FALSE(a.isActiveAndEnabled());
    engine.Step(2);
    // Two frames add nothing to the three lines above; the pending Start waits until the component
    // is enabled.
    EXPECT_EQ(CallLog::lines().size(), 3u);

    a.SetEnabled(true);
    // Already enabled, so this repeat must not log a second OnEnable.
    a.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(CallLog::lines(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start(0)",
                                       "a.Update", "a.LateUpdate"}));

    // Disabled by its template: Awake runs, OnEnable does not.
    CallLog::Clear();
    // The template runs before the new object wakes, so the recorder is already disabled when
    // Awake comes. That is why no OnEnable and OnDisable pair appears, unlike above.
    const Template off("off", [](GameObject& root) { root.AddComponent<Recorder>("off").SetEnabled(false); });
    Instantiate(off);
    engine.Step();
    EXPECT_EQ(CallLog::lines(), (Lines{"off.Awake", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsUpdateInCreationOrderWhateverChangesAroundThem) {
    // Created as c, a, b, so sorting by name would give a different order and fail.
    MakeRecorder("c");
    Recorder& a = MakeRecorder("a");
    MakeRecorder("b");
    engine.Step();
    CallLog::Clear();
    engine.Step();
    EXPECT_EQ(CallLog::lines(),
              (Lines{"c.Update", "a.Update", "b.Update", "c.LateUpdate", "a.LateUpdate", "b.LateUpdate"}));

    // Takes one out of the middle and adds one at the end. The next frame absorbs both changes,
    // and the one after it must run c, b, d.
    Destroy(a.gameObject());
    MakeRecorder("d");
    engine.Step();
    CallLog::Clear();
    engine.Step();
    EXPECT_EQ(CallLog::lines(),
              (Lines{"c.Update", "b.Update", "d.Update", "c.LateUpdate", "b.LateUpdate", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsInCreationOrderNotInEnableOrder) {
    Recorder& first = MakeRecorder("first");
    first.SetEnabled(false);
    MakeRecorder("second");
    // Now first was enabled after second, yet it must still start before it, as it was created
    // earlier.
    first.SetEnabled(true);
    CallLog::Clear();
    engine.Step();
    EXPECT_EQ(CallLog::Starting("first.Start").size(), 1u);
    EXPECT_EQ(CallLog::lines().front(), "first.Start(0)");
    EXPECT_EQ(CallLog::lines()[1], "second.Start(0)");
}

TEST_F(LifecycleTest, ObjectsMadeAndDestroyedDuringUpdateDoNotDisturbTheLoop) {
    Recorder& maker = MakeRecorder("maker");
    Recorder& doomed = MakeRecorder("doomed");
    const Template quiet("quiet", [](GameObject& root) { root.AddComponent<Recorder>("quiet"); });
    std::vector<Ref<GameObject>> made;
    // Creates 200 objects while the engine is going through its components, so a loop holding
    // iterators or references into a growing list would break.
    maker.onUpdate = [&](Recorder&) {
        Destroy(doomed.gameObject());
        for (int i = 0; i < 200; ++i)
            made.emplace_back(Instantiate(quiet));  // grows every list the loop walks
    };
    engine.Step();
    maker.onUpdate = nullptr;
    // Marked in the maker's Update, the doomed one still runs its own Update and LateUpdate this frame.
    EXPECT_EQ(CallLog::Starting("doomed.Update").size(), 1u);
    EXPECT_EQ(CallLog::Starting("doomed.LateUpdate").size(), 1u);
    // The destruction asked for in Update is carried out by the end of that same frame.
    EXPECT_EQ(CallLog::Starting("doomed.OnDestroy").size(), 1u);
    // The new objects woke inside Instantiate but join the updates only in the next frame, after
    // their Start.
    EXPECT_EQ(CallLog::Starting("quiet.Update").size(), 0u);
    EXPECT_EQ(CallLog::Starting("quiet.Awake").size(), 200u);
    CallLog::Clear();
    engine.Step();
    EXPECT_EQ(CallLog::Starting("quiet.Start").size(), 200u);
    EXPECT_EQ(CallLog::Starting("quiet.Update").size(), 200u);
    // A Ref tests false once its object is gone, so this shows that none of the 200 was lost.
    for (const auto& object : made) EXPECT_TRUE(object);
}

TEST_F(LifecycleTest, AddComponentAtRunTimeWakesAtOnceOnlyOnAnActiveObject) {
    GameObject& active = GameObject::Create("active");
    active.AddComponent<Recorder>("late");
    EXPECT_EQ(CallLog::lines(), (Lines{"late.Awake", "late.OnEnable"}));

    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<Recorder>("waiting");
    // Still the two lines of the active object: nothing has been called on the waiting one.
    EXPECT_EQ(CallLog::lines().size(), 2u);
    inactive.SetActive(true);
    EXPECT_EQ(CallLog::Starting("waiting"), (Lines{"waiting.Awake", "waiting.OnEnable"}));
}

TEST_F(LifecycleTest, FocusChangesReachActiveEnabledComponentsOnce) {
    MakeRecorder("on");
    MakeRecorder("off").SetEnabled(false);
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<Recorder>("hidden");
    // Hidden has been awake before, so it is its inactive state, not a missing Awake, that keeps
    // focus calls away.
    hidden.SetActive(false);
    CallLog::Clear();
    Application::SetFocus(false);
    // No change from the call before, so it must not be reported again. Three calls give two
    // lines, one for losing and one for regaining focus.
    Application::SetFocus(false);
    Application::SetFocus(true);
    EXPECT_EQ(CallLog::lines(), (Lines{"on.Focus(0)", "on.Focus(1)"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Recorder& thrower = MakeRecorder("thrower");
    MakeRecorder("after");
    thrower.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    engine.Step();
    // The log line names the callback, the object and the exception's own text, and appears once.
    EXPECT_EQ(engine.log().Count("Exception in Update of 'thrower': boom"), 1);
    EXPECT_EQ(CallLog::Starting("after.Update").size(), 1u);
    // The thrower is not switched off by its exception: it still gets LateUpdate in the same
    // frame.
    EXPECT_EQ(CallLog::Starting("thrower.LateUpdate").size(), 1u);
}

TEST_F(LifecycleTest, ComponentMadeInAStartStartsInTheSameFramesStartPhase) {
    Recorder& parent = MakeRecorder("parent");
    // The value is set once MakeRecorder returns, before the start phase reaches the new
    // component, hence Start(3).
    parent.onStart = [](Recorder&) { MakeRecorder("made").value = 3; };
    engine.Step();
    // The start phase also takes in components added while it runs, so made updates in this frame
    // too. One created during Update has to wait for the next frame.
    EXPECT_EQ(CallLog::lines(), (Lines{"parent.Awake", "parent.OnEnable", "parent.Start(0)", "made.Awake",
                                       "made.OnEnable", "made.Start(3)", "parent.Update", "made.Update",
                                       "parent.LateUpdate", "made.LateUpdate"}));
}
