#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Rigidbody;

// Caps the speed of the rigid body on its object, every physics step while it is active.
class VelocityLimitor : public Behaviour {
public:
    float speedLimit = 0.0f;       // metres per second (scene setting)
    bool isLimitorActive = false;  // scene setting

    void SetLimitorActive(bool value) { isLimitorActive = value; }

protected:
    void Awake() override;
    // Before the physics step: a body at or above the limit keeps its direction at the limit's speed.
    void FixedUpdate() override;

private:
    Ref<Rigidbody> body;
};
