#pragma once
// The engine side of navigation: the Detour mesh of the current Engine, the agents bound to it, the
// build requests waiting for the end of the frame and the agent simulation. Game code uses
// NavMeshSurface, NavMeshAgent and NavMesh instead. No Detour type shows here.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"

class NavMeshAgent;
class NavMeshSurface;
struct NavMeshTiles;

class NavigationWorld {
public:
    NavigationWorld();  // joins the current Engine's end of frame
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld& Get();   // the current Engine's, made on first use
    static NavigationWorld* Find();  // the same, or nullptr when there is none yet

    // [SECTION] Mesh
    // Replaces the mesh with the surface's new tiles; every agent re-binds and re-plans.
    void SetMesh(NavMeshTiles tiles, NavMeshSurface& owner);
    // Drops the mesh when the surface owns it; agents go off the mesh.
    void ClearMesh(const NavMeshSurface& owner);
    bool hasMesh() const;
    int polygonCount() const;
    // Several requests before the end of the frame make one build there.
    void RequestBuild(NavMeshSurface& surface);
    // A surface whose build runs on the job threads: its mesh comes at the end of its due frame.
    void BuildLater(NavMeshSurface& surface);
    int buildCount() const;  // builds carried out, requested or direct

    // [SECTION] Queries
    bool SamplePosition(Vector3 source, Vector3 halfExtents, NavMeshHit& hit) const;
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;

    // [SECTION] Agents (called by NavMeshAgent)
    void AddAgent(NavMeshAgent& agent);  // binds at its position when a mesh is near
    void RemoveAgent(NavMeshAgent& agent);
    bool Bind(NavMeshAgent& agent, Vector3 position);
    bool PlanTo(NavMeshAgent& agent, Vector3 target);
    void StepAgent(NavMeshAgent& agent, float deltaTime);
    float RemainingDistance(const NavMeshAgent& agent) const;
    void CountBuild();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
