#pragma once
// Exact shape tests in world space for the queries: rays, swept spheres and sphere overlaps against
// boxes, spheres, capsules and triangles. No physics engine types here: PhysicsWorld finds the candidates
// and walks the triangles of mesh colliders, these functions decide the hits.
#include <optional>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"

// Where a collider's physics shape sits: a primitive at its transformed centre, a mesh at its object.
struct ShapePose {
    Vector3 position{0.0f};
    Quaternion rotation = Math::identity;
    Vector3 scale{1.0f};  // the transform's lossy scale
};

// A primitive collider as it stands in the world, scale applied.
struct WorldShape {
    ColliderType type = ColliderType::Box;
    Vector3 center{0.0f};
    Quaternion rotation = Math::identity;
    Vector3 halfExtents{0.0f};       // box
    float radius = 0.0f;             // sphere, capsule
    float halfSegment = 0.0f;        // capsule: half the distance between the centres of its caps
    Vector3 axis{0.0f, 1.0f, 0.0f};  // capsule: unit world direction of the segment
};

struct SurfaceHit {
    float distance = 0.0f;  // along the cast
    Vector3 point{0.0f};    // on the surface that was hit
    Vector3 normal{0.0f};   // unit, out of that surface
};

namespace PhysicsGeometry {

ShapePose PoseOf(const Collider& collider);
// Only for box, sphere and capsule colliders.
WorldShape ShapeOf(const Collider& collider);
Bounds WorldBounds(const Collider& collider);

// Size of the primitive in the shape's own frame, scale applied (what the physics shape is built from).
Vector3 BoxHalfExtents(const Collider& box, Vector3 scale);
float SphereRadius(const Collider& sphere, Vector3 scale);
// Capsule radius and half segment length, scale applied.
void CapsuleSize(const Collider& capsule, Vector3 scale, float& radius, float& halfSegment);

// Rays have a unit direction. A ray that starts inside (or on) the shape does not hit it.
std::optional<SurfaceHit> Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                  float maxDistance);
// The front side of a triangle only (clockwise seen from the front).
std::optional<SurfaceHit> RaycastTriangle(const Vector3* triangle, Vector3 origin, Vector3 direction,
                                          float maxDistance);

// A sphere of radius swept from origin; the caller leaves out shapes it overlaps at the start.
std::optional<SurfaceHit> SphereCast(const WorldShape& shape, Vector3 origin, float radius, Vector3 direction,
                                     float maxDistance);
// Triangles whose front faces away from the sweep are not hit.
std::optional<SurfaceHit> SphereCastTriangle(const Vector3* triangle, Vector3 origin, float radius,
                                             Vector3 direction, float maxDistance);

// Touching counts as overlapping.
bool SphereOverlaps(const WorldShape& shape, Vector3 center, float radius);
bool SphereOverlapsTriangle(const Vector3* triangle, Vector3 center, float radius);

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

}  // namespace PhysicsGeometry
