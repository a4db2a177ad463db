#pragma once
#include <span>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore = 1, Collide = 2 };

// Scene queries and world settings of the current Engine's physics. Every query first brings the world
// up to date with transforms moved and meshes changed since the last step, and never reports colliders
// that are disabled, on inactive objects or marked for destruction. Distances are in world units; a
// direction need not be unit length (a zero one finds nothing). Main thread only, never inside the step.
class Physics {
public:
    Physics() = delete;

    static constexpr int AllLayers = -1;

    static Vector3 gravity();
    static void SetGravity(Vector3 value);  // default (0, -9.81, 0)
    // Colliders on the two layers pass through each other and raise no callbacks.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest hit along the ray. Shapes the ray starts inside, and back faces of mesh triangles, are
    // not hit.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Math::Infinity,
                        int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Math::Infinity, int layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Every collider the ray hits, once each at its nearest hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Math::Infinity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The same into the caller's buffer: the nearest results.size() hits, nearest first; returns the count.
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Math::Infinity, int layerMask = AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // The nearest collider a sphere meets when swept along the direction. Colliders the sphere overlaps
    // where it starts are not reported at all.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Math::Infinity, int layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // The colliders touching or inside the sphere, in the order they were created (stable between calls).
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The same into the caller's buffer (the first results.size() of them); returns the count.
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // With collider a's transform at (positionA, rotationA) and b's at (positionB, rotationB): true when
    // they overlap, with the direction to move a by distance to part them. Both must be enabled; two mesh
    // colliders never report an overlap.
    static bool ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA,
                                   const Collider& b, Vector3 positionB, Quaternion rotationB,
                                   Vector3& direction, float& distance);

    // Pushes moved transforms and changed meshes to the physics world now (queries do it themselves).
    static void SyncTransforms();
};
