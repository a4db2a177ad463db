#pragma once
#include "game/gameplay/input/AInputManager.h"

// The finger's speed is the direction: each update the way the finger went since the last one, as a unit
// vector times its speed (screens per second with considerScreenResolution, else pixels per second)
// times sensitivity. A finger held still gives no direction.
class DirectFollowInputManager final : public AInputManager {
public:
    float sensitivity = 10.0f;

protected:
    void InputProvider_OnFingerDown(Vector3 inputPosition) override;
    void InputProvider_OnFingerUpdate(Vector3 inputPosition) override;
    void InputProvider_OnFingerUp(Vector3 inputPosition) override;

private:
    Vector3 currentInputPosition{0.0f};
    Vector3 inputTrackPosition{0.0f};  // where the finger was at the last update
};
