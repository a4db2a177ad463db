#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "support/TestEngine.h"

namespace {

// What game code saw in its Update, frame by frame.
class InputRecorder final : public Behaviour {
public:
    struct Frame {
        std::vector<Touch> touches;
        bool down = false;
        bool held = false;
        bool up = false;
        Vector3 pointer{0.0f, 0.0f, 0.0f};
    };
    std::vector<Frame> frames;

protected:
    void Update() override {
        frames.push_back({Input::touches(), Input::GetPointerDown(), Input::GetPointer(),
                          Input::GetPointerUp(), Input::pointerPosition()});
    }
};

// Spawned before the first frame, so it records from frame 1 on (Update runs after Start).
InputRecorder& Record(TestEngine& engine) {
    InputRecorder& recorder = engine.Spawn<InputRecorder>("Recorder");
    return recorder;
}

}  // namespace

TEST(ScriptedInput, DragGivesBeganMovedEndedWithPositionsSeenInUpdate) {
    TestEngine engine;
    InputRecorder& recorder = Record(engine);
    ScriptedInput script;
    script.Drag({100, 100}, {300, 140}, 4);
    EXPECT_EQ(script.pendingFrames(), 6);
    engine.Step(7);
    EXPECT_TRUE(script.finished());

    struct Expected {
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    const Expected expected[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}},   {TouchPhase::Moved, {150, 110}, {50, 10}},
        {TouchPhase::Moved, {200, 120}, {50, 10}}, {TouchPhase::Moved, {250, 130}, {50, 10}},
        {TouchPhase::Moved, {300, 140}, {50, 10}}, {TouchPhase::Ended, {300, 140}, {0, 0}},
    };
    ASSERT_EQ(recorder.frames.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const InputRecorder::Frame& frame = recorder.frames[i];
        ASSERT_EQ(frame.touches.size(), 1u);
        const Touch& touch = frame.touches[0];
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, expected[i].phase);
        EXPECT_EQ(touch.position, expected[i].position);
        EXPECT_EQ(touch.deltaPosition, expected[i].delta);
        // The primary pointer mirrors the finger.
        EXPECT_EQ(frame.down, i == 0);
        EXPECT_EQ(frame.held, i < 5);
        EXPECT_EQ(frame.up, i == 5);
        EXPECT_EQ(frame.pointer, Vector3(expected[i].position, 0.0f));
    }
    const InputRecorder::Frame& after = recorder.frames[6];
    EXPECT_TRUE(after.touches.empty());
    EXPECT_FALSE(after.down || after.held || after.up);
    EXPECT_EQ(after.pointer, Vector3(300, 140, 0));  // the last place it was
}

TEST(ScriptedInput, HeldFingerIsStationaryAndCancelEndsIt) {
    TestEngine engine;
    InputRecorder& recorder = Record(engine);
    ScriptedInput script;
    script.Press({10, 20}).Wait(2).Cancel();
    engine.Step(5);
    ASSERT_EQ(recorder.frames.size(), 5u);
    EXPECT_EQ(recorder.frames[1].touches.at(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(recorder.frames[2].touches.at(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(recorder.frames[2].touches.at(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(recorder.frames[3].touches.at(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(recorder.frames[3].up);
    EXPECT_TRUE(recorder.frames[4].touches.empty());
}

TEST(InputSystem, PressAndReleaseQueuedTogetherStillGiveTwoFrames) {
    // A host that collects a whole quick tap between two frames must not lose it.
    TestEngine engine;
    InputRecorder& recorder = Record(engine);
    InputSystem& input = InputSystem::Current();
    input.QueueFingerDown(3, {50, 60});
    input.QueueFingerMove(3, {55, 60});
    input.QueueFingerMove(3, {58, 61});
    input.QueueFingerUp(3);
    input.QueueKeyDown(KeyCode::B);
    input.QueueKeyUp(KeyCode::B);
    engine.Step(4);
    ASSERT_EQ(recorder.frames.size(), 4u);
    EXPECT_EQ(recorder.frames[0].touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(recorder.frames[0].touches.at(0).position, Vector2(50, 60));
    EXPECT_TRUE(recorder.frames[0].down);
    // What followed the press waits a frame: the moves merge and the release comes with them.
    EXPECT_EQ(recorder.frames[1].touches.at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(recorder.frames[1].touches.at(0).position, Vector2(58, 61));
    EXPECT_EQ(recorder.frames[1].touches.at(0).deltaPosition, Vector2(8, 1));
    EXPECT_TRUE(recorder.frames[1].up);
    EXPECT_TRUE(recorder.frames[2].touches.empty());
    // Moves and releases of a finger that is not down are dropped.
    input.QueueFingerMove(9, {1, 1});
    input.QueueFingerUp(9);
    engine.Step();
    EXPECT_TRUE(recorder.frames[3].touches.empty());
    EXPECT_TRUE(Input::touches().empty());
}

TEST(InputSystem, PrimaryPointerFollowsTheFirstFingerOnly) {
    TestEngine engine;
    InputRecorder& recorder = Record(engine);
    ScriptedInput script;
    script
        .Press({100, 100}, 0)      // frame 1: finger 0 takes the pointer
        .Press({500, 500}, 1)      // frame 2: a second finger is passed over
        .MoveTo({520, 500}, 1, 1)  // frame 3
        .Release(0)                // frame 4: the pointer goes up with finger 0
        .MoveTo({540, 500}, 1, 1)  // frame 5: finger 1 does not take it over
        .Press({200, 200}, 2)      // frame 6: a new finger does
        .Release(2);               // frame 7
    engine.Step(7);
    ASSERT_EQ(recorder.frames.size(), 7u);
    const auto& f = recorder.frames;
    EXPECT_TRUE(f[0].down);
    EXPECT_FALSE(f[1].down);
    EXPECT_EQ(f[1].touches.size(), 2u);
    EXPECT_EQ(f[2].pointer, Vector3(100, 100, 0));
    EXPECT_TRUE(f[3].up);
    EXPECT_FALSE(f[4].held || f[4].down);
    EXPECT_EQ(f[4].touches.size(), 1u);
    EXPECT_TRUE(f[5].down);
    EXPECT_EQ(f[5].pointer, Vector3(200, 200, 0));
    EXPECT_TRUE(f[6].up);
}

TEST(InputSystem, FingerThatBeginsAsThePointerGoesUpTakesItNextFrame) {
    TestEngine engine;
    InputSystem& input = InputSystem::Current();
    input.QueueFingerDown(0, {1, 1});
    engine.Step();
    input.QueueFingerUp(0);
    input.QueueFingerDown(1, {9, 9});
    engine.Step();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerDown());
    EXPECT_EQ(input.pointerFingerId(), 0);
    engine.Step();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerFingerId(), 1);
    EXPECT_EQ(Input::pointerPosition(), Vector3(9, 9, 0));
}

TEST(InputSystem, KeysByCodeAndByName) {
    TestEngine engine;
    ScriptedInput script;
    script.TapKey(KeyCode::B).PressKey(KeyCode::F3);
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKey("b"));
    EXPECT_TRUE(Input::GetKeyDown("B"));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
    engine.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_TRUE(Input::GetKeyUp("b"));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown("f3"));
    engine.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::F3));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F3));

    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Input::GetKeyDown("hyper"));
    EXPECT_EQ(engine.log().Count("Input: no key named 'hyper'"), 1);

    struct Named {
        const char* name;
        KeyCode key;
    };
    const Named names[] = {{"space", KeyCode::Space},    {"Enter", KeyCode::Return},
                           {"left", KeyCode::LeftArrow}, {"7", KeyCode::Alpha7},
                           {"f12", KeyCode::F12},        {"f13", KeyCode::None},
                           {"", KeyCode::None},          {"left ctrl", KeyCode::LeftControl}};
    for (const Named& entry : names) EXPECT_EQ(KeyCodeFromName(entry.name), entry.key) << entry.name;
}

TEST(InputSystem, PointerOverInterfaceIsFalseUntilTheInterfaceInstallsItsTest) {
    TestEngine engine;
    ScriptedInput script;
    script.Press({100, 100}).Press({400, 100}, 1);
    engine.Step(2);
    EXPECT_FALSE(Input::IsPointerOverInterface());
    EXPECT_FALSE(Input::IsPointerOverInterface(0));

    // A panel covering the left half of the screen.
    Input::SetInterfaceHitTest([](int, Vector2 position) { return position.x < 200.0f; });
    EXPECT_TRUE(Input::IsPointerOverInterface());
    EXPECT_TRUE(Input::IsPointerOverInterface(0));
    EXPECT_FALSE(Input::IsPointerOverInterface(1));
    EXPECT_FALSE(Input::IsPointerOverInterface(7));  // no such finger this frame
    Input::SetInterfaceHitTest({});
    EXPECT_FALSE(Input::IsPointerOverInterface(0));
}

TEST(ScriptedInput, OutlivingItsEngineIsHarmless) {
    auto engine = std::make_unique<TestEngine>();
    ScriptedInput script;
    script.Tap({1, 1});
    EXPECT_TRUE(script.attached());
    engine.reset();
    EXPECT_FALSE(script.attached());
    script.Tap({2, 2});
    EXPECT_EQ(script.pendingFrames(), 4);
}
