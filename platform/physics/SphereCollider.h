#pragma once
#include "platform/physics/Collider.h"

// A sphere in the object's space; the largest scale axis of the transform scales its radius.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    ColliderType type() const override { return ColliderType::Sphere; }

    Vector3 center() const { return centerValue; }
    void SetCenter(Vector3 value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);  // negative is taken as its absolute value

private:
    Vector3 centerValue{0.0f};
    float radiusValue = 0.5f;
};
