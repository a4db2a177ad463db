/*
 * Converts between local and world space by recursing up the parent chain; nothing is cached, so a
 * deep hierarchy costs more per call. World setters turn their value into the parent's space and
 * store just the local part, so later moves of the parent carry the child along. Setters raise one
 * counter shared by all transforms. Reparenting is handed to World, which owns the rules for
 * scenes and activation.
 */
#include "platform/engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/World.h"

namespace {

// Lengths up to 1e-6 (squared 1e-12) count as no rotation and give identity, which avoids dividing
// by zero; NaN fails the comparison and gives identity too.
Quaternion SafeNormalize(Quaternion q) {
    const float lengthSquared = Math::Dot(q, q);
    return lengthSquared > 1e-12f ? Math::Normalize(q) : Math::identity;
}

// Division by a zero scale axis gives 0 there instead of infinities: the point collapses onto the plane.
Vector3 DivideScale(Vector3 v, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0.0f ? v[axis] / scale[axis] : 0.0f;
    return v;
}

}  // namespace

void Transform::SetLocalRotation(Quaternion value) {
    localRot = SafeNormalize(value);
    ++changes;
}

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vector3 value) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(value) : value;
    ++changes;
}

Quaternion Transform::rotation() const {
    return parentTransform ? SafeNormalize(parentTransform->rotation() * localRot) : localRot;
}

void Transform::SetRotation(Quaternion value) {
    value = SafeNormalize(value);
    // World rotation is parent * local, so local is inverse(parent) * world; normalizing again
    // keeps rounding from building up.
    localRot = parentTransform ? SafeNormalize(Math::Inverse(parentTransform->rotation()) * value) : value;
    ++changes;
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    return parentTransform ? parentTransform->lossyScale() * localScl : localScl;
}

Vector3 Transform::eulerAngles() const {
    return Math::EulerAngles(rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Math::Euler(degrees));
}

Vector3 Transform::localEulerAngles() const {
    return Math::EulerAngles(localRot);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRot = Math::Euler(degrees);
    ++changes;
}

Vector3 Transform::forward() const {
    return rotation() * Math::forward;
}

Vector3 Transform::right() const {
    return rotation() * Math::right;
}

Vector3 Transform::up() const {
    return rotation() * Math::up;
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // Points closer than 1e-6 units give no usable direction, so the rotation stays as it is.
    if (Math::SqrMagnitude(direction) < 1e-12f) return;
    SetRotation(Math::LookRotation(direction, worldUp));
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) *
                      glm::scale(glm::mat4(1.0f), localScl);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale first, then rotation, then offset: with localPos x 1, scale 2 and no rotation, x 3
    // becomes 1 + 2 * 3 = 7.
    const Vector3 inParent = localPos + localRot * (localScl * localPoint);
    return parentTransform ? parentTransform->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent =
        parentTransform ? parentTransform->InverseTransformPoint(worldPoint) : worldPoint;
    // The recursion has already undone the outer levels, so this undoes the last one in reverse
    // order: (7 - 1) / 2 = 3.
    return DivideScale(Math::Inverse(localRot) * (inParent - localPos), localScl);
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Math::Inverse(rotation()) * worldDirection;
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parentTransform) top = top->parentTransform;
    return *top;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    World::Get().SetParent(*this, parent, keepWorld);
    // World writes the local fields directly, without the setters, so the change is counted here.
    ++changes;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == &ancestor) return true;
    }
    return false;
}
