#pragma once
#include "game/gameplay/input/AInputManager.h"
#include "platform/math/Color.h"
#include "platform/tween/Sequence.h"

class Image;

// The floating joystick: the finger-down places the joystick's centre under the finger, and the finger's
// offset from the centre, over joystickMaxDistance, is the direction (length 0 at the centre, 1 at the
// rim). A finger that goes past the rim drags the centre along. Raises FingerDown at every accepted
// finger-down; shows its two images while a finger is down.
class ContinuousDynamicJoystickInputManager final : public AInputManager {
public:
    Ref<Image> joystickBG;               // placed at the centre; optional
    Ref<Image> knob;                     // placed under the finger; optional
    bool useJoystickImages = true;       // place the images (both must be set)
    float joystickMaxDistance = 100.0f;  // pixels at a 1080-pixel-high screen; above 0

    Vector3 JoystickCenter() const { return joystickCenter; }
    Vector3 JoystickCurrentPosition() const { return joystickCurrentPosition; }
    float DistanceToCenter() const { return distBetweenJoystickCenterAndCurrentPosition; }

    // Also drops the distance and fades the images out.
    void ResetInputManager() override;

protected:
    void Awake() override;  // the images go invisible, keeping their own colour
    void Start() override;  // scales joystickMaxDistance to the screen height

    void InputProvider_OnFingerDown(Vector3 inputPosition) override;
    void InputProvider_OnFingerUpdate(Vector3 inputPosition) override;
    void InputProvider_OnFingerUp(Vector3 inputPosition) override;

private:
    void PlaceImages();
    void Fade(bool fadeIn);

    Vector3 joystickCenter{0.0f};
    Vector3 joystickCurrentPosition{0.0f};
    float distBetweenJoystickCenterAndCurrentPosition = 0.0f;
    Color joystickBGInitialColorWithAlpha;
    Color joystickKnobColorWithAlpha;
    Sequence joystickFadeSequence;
};
