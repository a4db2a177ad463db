#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"

struct NavAgentRecord;

// Walks its object along the navigation mesh. Planning is synchronous: SetDestination plans at once
// (pathPending() is always false). The agent moves in its own Update, on Time::deltaTime(): it
// accelerates towards the next corner of its path, brakes so it comes to rest at stoppingDistance from
// the end, and slides along walls. Local avoidance is a separation push away from nearby agents whose
// avoidancePriority is the same or more important (a lower number); agents never block each other.
// Once at rest at the end the path is done: hasPath() false, remainingDistance() 0.
// While disabled, inactive or off the mesh every call is a harmless no-op (logged once per agent).
class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    float speed = 3.5f;             // top speed, metres per second
    float acceleration = 8.0f;      // metres per second squared, also used to brake
    float angularSpeed = 120.0f;    // degrees per second the transform turns towards its motion
    float stoppingDistance = 0.0f;  // comes to rest this far before the end of the path
    float radius = 0.5f;            // for avoidance between agents
    int avoidancePriority = 50;     // 0 most important .. 99 least; larger values count as 99
    bool updatePosition = true;     // false: nextPosition moves, the transform is left alone
    bool updateRotation = true;     // false: the transform's rotation is left alone

    // Plans from where the agent stands to the mesh point nearest target (searched within 4 m across
    // and 20 m up and down). An unreachable target gives a partial path to the closest reachable
    // point. False (path cleared) when the agent is off the mesh or no mesh is near the target.
    bool SetDestination(Vector3 target);
    // The projected target of the last SetDestination; the agent's position without a path.
    Vector3 destination() const;
    bool hasPath() const { return pathActive; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return status; }
    // Along the path from nextPosition to its end; 0 without a path.
    float remainingDistance() const;
    // Stopped: the agent stands still where it is and keeps its path; released, it walks on.
    bool isStopped() const { return stopped; }
    void SetIsStopped(bool value);
    // Places the agent on the mesh point nearest position (re-binding it) and clears its path; with
    // updatePosition the transform moves there too. False when no mesh is near.
    bool Warp(Vector3 position);
    void ResetPath();

    Vector3 velocity() const { return currentVelocity; }
    // Where the simulation has the agent; the transform follows it only with updatePosition.
    Vector3 nextPosition() const { return simulatedPosition; }
    bool isOnNavMesh() const;

protected:
    void OnEnable() override;   // binds to the mesh at the transform's position
    void OnDisable() override;  // unbinds, clears the path
    void Update() override;     // one step of the simulation

private:
    friend class NavigationWorld;
    bool Usable(const char* operation);

    NavAgentRecord* record = nullptr;  // the world's Detour state while registered
    Vector3 simulatedPosition{0.0f};
    Vector3 currentVelocity{0.0f};
    Vector3 target{0.0f};
    Vector3 writtenPosition{0.0f};  // what the last step put on the transform
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    bool pathActive = false;
    bool stopped = false;
    bool bound = false;
    bool warnedUnusable = false;
    bool warnedNoTarget = false;
};
