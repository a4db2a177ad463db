/*
 * Ties a collider to the physics world: enabling registers it, disabling or destroying removes it,
 * and a set proxy marks the time between. Shape changes are passed on only during that time;
 * otherwise the stored settings are simply there when the collider is next added.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
std::uint64_t lastColliderOrder = 0;
}

Collider::Collider() : order(++lastColliderOrder) {}

Collider::~Collider() {
    // Normally OnDisable has unregistered it already; this covers a world torn down around it.
    if (proxy) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
    }
}

void Collider::SetIsTrigger(bool value) {
    if (trigger == value) return;
    if (proxy) {
        PhysicsWorld& world = PhysicsWorld::Get();
        if (!world.AcceptsChange("SetIsTrigger", name())) return;
        // Removed under the old flag and added under the new one, so the flag never changes while
        // the collider is registered.
        world.RemoveCollider(*this);
        trigger = value;
        world.AddCollider(*this);
        return;
    }
    trigger = value;
}

Rigidbody* Collider::attachedRigidbody() const {
    return proxy ? PhysicsWorld::Get().AttachedBody(*this) : nullptr;
}

Bounds Collider::bounds() const {
    return PhysicsGeometry::WorldBounds(*this);
}

void Collider::ShapeChanged() {
    if (proxy) PhysicsWorld::Get().ColliderChanged(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}
