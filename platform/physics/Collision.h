#pragma once
#include <vector>

#include "platform/math/Math.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};      // world point between the two surfaces
    Vector3 normal{0.0f};     // unit, from the other collider towards thisCollider
    float separation = 0.0f;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What an OnCollisionEnter/Stay/Exit receiver learns about the other side. Lent for the call only:
// the engine reuses it, so copy what you need and keep Refs, never the pointers.
class Collision {
public:
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the other collider's body, or nullptr
    Vector3 relativeVelocity{0.0f};      // the other side's velocity minus this side's
    Vector3 impulse{0.0f};               // total impulse the solver applied on this side in the step
    std::vector<ContactPoint> contacts;  // empty in OnCollisionExit

    GameObject& gameObject() const;  // the other collider's object
    Transform& transform() const;    // the other body's transform, or the other collider's
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};
