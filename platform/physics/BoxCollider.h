#pragma once
#include "platform/physics/Collider.h"

// A box in the object's space, scaled by its transform.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    ColliderType type() const override { return ColliderType::Box; }

    Vector3 center() const { return centerValue; }
    void SetCenter(Vector3 value);
    Vector3 size() const { return sizeValue; }
    void SetSize(Vector3 value);  // negative parts are taken as their absolute value

private:
    Vector3 centerValue{0.0f};
    Vector3 sizeValue{1.0f};
};
