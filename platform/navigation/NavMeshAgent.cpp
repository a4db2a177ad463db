/*
 * Checks the agent's calls and hands the planning and movement to NavigationWorld, which as a
 * friend works on the agent's private state. OnEnable registers the agent, Update steps it, and
 * OnDisable unregisters it and clears the path and velocity. Calls that need a bound agent go
 * through Usable first.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationWorld.h"

NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::Usable(const char* operation) {
    if (isActiveAndEnabled() && !isMarkedForDestruction() && record && bound) return true;
    // One flag serves all operations, so after the first warning a refusal of another kind is
    // silent too.
    if (!warnedUnusable) {
        warnedUnusable = true;
        Log::Warning("NavMeshAgent of '" + name() + "': " + operation +
                     " ignored: the agent is disabled or not on a navigation mesh (Warp it onto one)");
    }
    return false;
}

bool NavMeshAgent::SetDestination(Vector3 point) {
    if (!Usable("SetDestination")) return false;
    if (NavigationWorld::Get().PlanTo(*this, point)) return true;
    if (!warnedNoTarget) {
        warnedNoTarget = true;
        Log::Warning("NavMeshAgent of '" + name() + "': no path towards (" + std::to_string(point.x) + ", " +
                     std::to_string(point.y) + ", " + std::to_string(point.z) +
                     "): no navigation mesh near it");
    }
    return false;
}

Vector3 NavMeshAgent::destination() const {
    return pathActive ? target : simulatedPosition;
}

float NavMeshAgent::remainingDistance() const {
    if (!pathActive) return 0.0f;
    const NavigationWorld* world = NavigationWorld::Find();
    return world ? world->RemainingDistance(*this) : 0.0f;
}

void NavMeshAgent::SetIsStopped(bool value) {
    if (!Usable("isStopped")) return;
    stopped = value;
    // The velocity drops to zero at once, without braking.
    if (stopped) currentVelocity = Vector3(0.0f);
}

bool NavMeshAgent::Warp(Vector3 position) {
    // Usable would also demand bound, but Warp is how an unbound agent gets onto a mesh. It
    // therefore tests the rest itself and calls Usable just for the warning.
    if (!isActiveAndEnabled() || isMarkedForDestruction() || !record) {
        Usable("Warp");
        return false;
    }
    const bool placed = NavigationWorld::Get().Bind(*this, position);
    if (placed && updatePosition) {
        transform().SetPosition(simulatedPosition);
        writtenPosition = simulatedPosition;
    }
    return placed;
}

void NavMeshAgent::ResetPath() {
    if (!Usable("ResetPath")) return;
    // target can keep its old value, because destination() ignores it while pathActive is false.
    pathActive = false;
    status = NavMeshPathStatus::PathInvalid;
    currentVelocity = Vector3(0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    return record != nullptr && bound;
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Get().AddAgent(*this);
    writtenPosition = transform().position();
}

void NavMeshAgent::OnDisable() {
    // Find allows for a world that no longer exists; the agent's own state is cleared either way.
    if (NavigationWorld* world = NavigationWorld::Find()) world->RemoveAgent(*this);
    record = nullptr;
    bound = false;
    pathActive = false;
    currentVelocity = Vector3(0.0f);
}

void NavMeshAgent::Update() {
    NavigationWorld::Get().StepAgent(*this, Time::deltaTime());
}
