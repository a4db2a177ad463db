/*
 * Stores a box's centre and size, calling ShapeChanged only when a value really changes.
 */
#include "platform/physics/BoxCollider.h"

void BoxCollider::SetCenter(Vector3 value) {
    if (value == centerValue) return;
    centerValue = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 value) {
    // Done before the comparison, so -2 against a stored 2 is no change.
    value = glm::abs(value);
    if (value == sizeValue) return;
    sizeValue = value;
    ShapeChanged();
}
