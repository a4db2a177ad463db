/*
 * Stores the capsule's settings and tells the base class when one really changes. Each setter
 * stores the new value before calling ShapeChanged, and setting an equal value returns early, so
 * it causes no work in the physics world.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"

void CapsuleCollider::SetCenter(Vector3 value) {
    if (value == centerValue) return;
    centerValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    // The sign is dropped before the comparison, so -0.5 on a radius of 0.5 counts as no change.
    value = std::fabs(value);
    if (value == radiusValue) return;
    radiusValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    value = std::fabs(value);
    if (value == heightValue) return;
    heightValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider::SetDirection(" + std::to_string(axis) + ") on '" + name() +
                   "' ignored: use 0 (x), 1 (y) or 2 (z)");
        return;
    }
    if (axis == directionValue) return;
    directionValue = axis;
    ShapeChanged();
}
