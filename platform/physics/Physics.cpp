/*
 * Answers rays, sphere sweeps and sphere overlaps against the current physics world. A query first
 * calls PrepareQueries, then collects candidates with a coarse box or ray search, filters them
 * with Usable, and only then runs the exact test. Mesh colliders are tested through the world's
 * triangle data in mesh space; the other types go through PhysicsGeometry as world-space shapes.
 * Rays and sweeps are first cut to the scene's bounds, so an infinite maxDistance becomes a finite
 * length before any end point is computed.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

// The candidate lists are filtered here on the live state of the collider, its object's layer and
// its trigger flag, before the costlier shape tests.
bool Usable(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    if (!collider.isActiveAndEnabled() || collider.isMarkedForDestruction()) return false;
    if (!(layerMask & (1 << collider.gameObject().layer()))) return false;
    return !(collider.isTrigger() && triggers == QueryTriggerInteraction::Ignore);
}

// How far along the ray the scene reaches: rays of unlimited length are cut there, which keeps distances
// precise. Negative when the ray misses the scene's box.
float ReachInScene(PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance, float grow) {
    Bounds scene = world.sceneBounds();
    // A box of zero size at the origin is taken to mean an empty scene.
    if (scene.extents == Vector3(0.0f) && scene.center == Vector3(0.0f)) return -1.0f;
    // Room for the swept sphere's radius on both sides, plus a small margin so that a flat scene
    // still has some thickness.
    scene.Expand(2.0f * grow + 0.01f);
    // Slab test: each axis narrows the stretch of the ray that lies inside the box. From x = 0
    // along +x, a box from 4 to 10 gives enter 4 and leave 10. From x = 20 it gives -16 and -10,
    // so enter stays 0, exceeds leave, and the ray misses.
    float enter = 0.0f, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = scene.min()[axis], high = scene.max()[axis];
        // A ray parallel to this pair of faces cannot be divided by its direction; it either lies
        // between them all the way or misses.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low || origin[axis] > high) return -1.0f;
            continue;
        }
        float t0 = (low - origin[axis]) / direction[axis];
        float t1 = (high - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return -1.0f;
    }
    // Only the far end is cut. The ray still starts at its origin, so hit distances need no
    // correction.
    return leave;
}

// Boxes all eight corners after the transform. Under rotation the result can be larger than the
// original box, so it may let in extra triangles but leaves out none that the original box
// touches.
Bounds ToLocalBox(const glm::mat4& toLocal, const Bounds& box) {
    Bounds local;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose min or max per axis: corner 5 (binary 101) is max x, min
        // y, max z.
        const Vector3 p((corner & 1) ? box.max().x : box.min().x, (corner & 2) ? box.max().y : box.min().y,
                        (corner & 4) ? box.max().z : box.min().z);
        const Vector3 q(toLocal * glm::vec4(p, 1.0f));
        // The first corner starts the box; encapsulating it into a default one would pull in a
        // point that is not part of the input.
        if (corner == 0) {
            local = Bounds(q, Vector3(0.0f));
        } else {
            local.Encapsulate(q);
        }
    }
    return local;
}

std::optional<RaycastHit> RayCollider(PhysicsWorld& world, Collider& collider, Vector3 origin,
                                      Vector3 direction, float length) {
    RaycastHit hit;
    hit.collider = &collider;
    if (collider.type() == ColliderType::Mesh) {
        const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
        const glm::mat4 toLocal = glm::inverse(toWorld);
        const Vector3 from(toLocal * glm::vec4(origin, 1.0f));
        // Both end points are transformed instead of the direction, because scale changes lengths
        // in mesh space. The fraction along the segment is the same in both spaces, so 0.25 of a
        // length of 20 is a world distance of 5.
        const Vector3 to(toLocal * glm::vec4(origin + direction * length, 1.0f));
        PhysicsWorld::MeshRayHit meshHit;
        if (!world.RaycastMesh(static_cast<const MeshCollider&>(collider), from, to, meshHit))
            return std::nullopt;
        hit.distance = meshHit.fraction * length;
        hit.point = origin + direction * hit.distance;
        // Normals go through the inverse transpose, so non-uniform scale keeps them perpendicular.
        hit.normal = Math::Normalize(glm::transpose(glm::mat3(toLocal)) * meshHit.normal);
        hit.triangleIndex = meshHit.triangle;
        return hit;
    }
    const auto surface =
        PhysicsGeometry::Raycast(PhysicsGeometry::ShapeOf(collider), origin, direction, length);
    if (!surface) return std::nullopt;
    hit.distance = surface->distance;
    hit.point = surface->point;
    hit.normal = surface->normal;
    return hit;
}

// Every usable collider the ray hits, nearest first (ties: the one made first).
std::vector<RaycastHit> AllHits(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    direction = Math::Normalize(direction);
    // Written as a negated comparison so that a NaN distance is rejected too.
    if (direction == Vector3(0.0f) || !(maxDistance > 0.0f)) return hits;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQueries();
    const float length = ReachInScene(world, origin, direction, maxDistance, 0.0f);
    if (length <= 0.0f) return hits;
    // Kept between calls to reuse its memory. The next query on this thread overwrites it, so it
    // must not be handed out to callers.
    static thread_local std::vector<Collider*> candidates;
    world.CollectAlongRay(origin, origin + direction * length, candidates);
    for (Collider* collider : candidates) {
        if (!Usable(*collider, layerMask, triggers)) continue;
        // In nearest-only mode each hit shortens the ray for the remaining candidates: after a hit
        // at 5, the next collider is tested only up to 5.
        const float reach = nearestOnly && !hits.empty() ? hits.front().distance : length;
        auto hit = RayCollider(world, *collider, origin, direction, reach);
        if (!hit) continue;
        if (nearestOnly) {
            if (hits.empty()) {
                // A later hit has to be strictly nearer to replace this one, so a tie keeps the
                // earlier candidate.
                hits.push_back(*hit);
            } else if (hit->distance < hits.front().distance) {
                hits.front() = *hit;
            }
        } else {
            hits.push_back(*hit);
        }
    }
    // The sort must be stable, since equal distances are meant to stay in candidate order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The collider must be a mesh collider, as the cast is unchecked. The search runs in mesh space,
// but visit receives world-space corners, so radii and distances need no scaling. The corner array
// lives only for that one call and must not be kept.
void VisitMeshTriangles(PhysicsWorld& world, const Collider& collider, const Bounds& worldBox,
                        const std::function<void(const Vector3*)>& visit) {
    const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
    const Bounds local = ToLocalBox(glm::inverse(toWorld), worldBox);
    world.ForEachTriangle(static_cast<const MeshCollider&>(collider), local,
                          [&](const Vector3* triangle, int) {
                              const Vector3 corners[3] = {Vector3(toWorld * glm::vec4(triangle[0], 1.0f)),
                                                          Vector3(toWorld * glm::vec4(triangle[1], 1.0f)),
                                                          Vector3(toWorld * glm::vec4(triangle[2], 1.0f))};
                              visit(corners);
                          });
}

bool SphereTouches(PhysicsWorld& world, const Collider& collider, Vector3 center, float radius) {
    if (collider.type() != ColliderType::Mesh) {
        return PhysicsGeometry::SphereOverlaps(PhysicsGeometry::ShapeOf(collider), center, radius);
    }
    bool touches = false;
    VisitMeshTriangles(world, collider, Bounds(center, Vector3(2.0f * radius)), [&](const Vector3* triangle) {
        // The visit cannot be stopped early, so once a triangle touches, the remaining ones skip
        // the exact test.
        touches = touches || PhysicsGeometry::SphereOverlapsTriangle(triangle, center, radius);
    });
    return touches;
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(Vector3 value) {
    PhysicsWorld::Get().SetGravity(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // On a miss, hit is left as the caller passed it.
    const std::vector<RaycastHit> hits = AllHits(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return AllHits(origin, direction, maxDistance, layerMask, triggers, false);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    const std::vector<RaycastHit> hits = AllHits(origin, direction, maxDistance, layerMask, triggers, false);
    // The whole list is sorted before it is cut, so the nearest hits survive: with 5 hits and room
    // for 3, the nearest 3 are copied and 3 is returned. Entries past the count are not written.
    const std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    // Normalized so that distances along it are world units; the sign of the radius is ignored.
    direction = Math::Normalize(direction);
    radius = std::fabs(radius);
    if (direction == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQueries();
    const float length = ReachInScene(world, origin, direction, maxDistance, radius);
    if (length <= 0.0f) return false;
    // One box around the sphere at both ends of the sweep. From the origin along +x with radius
    // 0.5 and length 10 it spans -0.5 to 10.5 in x and -0.5 to 0.5 in y and z. A diagonal sweep
    // gets a much looser box, and the exact tests below sort that out.
    Bounds swept(origin, Vector3(2.0f * radius));
    swept.Encapsulate(Bounds(origin + direction * length, Vector3(2.0f * radius)));
    static thread_local std::vector<Collider*> candidates;
    world.CollectInBox(swept, candidates);

    std::optional<RaycastHit> best;
    for (Collider* collider : candidates) {
        if (!Usable(*collider, layerMask, triggers)) continue;
        // Later colliders only need testing up to the best distance so far.
        const float reach = best ? best->distance : length;
        RaycastHit found;
        found.collider = collider;
        if (collider->type() == ColliderType::Mesh) {
            bool startsInside = false;
            std::optional<SurfaceHit> nearest;
            VisitMeshTriangles(world, *collider, swept, [&](const Vector3* triangle) {
                // One triangle overlapping the start rules out the whole mesh, even if another
                // triangle lies further along the path. The swept box includes the starting
                // sphere, so such a triangle is among those visited, though perhaps after others
                // have already given a hit.
                if (startsInside) return;
                if (PhysicsGeometry::SphereOverlapsTriangle(triangle, origin, radius)) {
                    startsInside = true;
                    return;
                }
                auto surface =
                    PhysicsGeometry::SphereCastTriangle(triangle, origin, radius, direction, reach);
                // Triangles arrive in no order of distance, so each hit is compared with the
                // nearest one so far.
                if (surface && (!nearest || surface->distance < nearest->distance)) nearest = surface;
            });
            if (startsInside || !nearest) continue;
            found.distance = nearest->distance;
            found.point = nearest->point;
            found.normal = nearest->normal;
        } else {
            const WorldShape shape = PhysicsGeometry::ShapeOf(*collider);
            // Has to come before the cast: a shape overlapped at the start is passed over and does
            // not block what lies behind it.
            if (PhysicsGeometry::SphereOverlaps(shape, origin, radius)) continue;
            auto surface = PhysicsGeometry::SphereCast(shape, origin, radius, direction, reach);
            if (!surface) continue;
            found.distance = surface->distance;
            found.point = surface->point;
            found.normal = surface->normal;
        }
        if (!best || found.distance < best->distance) best = found;
    }
    if (!best) return false;
    // Written only on success, so a failed cast leaves the caller's hit unchanged.
    hit = *best;
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // A separate list from candidates, whose storage is reused by the next call.
    std::vector<Collider*> result;
    radius = std::fabs(radius);
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareQueries();
    static thread_local std::vector<Collider*> candidates;
    // The box reaches past the sphere at its corners, so a collider found here may still fail
    // SphereTouches.
    world.CollectInBox(Bounds(center, Vector3(2.0f * radius)), candidates);
    for (Collider* collider : candidates) {
        if (Usable(*collider, layerMask, triggers) && SphereTouches(world, *collider, center, radius)) {
            result.push_back(collider);
        }
    }
    return result;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    const std::vector<Collider*> found = OverlapSphere(center, radius, layerMask, triggers);
    // The surplus is dropped in list order, not by distance: the colliders kept are the first
    // found, not the closest to the center.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool Physics::ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA,
                                 const Collider& b, Vector3 positionB, Quaternion rotationB,
                                 Vector3& direction, float& distance) {
    return PhysicsWorld::Get().ComputePenetration(a, positionA, rotationA, b, positionB, rotationB, direction,
                                                  distance);
}

void Physics::SyncTransforms() {
    // The same update that the queries here start with; when nothing has moved since, calling it
    // before them gains nothing.
    PhysicsWorld::Get().PrepareQueries();
}
