#pragma once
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
class WorkerFallController;

// The offered worker's walk: the hired worker's model (a body following an agent that only plans, the
// same pauses) without upgrades, and standing still until its RewardedWorker has set it up. Lives on the
// offered worker's root beside its NavMeshAgent, Rigidbody and GroundCheckController.
class RewardedWorkerMovementController : public Behaviour {
public:
    float moveSpeed = 3.5f;       // editor setting, given to the agent
    float rotationSpeed = 10.0f;  // editor setting

    // Where a level change puts it: the worker building sets the point where it appeared.
    Vector3 InitialTownPosition() const { return initialTownPosition; }
    void SetIdleTownPosition(Vector3 position) { initialTownPosition = position; }
    bool IsWorkerActive() const { return canMove; }
    NavMeshAgent* WorkerAgent() const { return agent.Get(); }
    ::GroundCheckController* GroundCheckController() const { return groundCheck.Get(); }

    void SetDestination(Vector3 target);
    void SetDestination(const Transform& target);
    void SetCanMove(bool value);
    void TeleportToTownStartingPoint();
    bool IsWorkerMoving() const;
    void Fall();
    // Agent on, at moveSpeed, only planning; the worker may move. Until then pause releases are ignored.
    void AgentManualUpdateSettings();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Stop(bool snap);
    void OnLevelTransitionStarted();
    void OnMayMove();
    void OnMayNotMove();
    void OnTutorialStarted(Tutorial* tutorial);
    void OnTutorialEnded(Tutorial* tutorial);
    void OnBuildingRevealed(BuildingID buildingID);
    void OnTreasureSentToMuseum(TreasureID treasure, bool sent);

    Vector3 initialTownPosition{0.0f};
    bool canMove = false;
    bool isSetUp = false;  // a release before the set-up does not send it anywhere
    Ref<NavMeshAgent> agent;
    Ref<Rigidbody> body;
    Ref<::GroundCheckController> groundCheck;
    Ref<Animator> animator;
    Tween resume;
};
