#pragma once
#include "platform/math/Math.h"

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast. Valid for the call that produced it: keep a Ref to the collider,
// not the pointer, past that call.
struct RaycastHit {
    Vector3 point{0.0f};    // world point on the collider's surface
    Vector3 normal{0.0f};   // unit surface normal there, facing the caster
    float distance = 0.0f;  // along the cast, from its origin (a sphere cast: how far the sphere went)
    Collider* collider = nullptr;
    int triangleIndex = -1;  // the triangle of a mesh collider, else -1

    Rigidbody* rigidbody() const;  // the body the collider belongs to, or nullptr
    Transform* transform() const;  // the body's transform, or the collider's without a body
};
