#include "game/framework/util/VelocityLimitor.h"

#include "platform/physics/Rigidbody.h"

void VelocityLimitor::Awake() {
    body = GetComponent<Rigidbody>();
}

void VelocityLimitor::FixedUpdate() {
    if (!isLimitorActive) return;
    Rigidbody* rigidbody = body.Get();
    if (!rigidbody) return;
    const Vector3 velocity = rigidbody->velocity();
    if (Math::Magnitude(velocity) < speedLimit) return;
    // Normalize gives zero for a velocity too small to have a direction.
    rigidbody->SetVelocity(Math::Normalize(velocity) * speedLimit);
}
