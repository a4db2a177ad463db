#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class AInputProvider;

// Turns the finger reports of the provider on the same object into a planar input direction (x right,
// z up the screen, y always 0) that the movement controller reads every physics step. The managers
// differ only in how a finger's path becomes that direction. canGetInput is a gate of the game flow:
// while it is closed finger-downs and updates are ignored, but a finger-up always clears the direction.
class AInputManager : public Behaviour {
public:
    bool canGetInput = true;               // input allowed (scene setting)
    bool considerScreenResolution = true;  // scale distances by the screen size

    Vector3 InputDirection() const { return inputDirection; }
    float InputSpeed() const { return inputSpeed; }
    bool CanGetInput() const { return canGetInput; }
    bool IsGettingInput() const { return isGettingInput; }  // a finger-down was accepted, no finger-up yet

    // Opens or closes the gate and nothing else: the direction keeps its value until a reset or finger-up.
    virtual void SetCanGetInput(bool value);
    // Back to idle: not tracking, speed 0, direction zero.
    virtual void ResetInputManager();

protected:
    // Looks up the provider on this object; logs "Input Provider Is Missing!" without one. Derived
    // managers that override these hooks call them first.
    void Awake() override;
    void OnEnable() override;   // listens to the provider's three reports
    void OnDisable() override;  // stops listening, with the same expressions

    virtual void InputProvider_OnFingerDown(Vector3 inputPosition) = 0;
    virtual void InputProvider_OnFingerUpdate(Vector3 inputPosition) = 0;
    virtual void InputProvider_OnFingerUp(Vector3 inputPosition) = 0;

    Ref<AInputProvider> inputProvider;
    bool isGettingInput = false;
    Vector3 inputDirection{0.0f};
    float inputSpeed = 0.0f;
};
