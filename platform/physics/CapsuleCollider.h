#pragma once
#include "platform/physics/Collider.h"

// A capsule in the object's space along one local axis. height is the whole length, caps included; a
// height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    ColliderType type() const override { return ColliderType::Capsule; }

    Vector3 center() const { return centerValue; }
    void SetCenter(Vector3 value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);
    float height() const { return heightValue; }
    void SetHeight(float value);
    int direction() const { return directionValue; }  // 0: x, 1: y, 2: z
    void SetDirection(int axis);                      // anything else is logged and ignored

private:
    Vector3 centerValue{0.0f};
    float radiusValue = 0.5f;
    float heightValue = 2.0f;
    int directionValue = 1;
};
