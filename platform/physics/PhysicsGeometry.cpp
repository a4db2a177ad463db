/*
 * Answers where rays, swept spheres and resting spheres meet colliders, using plain vector math.
 * ShapeOf first bakes a collider's pose and scale into a WorldShape, and the cast and overlap
 * functions then work from that record alone. A sphere sweep becomes a ray: the target is grown by
 * the sphere's radius, the sphere's centre is cast as a ray, and the hit point is pulled back by
 * that radius. Boxes are solved in their own frame and the result is turned back to world space. A
 * mesh gets no hit or overlap from the WorldShape functions; its triangles go one by one through
 * the triangle functions. Nothing is kept between calls.
 */
#include "platform/physics/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace PhysicsGeometry {

namespace {

// One cutoff for several quantities. Compared with a squared length, it makes segments up to about
// 0.0001 long count as points.
constexpr float kParallel = 1e-8f;

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// The centre in the collider's local space, before any transform. The casts are unchecked, so
// type() must match the object's real class.
Vector3 CenterOf(const Collider& collider) {
    switch (collider.type()) {
        case ColliderType::Box:
            return static_cast<const BoxCollider&>(collider).center();
        case ColliderType::Sphere:
            return static_cast<const SphereCollider&>(collider).center();
        case ColliderType::Capsule:
            return static_cast<const CapsuleCollider&>(collider).center();
        case ColliderType::Mesh:
            break;
    }
    return Vector3(0.0f);
}

// Slab test of a ray against an axis-aligned box around the origin of its frame. Returns the entry
// distance and the entry face's normal; nothing when the origin is inside or the ray misses.
std::optional<SurfaceHit> RayLocalBox(Vector3 origin, Vector3 direction, Vector3 half, float maxDistance) {
    // A start on a face counts as inside, hence the <=. Past this test the origin is outside on at
    // least one axis.
    if (std::fabs(origin.x) <= half.x && std::fabs(origin.y) <= half.y && std::fabs(origin.z) <= half.z) {
        return std::nullopt;
    }
    // The ray's stretch inside all slabs seen so far, clipped to the ray's length from the outset.
    // With half 1, origin x = -3 and direction +x, the x slab gives t0 = 2 and t1 = 4, so the hit
    // is at 2. With maxDistance 1.5, enter (2) exceeds leave (1.5) and the ray misses.
    float enter = 0.0f, leave = maxDistance;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by such a component would blow up. The ray keeps its coordinate on this axis,
        // so it is either outside the slab for good or not limited by it.
        if (std::fabs(direction[axis]) < kParallel) {
            if (std::fabs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the positive face first; the swap keeps t0 as the entry.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (enterAxis < 0) return std::nullopt;
    SurfaceHit hit;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    // The entry face looks against the travel on the axis entered last; the other two components
    // stay zero.
    hit.normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return hit;
}

// Solves t² + 2bt + c = 0, whose leading factor is 1 only because the direction is a unit vector.
// For radius 1 at the origin and a ray from (-3,0,0) along +x: c = 8, b = -3, the discriminant is
// 1 and t = 3 - 1 = 2.
std::optional<SurfaceHit> RaySphere(Vector3 center, float radius, Vector3 origin, Vector3 direction,
                                    float maxDistance) {
    const Vector3 m = origin - center;
    const float c = glm::dot(m, m) - radius * radius;
    if (c <= 0.0f) return std::nullopt;
    const float b = glm::dot(m, direction);
    // The origin is outside here, so moving away from the centre puts both roots behind it.
    if (b > 0.0f) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // Rounding can push the root of a near-touching start slightly below zero.
    const float t = std::max(0.0f, -b - std::sqrt(discriminant));
    if (t > maxDistance) return std::nullopt;
    SurfaceHit hit;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = Math::Normalize(hit.point - center);
    return hit;
}

// The capsule is the union of an open cylinder and a full sphere at each end, and the nearest hit
// of the three wins. The cylinder needs no flat caps, since its ends lie inside the spheres.
std::optional<SurfaceHit> RayCapsule(Vector3 a, Vector3 b, float radius, Vector3 origin, Vector3 direction,
                                     float maxDistance) {
    const Vector3 closest = ClosestPointOnSegment(origin, a, b);
    // Tested against the whole capsule first. A start in the middle of the side can be outside
    // both end spheres, and would otherwise hit one of them from within the capsule.
    if (Math::SqrMagnitude(origin - closest) <= radius * radius) return std::nullopt;
    std::optional<SurfaceHit> best;
    auto keep = [&](const std::optional<SurfaceHit>& candidate) {
        if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
    };
    // The side: an infinite cylinder about the segment, kept between its ends.
    const Vector3 ba = b - a;
    const float baba = glm::dot(ba, ba);
    // A segment with no length has no side and would divide by zero below; the two end spheres
    // then do the work alone.
    if (baba > kParallel) {
        const Vector3 oa = origin - a;
        const float bard = glm::dot(ba, direction);
        const float baoa = glm::dot(ba, oa);
        // Coefficients of qa t² + 2 qb t + qc, multiplied through by baba to avoid dividing by the
        // segment length. Segment (0,-1,0) to (0,1,0), radius 1, ray from (-3,0,0) along +x: qa =
        // 4, qb = -12, qc = 32, h = 16, so t = (12 - 4) / 4 = 2. qa nears zero when the ray runs
        // along the segment, where only the ends can be entered.
        const float qa = baba - bard * bard;
        const float qb = baba * glm::dot(oa, direction) - baoa * bard;
        const float qc = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (qa > kParallel && h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // Position of the hit along the segment, scaled so that 0 is a and baba is b; y / baba
            // is therefore the fraction used for the normal.
            const float y = baoa + t * bard;
            if (t >= 0.0f && t <= maxDistance && y > 0.0f && y < baba) {
                SurfaceHit hit;
                hit.distance = t;
                hit.point = origin + direction * t;
                hit.normal = Math::Normalize(hit.point - (a + ba * (y / baba)));
                keep(hit);
            }
        }
    }
    keep(RaySphere(a, radius, origin, direction, maxDistance));
    keep(RaySphere(b, radius, origin, direction, maxDistance));
    return best;
}

// A ray against a box rounded by radius (the box swept by a sphere): the union of the box grown along
// each axis alone and a capsule on each of its twelve edges. Works in the box's frame.
std::optional<SurfaceHit> RayRoundedBox(Vector3 origin, Vector3 direction, Vector3 half, float radius,
                                        float maxDistance) {
    std::optional<SurfaceHit> best;
    auto keep = [&](const std::optional<SurfaceHit>& candidate) {
        if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
    };
    // Each pass supplies one pair of flat faces moved out by radius. Growing all axes at once
    // would leave square corners. A start inside one piece silences that piece only, so the result
    // relies on a start outside the whole rounded box.
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 grown = half;
        grown[axis] += radius;
        keep(RayLocalBox(origin, direction, grown, maxDistance));
    }
    for (int axis = 0; axis < 3; ++axis) {
        // u and v are the axes across the edge, and the two bits of corner pick their signs. For
        // axis 1, u = 2 and v = 0, so corner 1 is the edge along y at x = -half.x, z = +half.z.
        // The capsules' end spheres also round the box's corners.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 a(0.0f);
            a[u] = (corner & 1) ? half[u] : -half[u];
            a[v] = (corner & 2) ? half[v] : -half[v];
            Vector3 b = a;
            a[axis] = -half[axis];
            b[axis] = half[axis];
            keep(RayCapsule(a, b, radius, origin, direction, maxDistance));
        }
    }
    return best;
}

// Only translation and rotation are undone. Scale is already in the extents, so lengths agree in
// both frames and maxDistance and hit.distance need no conversion. Directions must be rotated
// only, without this subtraction.
Vector3 ToLocal(const WorldShape& shape, Vector3 point) {
    return Math::Inverse(shape.rotation) * (point - shape.center);
}

std::optional<SurfaceHit> ToWorld(const WorldShape& shape, std::optional<SurfaceHit> local) {
    if (!local) return local;
    local->point = shape.center + shape.rotation * local->point;
    local->normal = shape.rotation * local->normal;
    return local;
}

void CapsuleEnds(const WorldShape& shape, Vector3& a, Vector3& b) {
    a = shape.center - shape.axis * shape.halfSegment;
    b = shape.center + shape.axis * shape.halfSegment;
}

}  // namespace

ShapePose PoseOf(const Collider& collider) {
    const Transform& transform = collider.transform();
    ShapePose pose;
    pose.rotation = transform.rotation();
    pose.scale = transform.lossyScale();
    pose.position = collider.type() == ColliderType::Mesh ? transform.position()
                                                          : transform.TransformPoint(CenterOf(collider));
    return pose;
}

// The absolute value keeps extents positive under mirroring: size (1,2,1) with scale (-2,1,1)
// gives (1,1,0.5).
Vector3 BoxHalfExtents(const Collider& box, Vector3 scale) {
    return glm::abs(static_cast<const BoxCollider&>(box).size() * scale) * 0.5f;
}

// A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 with scale
// (1,-3,2) gives 1.5.
float SphereRadius(const Collider& sphere, Vector3 scale) {
    const float largest = std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    return static_cast<const SphereCollider&>(sphere).radius() * largest;
}

// The radius follows the larger scale across the capsule, the height the scale along it. Height
// includes both caps, so the radius comes off each half. Direction 1, radius 0.5, height 2, scale
// (1,2,3): radius 1.5, scaled height 4, half segment 0.5. A capsule too short for its caps clamps
// to 0 and acts as a sphere.
void CapsuleSize(const Collider& collider, Vector3 scale, float& radius, float& halfSegment) {
    const auto& capsule = static_cast<const CapsuleCollider&>(collider);
    const int axis = capsule.direction();
    radius = capsule.radius() * MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float height = capsule.height() * std::fabs(scale[axis]);
    halfSegment = std::max(0.0f, height * 0.5f - radius);
}

WorldShape ShapeOf(const Collider& collider) {
    const ShapePose pose = PoseOf(collider);
    WorldShape shape;
    shape.type = collider.type();
    shape.center = pose.position;
    shape.rotation = pose.rotation;
    switch (collider.type()) {
        case ColliderType::Box:
            shape.halfExtents = BoxHalfExtents(collider, pose.scale);
            break;
        case ColliderType::Sphere:
            shape.radius = SphereRadius(collider, pose.scale);
            break;
        case ColliderType::Capsule: {
            CapsuleSize(collider, pose.scale, shape.radius, shape.halfSegment);
            Vector3 local(0.0f);
            // Must stay a unit vector: CapsuleEnds and WorldBounds multiply it by halfSegment to
            // get lengths.
            local[static_cast<const CapsuleCollider&>(collider).direction()] = 1.0f;
            shape.axis = pose.rotation * local;
            break;
        }
        case ColliderType::Mesh:
            break;
    }
    return shape;
}

Bounds WorldBounds(const Collider& collider) {
    if (collider.type() == ColliderType::Mesh) {
        const auto& mesh = static_cast<const MeshCollider&>(collider).sharedMesh();
        const Vector3 origin = collider.transform().position();
        if (!mesh || mesh->vertexCount() == 0) return Bounds(origin, Vector3(0.0f));
        const glm::mat4 toWorld = collider.transform().localToWorldMatrix();
        const Bounds local = mesh->bounds();
        // Starts from a real corner, the all-minimum one, so the box does not take in an unrelated
        // point; the loop therefore begins at 1. Corner 5 (binary 101) is max x, min y, max z. The
        // result encloses the turned local box, so it can be looser than the mesh itself.
        Bounds result(Vector3(toWorld * glm::vec4(local.min(), 1.0f)), Vector3(0.0f));
        for (int corner = 1; corner < 8; ++corner) {
            const Vector3 p((corner & 1) ? local.max().x : local.min().x,
                            (corner & 2) ? local.max().y : local.min().y,
                            (corner & 4) ? local.max().z : local.min().z);
            result.Encapsulate(Vector3(toWorld * glm::vec4(p, 1.0f)));
        }
        return result;
    }
    const WorldShape shape = ShapeOf(collider);
    switch (shape.type) {
        case ColliderType::Box: {
            const glm::mat3 rotation = glm::mat3_cast(shape.rotation);
            // Half the world size per axis: the absolute shares of the three box axes added up. A
            // box of half extents 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along
            // x. Bounds takes the full size, hence the doubling.
            Vector3 reach(0.0f);
            for (int column = 0; column < 3; ++column)
                reach += glm::abs(rotation[column]) * shape.halfExtents[column];
            return Bounds(shape.center, reach * 2.0f);
        }
        case ColliderType::Sphere:
            return Bounds(shape.center, Vector3(shape.radius * 2.0f));
        case ColliderType::Capsule: {
            const Vector3 reach = glm::abs(shape.axis) * shape.halfSegment + Vector3(shape.radius);
            return Bounds(shape.center, reach * 2.0f);
        }
        case ColliderType::Mesh:
            break;
    }
    return Bounds(shape.center, Vector3(0.0f));
}

std::optional<SurfaceHit> Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                  float maxDistance) {
    switch (shape.type) {
        case ColliderType::Box:
            return ToWorld(shape,
                           RayLocalBox(ToLocal(shape, origin), Math::Inverse(shape.rotation) * direction,
                                       shape.halfExtents, maxDistance));
        case ColliderType::Sphere:
            return RaySphere(shape.center, shape.radius, origin, direction, maxDistance);
        case ColliderType::Capsule: {
            Vector3 a, b;
            CapsuleEnds(shape, a, b);
            return RayCapsule(a, b, shape.radius, origin, direction, maxDistance);
        }
        case ColliderType::Mesh:
            break;
    }
    return std::nullopt;
}

std::optional<SurfaceHit> RaycastTriangle(const Vector3* triangle, Vector3 origin, Vector3 direction,
                                          float maxDistance) {
    const Vector3 ab = triangle[1] - triangle[0];
    const Vector3 ac = triangle[2] - triangle[0];
    const Vector3 normal = glm::cross(ab, ac);
    // The normal is not normalised; its length is twice the triangle's area. A triangle without
    // area thus gives 0 and is turned away here as well.
    const float facing = -glm::dot(direction, normal);
    if (facing <= kParallel) return std::nullopt;  // from behind, or along the plane
    // Moller-Trumbore.
    const Vector3 p = glm::cross(direction, ac);
    // Mathematically the same value as facing, so the test above also guards the division.
    const float determinant = glm::dot(ab, p);
    const float inverse = 1.0f / determinant;
    const Vector3 s = origin - triangle[0];
    const float u = glm::dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const Vector3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) * inverse;
    // u and v are the weights of the second and third corners, and the first has the rest. Points
    // exactly on an edge count as hits, so a ray along a seam is not lost between neighbours.
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float t = glm::dot(ac, q) * inverse;
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    SurfaceHit hit;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = Math::Normalize(normal);
    return hit;
}

std::optional<SurfaceHit> SphereCast(const WorldShape& shape, Vector3 origin, float radius, Vector3 direction,
                                     float maxDistance) {
    std::optional<SurfaceHit> hit;
    switch (shape.type) {
        case ColliderType::Box:
            hit = ToWorld(shape,
                          RayRoundedBox(ToLocal(shape, origin), Math::Inverse(shape.rotation) * direction,
                                        shape.halfExtents, radius, maxDistance));
            break;
        case ColliderType::Sphere:
            // Radius 1 at the origin, swept radius 0.5 from (-3,0,0) along +x: the ray meets the
            // 1.5 sphere at distance 1.5, and the point moves from (-1.5,0,0) to (-1,0,0). The
            // distance remains what the sphere's centre travelled.
            hit = RaySphere(shape.center, shape.radius + radius, origin, direction, maxDistance);
            break;
        case ColliderType::Capsule: {
            Vector3 a, b;
            CapsuleEnds(shape, a, b);
            hit = RayCapsule(a, b, shape.radius + radius, origin, direction, maxDistance);
            break;
        }
        case ColliderType::Mesh:
            break;
    }
    // The ray hit the grown shape at the sphere's centre; the contact lies a radius further in.
    if (hit) hit->point -= hit->normal * radius;
    return hit;
}

std::optional<SurfaceHit> SphereCastTriangle(const Vector3* triangle, Vector3 origin, float radius,
                                             Vector3 direction, float maxDistance) {
    const Vector3 normal = Math::Normalize(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    // Must come before the edges: capsules have no front or back, so a triangle facing away would
    // be hit through them.
    if (glm::dot(direction, normal) >= 0.0f || normal == Vector3(0.0f)) return std::nullopt;
    std::optional<SurfaceHit> best;
    // The face: the triangle lifted by the radius towards its front.
    const Vector3 lifted[3] = {triangle[0] + normal * radius, triangle[1] + normal * radius,
                               triangle[2] + normal * radius};
    if (auto face = RaycastTriangle(lifted, origin, direction, maxDistance)) {
        face->point -= normal * radius;
        best = face;
    }
    // The edges and corners: capsules around the edges.
    for (int edge = 0; edge < 3; ++edge) {
        // The modulo closes the loop: edge 2 runs from the third corner back to the first.
        const Vector3 a = triangle[edge], b = triangle[(edge + 1) % 3];
        auto side = RayCapsule(a, b, radius, origin, direction, maxDistance);
        if (side && (!best || side->distance < best->distance)) {
            // Both candidates are compared by distance, which this shift leaves alone, so pulling
            // the point back only for a new best is enough.
            side->point -= side->normal * radius;
            best = side;
        }
    }
    return best;
}

bool SphereOverlaps(const WorldShape& shape, Vector3 center, float radius) {
    switch (shape.type) {
        case ColliderType::Box: {
            const Vector3 local = ToLocal(shape, center);
            // A centre inside the box clamps to itself, giving distance 0 and so an overlap. With
            // half extents 1, local (2,0,0) clamps to (1,0,0), and radius 1 just touches.
            const Vector3 closest = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
            return Math::SqrMagnitude(local - closest) <= radius * radius;
        }
        case ColliderType::Sphere: {
            const float reach = shape.radius + radius;
            return Math::SqrMagnitude(center - shape.center) <= reach * reach;
        }
        case ColliderType::Capsule: {
            Vector3 a, b;
            CapsuleEnds(shape, a, b);
            const float reach = shape.radius + radius;
            return Math::SqrMagnitude(center - ClosestPointOnSegment(center, a, b)) <= reach * reach;
        }
        case ColliderType::Mesh:
            break;
    }
    return false;
}

// Unlike the casts, this ignores which way the triangle faces.
bool SphereOverlapsTriangle(const Vector3* triangle, Vector3 center, float radius) {
    const Vector3 closest = ClosestPointOnTriangle(center, triangle[0], triangle[1], triangle[2]);
    return Math::SqrMagnitude(center - closest) <= radius * radius;
}

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length = glm::dot(ab, ab);
    // length holds the squared length; this guards the division, and a stands for the whole
    // segment.
    if (length <= kParallel) return a;
    return a + ab * Math::Clamp01(glm::dot(point - a, ab) / length);
}

// Ericson, Real-Time Collision Detection, 5.1.5: by the Voronoi region of the point.
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // Corners and edges are ruled out one at a time, and the later formulas count on the earlier
    // returns. Reaching the end means the point projects inside the face.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, vb and va are unscaled weights of the corners c, b and a. One at or below zero puts the
    // point's projection on or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    // The two differences are the point's projections along bc, measured from b and back from c,
    // so their ratio is the fraction of the way from b to c.
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Dividing by the sum makes the weights add up to 1. For a = (0,0,0), b = (4,0,0), c = (0,4,0)
    // and p = (1,1,5): va = 128, vb = 64, vc = 64, so b and c weigh 0.25 each and the result is
    // (1,1,0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace PhysicsGeometry
