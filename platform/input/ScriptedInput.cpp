/*
 * Builds a queue of frames, each a list of steps, and plays it into the input system one frame per
 * FeedFrame call. The chained calls add at the back while FeedFrame takes from the front, so a
 * script can grow while it plays. Finger positions are tracked while scripting, not during
 * playback, which is how a move knows its start before anything has run.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

#include "platform/input/InputSystem.h"

ScriptedInput& ScriptedInput::Append(Step step) {
    script.push_back({step});
    return *this;
}

Vector2& ScriptedInput::ScriptedPosition(int fingerId) {
    for (Finger& finger : fingers) {
        if (finger.id == fingerId) return finger.position;
    }
    // A finger not seen before starts at the origin, so MoveTo without an earlier Press moves from
    // (0, 0). Adding one may reallocate the vector and invalidate references returned earlier.
    fingers.push_back({fingerId, {}});
    return fingers.back().position;
}

ScriptedInput& ScriptedInput::Press(Vector2 position, int fingerId) {
    ScriptedPosition(fingerId) = position;
    return Append({Kind::Down, fingerId, position});
}

ScriptedInput& ScriptedInput::MoveTo(Vector2 position, int frames, int fingerId) {
    frames = std::max(1, frames);
    Vector2& at = ScriptedPosition(fingerId);
    const Vector2 from = at;
    for (int k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        // From x = 100 to 300 in 10 frames, k = 1 gives 120; the last frame takes position itself,
        // so rounding cannot miss it.
        Append({Kind::Move, fingerId, k == frames ? position : from + (position - from) * t});
    }
    at = position;
    return *this;
}

ScriptedInput& ScriptedInput::Release(int fingerId) {
    return Append({Kind::Up, fingerId});
}

ScriptedInput& ScriptedInput::Cancel(int fingerId) {
    return Append({Kind::Cancel, fingerId});
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    // An empty step list still uses up a frame; zero or negative frames add none.
    for (int k = 0; k < frames; ++k) script.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int fingerId) {
    return Press(from, fingerId).MoveTo(to, frames, fingerId).Release(fingerId);
}

ScriptedInput& ScriptedInput::Tap(Vector2 position, int fingerId) {
    return Press(position, fingerId).Release(fingerId);
}

ScriptedInput& ScriptedInput::PressKey(KeyCode key) {
    return Append({Kind::KeyDown, 0, {}, key});
}

ScriptedInput& ScriptedInput::ReleaseKey(KeyCode key) {
    return Append({Kind::KeyUp, 0, {}, key});
}

ScriptedInput& ScriptedInput::TapKey(KeyCode key) {
    return PressKey(key).ReleaseKey(key);
}

void ScriptedInput::FeedFrame(InputSystem& input) {
    if (script.empty()) return;
    // The steps are moved out first because pop_front destroys the list they came from.
    const std::vector<Step> frame = std::move(script.front());
    script.pop_front();
    for (const Step& step : frame) {
        switch (step.kind) {
            case Kind::Down:
                input.QueueFingerDown(step.fingerId, step.position);
                break;
            case Kind::Move:
                input.QueueFingerMove(step.fingerId, step.position);
                break;
            case Kind::Up:
                input.QueueFingerUp(step.fingerId);
                break;
            case Kind::Cancel:
                input.QueueFingerCancel(step.fingerId);
                break;
            case Kind::KeyDown:
                input.QueueKeyDown(step.key);
                break;
            case Kind::KeyUp:
                input.QueueKeyUp(step.key);
                break;
        }
    }
}
