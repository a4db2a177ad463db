#pragma once
#include <deque>
#include <vector>

#include "platform/input/InputDriver.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Math.h"

// A driver that plays a script of touches and keys, one script frame per engine frame, for tests and
// headless runs. Each call appends frames after the ones already scripted and returns the script, so
// calls chain. Fingers default to id 0; positions are screen pixels.
//
//   ScriptedInput input;
//   input.Drag({100, 100}, {300, 100}, 10);  // Began, 10 × Moved, Ended: 12 frames
//   engine.Step(12);
class ScriptedInput final : public InputDriver {
public:
    ScriptedInput() = default;  // joins the current Engine's input

    ScriptedInput& Press(Vector2 position, int fingerId = 0);  // 1 frame: the finger begins there
    // frames frames (at least 1) moving in a straight line from where the script left the finger to
    // position, reaching it on the last one.
    ScriptedInput& MoveTo(Vector2 position, int frames = 1, int fingerId = 0);
    ScriptedInput& Release(int fingerId = 0);  // 1 frame: the finger ends where it is
    ScriptedInput& Cancel(int fingerId = 0);   // 1 frame: the finger is canceled
    ScriptedInput& Wait(int frames = 1);       // frames with nothing new: held fingers are Stationary
    ScriptedInput& Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0);  // Press, MoveTo, Release
    ScriptedInput& Tap(Vector2 position, int fingerId = 0);                       // Press, Release
    ScriptedInput& PressKey(KeyCode key);                                         // 1 frame
    ScriptedInput& ReleaseKey(KeyCode key);                                       // 1 frame
    ScriptedInput& TapKey(KeyCode key);                                           // PressKey, ReleaseKey

    int pendingFrames() const { return static_cast<int>(script.size()); }
    bool finished() const { return script.empty(); }

protected:
    void FeedFrame(InputSystem& input) override;

private:
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Step {
        Kind kind = Kind::Down;
        int fingerId = 0;
        Vector2 position{0.0f, 0.0f};
        KeyCode key = KeyCode::None;
    };
    struct Finger {
        int id = 0;
        Vector2 position{0.0f, 0.0f};
    };

    ScriptedInput& Append(Step step);
    Vector2& ScriptedPosition(int fingerId);

    std::deque<std::vector<Step>> script;  // one entry per frame, possibly empty
    std::vector<Finger> fingers;           // where the script has left each finger so far
};
