#pragma once
// The engine side of physics: the one Bullet world of an Engine, its bodies and colliders, the step run
// from the frame loop and the contact callbacks. Game code uses Collider, Rigidbody and Physics instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"

class Collider;
class MeshCollider;

class PhysicsWorld {
public:
    PhysicsWorld();  // joins the current Engine's fixed step
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Get();   // the current Engine's world, made on first use
    static PhysicsWorld* Find();  // the same, or nullptr when there is none yet

    // [SECTION] Settings
    Vector3 gravity() const;
    void SetGravity(Vector3 value);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // [SECTION] Components (called by Collider and Rigidbody)
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);  // forgets its contacts without callbacks
    void ColliderChanged(Collider& collider);
    Rigidbody* AttachedBody(const Collider& collider) const;
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body);
    Vector3 Velocity(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, Vector3 value);
    Vector3 AngularVelocity(const Rigidbody& body) const;
    void SetAngularVelocity(Rigidbody& body, Vector3 value);
    void AddForce(Rigidbody& body, Vector3 force, ForceMode mode);
    void AddTorque(Rigidbody& body, Vector3 torque, ForceMode mode);
    bool IsSleeping(const Rigidbody& body) const;
    void Sleep(Rigidbody& body);
    void WakeUp(Rigidbody& body);

    // False (with a log line naming the object) while the world steps: nothing may change then.
    bool AcceptsChange(const char* operation, const std::string& objectName) const;
    bool stepping() const;

    // [SECTION] Step
    // Pushes moved transforms, refits changed meshes, steps once, writes the bodies' poses back, then
    // delivers enter / stay / exit callbacks. The engine calls it once per fixed step.
    void Step(float deltaTime);

    // [SECTION] Query support (for Physics)
    // Brings the world up to date with transforms and meshes changed since the last step.
    void PrepareQueries();
    // Colliders whose world box the segment (or the box) may touch, each once, in creation order.
    void CollectAlongRay(Vector3 from, Vector3 to, std::vector<Collider*>& found);
    void CollectInBox(const Bounds& box, std::vector<Collider*>& found);
    // The closest front-facing triangle hit of a segment given in the mesh's own space.
    struct MeshRayHit {
        float fraction = 0.0f;  // along the segment
        Vector3 normal{0.0f};   // mesh space, unit
        int triangle = -1;
    };
    bool RaycastMesh(const MeshCollider& collider, Vector3 localFrom, Vector3 localTo, MeshRayHit& hit);
    // Every triangle whose box meets localBox (mesh space), in mesh space.
    void ForEachTriangle(const MeshCollider& collider, const Bounds& localBox,
                         const std::function<void(const Vector3* triangle, int index)>& visit);
    bool ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b,
                            Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance);
    // The box that holds every collider (empty when there are none).
    Bounds sceneBounds();

    // Counters for tests and benchmarks.
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;
    std::uint64_t fullMeshBuilds() const;  // mesh shapes built from scratch, not refitted

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
