/*
 * Changes the sphere's centre and radius, calling ShapeChanged() only when the stored value really
 * differs.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

void SphereCollider::SetCenter(Vector3 value) {
    if (value == centerValue) return;
    centerValue = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    value = std::fabs(value);
    if (value == radiusValue) return;
    radiusValue = value;
    ShapeChanged();
}
