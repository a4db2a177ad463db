/*
 * Holds a body's settings and passes them on to PhysicsWorld while proxy is set. The setters for
 * mass, gravity, drag and constraints store the value here first, then have the world apply it.
 * Velocities live in the world while registered and in the stored fields otherwise. MovePosition
 * and MoveRotation only leave a target and a flag behind.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"

// Find rather than Get: the world may already be gone when the body is destroyed.
Rigidbody::~Rigidbody() {
    if (proxy) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::SetMass(float value) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused
    // along with zero and negatives.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Rigidbody::SetMass(" + std::to_string(value) + ") on '" + name() +
                   "' ignored: the mass must be above 0");
        return;
    }
    if (value == massValue) return;
    massValue = value;
    if (proxy) PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    if (value == gravity) return;
    gravity = value;
    if (proxy) PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (value == kinematic) return;
    // Asked before kinematic changes, so a refused switch leaves the field and the world in
    // agreement.
    if (proxy && !PhysicsWorld::Get().AcceptsChange("SetIsKinematic", name())) return;
    kinematic = value;
    if (proxy) PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody::SetDrag(float value) {
    // Negative drag becomes 0. The argument order matters for NaN: the comparison fails and
    // std::max returns its first argument, 0.
    value = std::max(0.0f, value);
    if (value == linearDrag) return;
    linearDrag = value;
    if (proxy) PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody::SetAngularDrag(float value) {
    value = std::max(0.0f, value);
    if (value == rotationDrag) return;
    rotationDrag = value;
    if (proxy) PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    if (value == constraintSet) return;
    constraintSet = value;
    if (proxy) PhysicsWorld::Get().ApplyBodySettings(*this);
}

Vector3 Rigidbody::velocity() const {
    return proxy ? PhysicsWorld::Get().Velocity(*this) : storedVelocity;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (proxy) {
        PhysicsWorld::Get().SetVelocity(*this, value);
    } else {
        storedVelocity = value;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy ? PhysicsWorld::Get().AngularVelocity(*this) : storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (proxy) {
        PhysicsWorld::Get().SetAngularVelocity(*this, value);
    } else {
        storedAngularVelocity = value;
    }
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(Vector3 value) {
    transform().SetPosition(value);
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetRotation(Quaternion value) {
    transform().SetRotation(value);
}

void Rigidbody::MovePosition(Vector3 position) {
    moveTarget = position;
    movePending = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    // Only the direction of the quaternion carries the rotation, so a target of any nonzero length
    // is brought to unit length here.
    rotateTarget = Math::Normalize(rotation);
    rotatePending = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Without a proxy the force is dropped, not stored for the time the body enters the world.
    if (proxy && !kinematic) PhysicsWorld::Get().AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (proxy && !kinematic) PhysicsWorld::Get().AddTorque(*this, torque, mode);
}

bool Rigidbody::IsSleeping() const {
    return proxy && PhysicsWorld::Get().IsSleeping(*this);
}

void Rigidbody::Sleep() {
    if (proxy) PhysicsWorld::Get().Sleep(*this);
}

void Rigidbody::WakeUp() {
    if (proxy) PhysicsWorld::Get().WakeUp(*this);
}
