/*
 * Turns the solid colliders in a surface's volume into world-space triangles, has NavMeshBuilder
 * make tiles of them and hands the tiles to NavigationWorld. GatherInput fills the build input
 * through TriangleSoup, and UseTiles passes on a finished build. A build is either finished on the
 * spot or left running in laterBuild until the world's end-of-frame hook collects it. Both kinds
 * share tileCache, which a running job needs unchanged, so a waiting build has to be dropped
 * before another is started.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Collects world-space triangles, clockwise seen from outside (the side Recast walks on).
struct TriangleSoup {
    // References into the build input being filled, so the soup must not outlive that input.
    std::vector<float>& vertices;
    std::vector<int>& triangles;

    // Returns the index of the new vertex: with 9 floats stored before the call, the new point is
    // vertex 3.
    int Add(Vector3 p) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
        return static_cast<int>(vertices.size() / 3) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // A quad a b c d going round clockwise seen from outside.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Corner i takes its signs from its bits: bit 0 is +x, bit 1 is +y, bit 2 is +z. Corner 5
    // (binary 101) is therefore (+x, -y, +z). The quads below depend on this numbering.
    void Box(const WorldShape& shape) {
        const Vector3 e = shape.halfExtents;
        int v[8];
        for (int i = 0; i < 8; ++i) {
            const Vector3 local((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
            v[i] = Add(shape.center + shape.rotation * local);
        }
        // Faces listed clockwise seen from outside, so cross(b - a, c - a) points out.
        Quad(v[2], v[6], v[7], v[3]);  // +y
        Quad(v[0], v[1], v[5], v[4]);  // -y
        Quad(v[1], v[3], v[7], v[5]);  // +x
        Quad(v[0], v[4], v[6], v[2]);  // -x
        Quad(v[4], v[5], v[7], v[6]);  // +z
        Quad(v[0], v[2], v[3], v[1]);  // -z
    }

    // A capsule of two hemispheres joined by a cylinder along axis; halfSegment 0 is a sphere.
    void Capsule(Vector3 center, Vector3 axis, float r, float halfSegment) {
        constexpr int kSegments = 12;
        constexpr int kRings = 6;  // per hemisphere, pole excluded
        // The capsule is laid out along the y axis and each point is then turned, so the winding
        // below holds for every axis.
        const Quaternion turn = Math::FromToRotation(Math::up, axis);
        const int top = Add(center + turn * Vector3(0.0f, halfSegment + r, 0.0f));
        std::vector<int> rings;
        int ringCount = 0;
        for (int half = 0; half < 2; ++half) {
            for (int ring = 1; ring <= kRings; ++ring) {
                // Rings run from the top down: the upper half goes 15, 30 ... 90 degrees from its
                // pole, the lower half 90 ... 15 from the other. Both equators are present, and
                // the quads between them form the cylinder; for a sphere they coincide and those
                // quads have no area.
                const float polar = (half == 0 ? ring : kRings - ring + 1) * (Math::PI * 0.5f / kRings);
                const float y = (half == 0 ? std::cos(polar) : -std::cos(polar)) * r +
                                (half == 0 ? halfSegment : -halfSegment);
                const float rr = std::sin(polar) * r;
                for (int s = 0; s < kSegments; ++s) {
                    const float a = s * (2.0f * Math::PI / kSegments);
                    rings.push_back(Add(center + turn * Vector3(std::cos(a) * rr, y, std::sin(a) * rr)));
                }
                ++ringCount;
            }
        }
        const int bottom = Add(center + turn * Vector3(0.0f, -halfSegment - r, 0.0f));
        // The modulo closes the ring: s + 1 = 12 on the last segment comes back to vertex 0.
        const auto at = [&](int ring, int s) {
            return rings[static_cast<std::size_t>(ring * kSegments + s % kSegments)];
        };
        for (int s = 0; s < kSegments; ++s) {
            Triangle(top, at(0, s + 1), at(0, s));
            Triangle(bottom, at(ringCount - 1, s), at(ringCount - 1, s + 1));
        }
        for (int ring = 0; ring + 1 < ringCount; ++ring) {
            for (int s = 0; s < kSegments; ++s)
                Quad(at(ring, s), at(ring, s + 1), at(ring + 1, s + 1), at(ring + 1, s));
        }
    }

    void MeshShape(const MeshCollider& collider) {
        const std::shared_ptr<Mesh>& mesh = collider.sharedMesh();
        if (!mesh || mesh->triangleCount() == 0) return;
        const glm::mat4 matrix = collider.transform().localToWorldMatrix();
        // A negative determinant means the transform mirrors the mesh, which reverses its winding.
        // Two corners are then swapped below, or floors would face down and not count as walkable.
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
        // Mesh indices start at 0, so they are shifted by the vertices already in the soup. This
        // has to be read before the first Add.
        const int first = static_cast<int>(vertices.size() / 3);
        vertices.reserve(vertices.size() + mesh->vertexCount() * 3);
        for (const Vector3& v : mesh->vertices()) Add(Vector3(matrix * glm::vec4(v, 1.0f)));
        const std::vector<std::uint32_t>& indices = mesh->triangles();
        triangles.reserve(triangles.size() + indices.size());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = first + static_cast<int>(indices[i]);
            const int b = first + static_cast<int>(indices[i + 1]);
            const int c = first + static_cast<int>(indices[i + 2]);
            if (mirrored) {
                Triangle(a, c, b);
            } else {
                Triangle(a, b, c);
            }
        }
    }
};

}  // namespace

Bounds NavMeshSurface::volume() const {
    return Bounds(transform().position() + center, size);
}

NavMeshBuildInput NavMeshSurface::GatherInput() const {
    NavMeshBuildInput input;
    input.volume = volume();
    input.settings = settings;
    // A collider that reaches into the volume is added whole; input.volume tells the builder where
    // geometry stops counting.
    TriangleSoup soup{input.vertices, input.triangles};

    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.PrepareQueries();
    std::vector<Collider*> colliders;
    physics.CollectInBox(input.volume, colliders);
    for (Collider* collider : colliders) {
        if (collider->isTrigger() || collider->isMarkedForDestruction() || !collider->isActiveAndEnabled())
            continue;
        const int layer = collider->gameObject().layer();
        // One bit per layer: a collider on layer 3 is taken when bit 3 (value 8) is set in
        // layerMask.
        if ((layerMask & (1 << layer)) == 0) continue;
        switch (collider->type()) {
            case ColliderType::Mesh:
                soup.MeshShape(static_cast<const MeshCollider&>(*collider));
                break;
            case ColliderType::Box:
                soup.Box(PhysicsGeometry::ShapeOf(*collider));
                break;
            case ColliderType::Sphere:
            case ColliderType::Capsule: {
                const WorldShape shape = PhysicsGeometry::ShapeOf(*collider);
                soup.Capsule(shape.center, shape.axis, shape.radius,
                             collider->type() == ColliderType::Capsule ? shape.halfSegment : 0.0f);
                break;
            }
        }
    }
    return input;
}

// Counts the build even when it failed. A failed one returns before SetMesh, so the agents keep
// the mesh they have and polygons keeps its old value.
bool NavMeshSurface::UseTiles(NavMeshTiles tiles) {
    NavigationWorld& world = NavigationWorld::Get();
    world.CountBuild();
    if (!tiles.ok) return false;
    // Read before the move below hands the tiles over.
    polygons = tiles.polygonCount;
    world.SetMesh(std::move(tiles), *this);
    built = true;
    return true;
}

bool NavMeshSurface::BuildNavMesh() {
    if (!isActiveAndEnabled() || isMarkedForDestruction()) {
        Log::Warning("NavMeshSurface of '" + name() +
                     "': BuildNavMesh ignored while the surface is disabled or inactive; enable it first");
        return false;
    }
    // Has to come before Start: the waiting job and the new one would otherwise use tileCache at
    // the same time.
    DropLaterBuild();
    const NavMeshBuildHandle job = NavMeshBuilder::Start(GatherInput(), &tileCache);
    return UseTiles(NavMeshBuilder::Finish(*job));
}

void NavMeshSurface::BuildNavMeshLater(int frames) {
    if (!isActiveAndEnabled() || isMarkedForDestruction()) {
        Log::Warning("NavMeshSurface of '" + name() +
                     "': BuildNavMeshLater ignored while the surface is disabled or inactive; enable it first");
        return;
    }
    DropLaterBuild();
    laterBuild = NavMeshBuilder::Start(GatherInput(), &tileCache);
    // A negative count is taken as 0. Called in frame 100 with 3, the build is due at the end of
    // frame 103.
    laterBuildFrame = Time::frameCount() + std::max(0, frames);
    NavigationWorld::Get().BuildLater(*this);
}

void NavMeshSurface::FinishLaterBuild() {
    if (!laterBuild) return;
    // Moving the handle out first makes laterBuildPending false before the agents get the new
    // mesh.
    const NavMeshBuildHandle job = std::move(laterBuild);
    UseTiles(NavMeshBuilder::Finish(*job));
}

void NavMeshSurface::DropLaterBuild() {
    if (!laterBuild) return;
    // Finished, so the tile cache holds what it built: the next build still starts from the tiles kept.
    const NavMeshBuildHandle job = std::move(laterBuild);
    // The returned tiles are discarded, so the agents' mesh and the build count stay as they are.
    // This blocks until the jobs are done. The world may still list the surface, but its hook
    // skips one with nothing pending.
    NavMeshBuilder::Finish(*job);
}

void NavMeshSurface::RequestBuild() {
    if (!isActiveAndEnabled() || isMarkedForDestruction()) {
        Log::Warning("NavMeshSurface of '" + name() +
                     "': RequestBuild ignored while the surface is disabled or inactive; enable it first");
        return;
    }
    NavigationWorld::Get().RequestBuild(*this);
}

void NavMeshSurface::OnEnable() {
    // A surface that never built stays without a mesh until it is asked for one. OnDisable leaves
    // built set, which is what brings the mesh back here.
    if (built) NavigationWorld::Get().RequestBuild(*this);
}

void NavMeshSurface::OnDisable() {
    DropLaterBuild();
    // Find gives null when there is no engine or no navigation world, and then there is no mesh to
    // clear.
    if (NavigationWorld* world = NavigationWorld::Find()) world->ClearMesh(*this);
}
