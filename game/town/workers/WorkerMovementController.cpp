/*
 * Runs a worker's walk as two coupled halves: requests go to the agent, and FixedUpdate carries
 * the body to the agent's next position. Since the agent does not move the transform, code that
 * relocates one half must relocate the other, or the body is drawn back to the plan. Game events
 * drive a single may-move flag, which FixedUpdate checks before it follows the agent. A delayed
 * release after some tutorials is the one timer, and a later pause or release cancels it.
 */
#include "game/town/workers/WorkerMovementController.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/town/workers/WorkerMotion.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

void WorkerMovementController::Awake() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    body = gameObject().GetComponent<Rigidbody>();
    groundCheck = gameObject().GetComponent<::GroundCheckController>();
    animator = gameObject().GetComponentInChildren<Animator>(true);
    upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    if (!agent || !body)
        Log::Error("WorkerMovementController of '" + gameObject().name +
                   "' needs a NavMeshAgent and a Rigidbody on its object; the worker stands still");
}

void WorkerMovementController::OnEnable() {
    EventManager::Get<LevelTransitionStarted>().AddListener(this, &WorkerMovementController::OnLevelTransitionStarted);
    EventManager::Get<LevelTransitionCompleted>().AddListener(this, &WorkerMovementController::OnMayMove);
    EventManager::Get<UpgradeApplied>().AddListener(this, &WorkerMovementController::OnUpgradeApplied);
    EventManager::Get<TutorialStarted>().AddListener(this, &WorkerMovementController::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().AddListener(this, &WorkerMovementController::OnTutorialEnded);
    EventManager::Get<BuildingRevealed>().AddListener(this, &WorkerMovementController::OnBuildingRevealed);
    EventManager::Get<TreasureSentToMuseum>().AddListener(this, &WorkerMovementController::OnTreasureSentToMuseum);
    EventManager::Get<TreasureDisplaySequenceCompleted>().AddListener(this, &WorkerMovementController::OnMayMove);
}

// Mirrors OnEnable entry by entry; a listener added there needs its removal here.
void WorkerMovementController::OnDisable() {
    EventManager::Get<LevelTransitionStarted>().RemoveListener(this,
                                                               &WorkerMovementController::OnLevelTransitionStarted);
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(this, &WorkerMovementController::OnMayMove);
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &WorkerMovementController::OnUpgradeApplied);
    EventManager::Get<TutorialStarted>().RemoveListener(this, &WorkerMovementController::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().RemoveListener(this, &WorkerMovementController::OnTutorialEnded);
    EventManager::Get<BuildingRevealed>().RemoveListener(this, &WorkerMovementController::OnBuildingRevealed);
    EventManager::Get<TreasureSentToMuseum>().RemoveListener(this,
                                                             &WorkerMovementController::OnTreasureSentToMuseum);
    EventManager::Get<TreasureDisplaySequenceCompleted>().RemoveListener(this, &WorkerMovementController::OnMayMove);
    // Without this, a release still pending from a tutorial would set the flag on a disabled
    // worker.
    resume.Kill();
}

void WorkerMovementController::Start() {
    canMove = true;
    if (NavMeshAgent* a = agent.Get()) {
        // The body follows the plan in FixedUpdate; the agent never moves or turns the transform itself.
        a->updatePosition = false;
        a->updateRotation = false;
    }
    CalculateMovementSpeed();
}

void WorkerMovementController::CalculateMovementSpeed() {
    if (GameDataManager::Instance && upgradeTarget) {
        const WorkerData& data = GameDataManager::Instance->WorkerData();
        moveSpeed = Utility::GetUpgradedValue(UpgradeType::WorkerMovementSpeed, data.baseMovementSpeed,
                                              data.maxMovementSpeed, *upgradeTarget, true);
    } else {
        Log::Warning("WorkerMovementController of '" + gameObject().name +
                     "': no tuning data or upgrade target; the speed stays " + std::to_string(moveSpeed));
    }
    // Runs in the fallback case as well, so the agent plans at the same moveSpeed that the
    // animation share and Fall use.
    if (NavMeshAgent* a = agent.Get()) a->speed = moveSpeed;
}

void WorkerMovementController::FixedUpdate() {
    NavMeshAgent* a = agent.Get();
    Rigidbody* b = body.Get();
    if (!a || !b) return;
    if (!canMove) {
        Stop();
        return;
    }
    // Arrival needs a finished plan, a remaining distance within the stopping distance, and an
    // agent that has no path or has come to rest. With a stopping distance of 0.5 and 0.4 left, an
    // agent still rolling keeps the body following until its velocity is zero.
    if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
        (!a->hasPath() || a->velocity() == Vector3(0.0f))) {
        Stop();
        return;
    }
    if (Animator* anim = animator.Get()) anim->SetBool("move", true);
    const Vector3 target = WorkerMotion::NextPositionOnGround(*a, groundCheck.Get(), *b);
    // Taken before MovePosition, from where the body stands now to where it is going. When the two
    // coincide the direction is zero and TurnBody leaves the facing alone.
    const Vector3 direction = WorkerMotion::DirectionTo(b->position(), target);
    b->MovePosition(target);
    WorkerMotion::TurnBody(*b, direction, rotationSpeed);
    WorkerMotion::SetMovementSpeed(animator.Get(), *b, moveSpeed);
}

// Called on each fixed step in which the worker is not walking, so it settles over several steps:
// a body 0.3 m from its agent is first moved there, and once within 0.1 m its velocities are
// cleared. The animator is switched off first, even when the agent or body is absent.
void WorkerMovementController::Stop() {
    if (Animator* anim = animator.Get()) anim->SetBool("move", false);
    NavMeshAgent* a = agent.Get();
    Rigidbody* b = body.Get();
    if (!a || !b) return;
    if (glm::distance(b->position(), a->nextPosition()) > WorkerMotion::snapDistance) {
        b->MovePosition(WorkerMotion::NextPositionOnGround(*a, groundCheck.Get(), *b));
    } else {
        b->SetVelocity(Vector3(0.0f));
        b->SetAngularVelocity(Vector3(0.0f));
    }
}

void WorkerMovementController::SetDestination(Vector3 target) {
    NavMeshAgent* a = agent.Get();
    if (!a) return;
    if (a->isOnNavMesh()) {
        a->SetDestination(target);
        // A partial path means the target cannot be fully reached from here. The request is
        // repeated only if the worker was actually moved, because the warp drops the path just
        // planned.
        if (a->pathStatus() == NavMeshPathStatus::PathPartial && LeaveCutOffMesh()) a->SetDestination(target);
    } else if (const Rigidbody* b = body.Get()) {
        // This call plans nothing, so the caller has to ask again; WorkerIdle does so through
        // NeedsWayTo.
        a->Warp(b->position());
    }
}

// Tells an unreachable target from a stranded worker by planning between the worker and its idle
// town position, which therefore has to be set to a point on the town's mesh. False means nothing
// was moved.
bool WorkerMovementController::LeaveCutOffMesh() {
    NavMeshAgent* a = agent.Get();
    Rigidbody* b = body.Get();
    if (!a || !b) return false;
    // Home within reach: it is the target that lies out of reach, not the worker.
    NavMeshPath home;
    if (NavMesh::CalculatePath(a->nextPosition(), initialTownPosition, home) &&
        home.status == NavMeshPathStatus::PathComplete)
        return false;
    NavMeshPath back;
    // Planned from the town towards the worker: if the path falls short, its last corner is the
    // closest point the town can reach, and that is where the worker is put.
    if (!NavMesh::CalculatePath(initialTownPosition, a->nextPosition(), back) || back.corners.empty()) return false;
    const Vector3 out = back.corners.back();
    // An exit less than 0.8 m away counts as where the worker already stands; warping there would
    // gain nothing and could repeat with every request.
    if (glm::distance(out, a->nextPosition()) < WorkerMotion::arrivedTolerance) return false;
    Log::Warning("WorkerMovementController of '" + gameObject().name +
                 "': the mesh it stands on is cut off from the town; put back at its edge");
    // Agent and body move together; otherwise the body would be left behind and have to cross the
    // gap to its agent.
    a->Warp(out);
    b->SetPosition(out);
    return true;
}

void WorkerMovementController::SetDestination(const Transform& target) {
    SetDestination(target.position());
}

void WorkerMovementController::SetCanMove(bool value) {
    canMove = value;
    // The agent is told only while it is on the mesh. The flag is stored either way, and by itself
    // it keeps FixedUpdate from following the plan.
    if (NavMeshAgent* a = agent.Get(); a && a->isOnNavMesh()) a->SetIsStopped(!value);
}

// Sets all three positions at once. If the agent kept its old one, the next fixed step would carry
// the body back towards it. The warp also costs the agent its path, so the worker must be sent
// again.
void WorkerMovementController::TeleportToTownStartingPoint() {
    transform().SetPositionAndRotation(initialTownPosition, Quaternion());
    if (Rigidbody* b = body.Get()) {
        b->SetPosition(initialTownPosition);
        b->SetRotation(Quaternion());
    }
    WarpAgentToTargetPosition(initialTownPosition);
}

void WorkerMovementController::SnapRigidbodyToAgent() {
    if (Rigidbody* b = body.Get(); b && agent) b->SetPosition(agent->nextPosition());
}

void WorkerMovementController::WarpAgentToTargetPosition(Vector3 position) {
    if (NavMeshAgent* a = agent.Get()) a->Warp(position);
}

void WorkerMovementController::Fall() {
    // With a moveSpeed of 3 and a 0.02 s step this lowers the body by 0.12 m.
    if (Rigidbody* b = body.Get())
        b->MovePosition(b->position() - transform().up() * Time::fixedDeltaTime() * 2.0f * moveSpeed);
}

bool WorkerMovementController::NeedsWayTo(Vector3 target) const {
    const NavMeshAgent* a = agent.Get();
    if (!a || a->hasPath()) return false;
    // Measured across the ground from the agent, not the body, and compared as squares. With a
    // stopping distance of 0.5 the reach is 1.3 m: an agent 1.2 m away needs nothing, one 1.4 m
    // away without a path does. Height is ignored.
    const Vector3 offset = a->nextPosition() - target;
    const float reach = a->stoppingDistance + WorkerMotion::arrivedTolerance;
    return offset.x * offset.x + offset.z * offset.z > reach * reach;
}

bool WorkerMovementController::IsWorkerMoving() const {
    const Rigidbody* b = body.Get();
    return b && glm::length(b->velocity()) > WorkerMotion::movingSpeed;
}

void WorkerMovementController::OnLevelTransitionStarted() {
    // Only relocates the worker; the may-move flag stays as it was until another event sets it.
    TeleportToTownStartingPoint();
}

void WorkerMovementController::OnMayMove() {
    resume.Kill();
    SetCanMove(true);
}

void WorkerMovementController::OnMayNotMove() {
    // The pending release goes first, so an older timer cannot cut a newer pause short: if a
    // tutorial starts its 2 s timer and the museum is revealed after 1 s, the worker stays put at
    // 2 s.
    resume.Kill();
    SetCanMove(false);
}

void WorkerMovementController::OnTutorialStarted(Tutorial* tutorial) {
    OnMayNotMove();
    // For other tutorials, or a null one, no timer is started and the pause lasts until an event
    // such as TutorialEnded lifts it.
    if (!tutorial || !WorkerMotion::ResumesSoon(tutorial->GetTutorialID())) return;
    // The callback holds a Ref and tests it, since the worker may be destroyed within the delay.
    // It calls SetCanMove directly because OnMayMove would kill the very tween that is running it.
    resume = Tweens::DelayedCall(WorkerMotion::resumeAfterTutorialSeconds,
                                 [self = Ref<WorkerMovementController>(this)] {
                                     if (self) self->SetCanMove(true);
                                 });
}

void WorkerMovementController::OnTutorialEnded(Tutorial*) {
    OnMayMove();
}

void WorkerMovementController::OnBuildingRevealed(BuildingID buildingID) {
    if (buildingID == BuildingID::Museum) OnMayNotMove();
}

void WorkerMovementController::OnTreasureSentToMuseum(TreasureID, bool) {
    OnMayNotMove();
}

void WorkerMovementController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::WorkerMovementSpeed) CalculateMovementSpeed();
}
