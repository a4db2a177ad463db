#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Rigidbody;
class Transform;

// Shakes the tank of the sifting-speed preview model from side to side, 0.1 m each way.
class SiftingProcessingSpeedRenderItemController : public Behaviour {
public:
    static constexpr float shakeAmplitude = 0.1f;  // metres along this object's x

    Ref<Transform> tankTransform;  // carries a kinematic rigid body
    float shakeSpeed = 20.0f;      // radians per second of the sine

protected:
    void Awake() override;  // takes the tank's body
    void FixedUpdate() override;

private:
    float _shakeTimer = 0.0f;
    Ref<Rigidbody> _rb;
};
