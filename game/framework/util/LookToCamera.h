#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"

// Keeps a world-space label facing the camera rig (CameraController::Instance).
class LookToCamera : public Behaviour {
public:
    // Scene setting. On: the label looks straight at the rig. Off: it turns only about the vertical,
    // keeping the tilt it was made with (quaternion x taken from the rotation it had when created).
    bool useLookAt = false;

protected:
    void Awake() override;  // remembers the rotation
    void Update() override;

private:
    Quaternion startRotation = Math::identity;
};
