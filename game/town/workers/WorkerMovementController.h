#pragma once
#include "game/framework/events/AEvent.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/town/buildings/BuildingID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class Animator;
class GroundCheckController;
class NavMeshAgent;
class Rigidbody;
class Transform;
class Tutorial;
class Upgrade;
class UpgradeTarget;
class WorkerFallController;

// Walks a hired worker along the navigation mesh: the agent only plans and advances its own next
// position, and every physics step the kinematic body moves there, set on the ground, turning about the
// vertical. The worker stands still while the game shows something else (a level change, a tutorial,
// the museum's reveal, a treasure's presentation); each of those events sets the may-move flag outright.
// Lives on the worker's root beside the NavMeshAgent, Rigidbody, GroundCheckController and UpgradeTarget;
// the Animator may sit on a child.
class WorkerMovementController : public Behaviour {
public:
    float rotationSpeed = 10.0f;  // editor setting: share of the way turned per second

    float MoveSpeed() const { return moveSpeed; }  // metres per second, from the speed upgrade
    // Where WorkerIdle sends the worker and where a level change puts it: its spawn point.
    Vector3 InitialTownPosition() const { return initialTownPosition; }
    void SetIdleTownPosition(Vector3 position) { initialTownPosition = position; }
    bool IsWorkerActive() const { return canMove; }  // the may-move flag, false until the worker starts
    NavMeshAgent* WorkerAgent() const { return agent.Get(); }
    Rigidbody* WorkerRigidbody() const { return body.Get(); }
    ::GroundCheckController* GroundCheckController() const { return groundCheck.Get(); }

    // On the mesh the agent heads for the point; off it the agent is warped to the body and keeps no
    // destination (it is back on the mesh for the next call). A worker left on a piece of mesh cut off
    // from the town (a rebuilt mesh round a hole it stood in) is put at the nearest point the town
    // reaches first.
    void SetDestination(Vector3 target);
    void SetDestination(const Transform& target);
    // Stops the agent (keeping its path) or releases it.
    void SetCanMove(bool value);
    // Body, transform and agent to the idle town position, facing forward.
    void TeleportToTownStartingPoint();
    void SnapRigidbodyToAgent();
    void WarpAgentToTargetPosition(Vector3 position);
    // One fixed step down along the worker's up axis at twice its speed.
    void Fall();
    bool IsWorkerMoving() const;
    // The agent has no path and stands away from target: a warp, a teleport or a mesh without the way
    // took it, and it is to be sent again. Standing there already it needs nothing (sending it again
    // would only plan an empty path every frame).
    bool NeedsWayTo(Vector3 target) const;
    // moveSpeed and the agent's speed from the speed upgrade.
    void CalculateMovementSpeed();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Stop();
    // True when it was moved off a piece of mesh from which the town cannot be reached.
    bool LeaveCutOffMesh();
    void OnLevelTransitionStarted();
    void OnMayMove();
    void OnMayNotMove();
    void OnTutorialStarted(Tutorial* tutorial);
    void OnTutorialEnded(Tutorial* tutorial);
    void OnBuildingRevealed(BuildingID buildingID);
    void OnTreasureSentToMuseum(TreasureID treasure, bool sent);
    void OnUpgradeApplied(const Upgrade& upgrade);

    float moveSpeed = 3.0f;
    Vector3 initialTownPosition{0.0f};
    bool canMove = false;
    Ref<NavMeshAgent> agent;
    Ref<Rigidbody> body;
    Ref<::GroundCheckController> groundCheck;
    Ref<Animator> animator;
    Ref<UpgradeTarget> upgradeTarget;
    Tween resume;  // the tutorial's delayed release
};
