/*
 * Walks a physics body along the path of a navigation agent that only plans.
 * AgentManualUpdateSettings has to run first; then SetDestination feeds the agent, and FixedUpdate
 * moves and turns the body toward the agent's next position. Game events pause and release the
 * walk through canMove, which FixedUpdate reads at each step. A pause also throws the path away,
 * so the caller has to give the destination again after a release.
 */
#include "game/town/workers/RewardedWorkerMovementController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/town/workers/WorkerMotion.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

using Self = RewardedWorkerMovementController;

void RewardedWorkerMovementController::Awake() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    body = gameObject().GetComponent<Rigidbody>();
    groundCheck = gameObject().GetComponent<::GroundCheckController>();
    animator = gameObject().GetComponentInChildren<Animator>(true);
    if (!agent || !body)
        Log::Error("RewardedWorkerMovementController of '" + gameObject().name +
                   "' needs a NavMeshAgent and a Rigidbody on its object; it stands still");
}

// The finished level transition and the finished treasure display share OnMayMove. A listener
// added here needs its counterpart in OnDisable.
void RewardedWorkerMovementController::OnEnable() {
    EventManager::Get<LevelTransitionStarted>().AddListener(this, &Self::OnLevelTransitionStarted);
    EventManager::Get<LevelTransitionCompleted>().AddListener(this, &Self::OnMayMove);
    EventManager::Get<TutorialStarted>().AddListener(this, &Self::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().AddListener(this, &Self::OnTutorialEnded);
    EventManager::Get<BuildingRevealed>().AddListener(this, &Self::OnBuildingRevealed);
    EventManager::Get<TreasureSentToMuseum>().AddListener(this, &Self::OnTreasureSentToMuseum);
    EventManager::Get<TreasureDisplaySequenceCompleted>().AddListener(this, &Self::OnMayMove);
}

void RewardedWorkerMovementController::OnDisable() {
    EventManager::Get<LevelTransitionStarted>().RemoveListener(this, &Self::OnLevelTransitionStarted);
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(this, &Self::OnMayMove);
    EventManager::Get<TutorialStarted>().RemoveListener(this, &Self::OnTutorialStarted);
    EventManager::Get<TutorialEnded>().RemoveListener(this, &Self::OnTutorialEnded);
    EventManager::Get<BuildingRevealed>().RemoveListener(this, &Self::OnBuildingRevealed);
    EventManager::Get<TreasureSentToMuseum>().RemoveListener(this, &Self::OnTreasureSentToMuseum);
    EventManager::Get<TreasureDisplaySequenceCompleted>().RemoveListener(this, &Self::OnMayMove);
    // Without this, a pending delayed release could set the walk going on a disabled component.
    resume.Kill();
}

void RewardedWorkerMovementController::AgentManualUpdateSettings() {
    if (NavMeshAgent* a = agent.Get()) {
        a->SetEnabled(true);
        a->speed = moveSpeed;
        // The body does the moving; an agent that also wrote position and rotation would pull
        // against it.
        a->updatePosition = false;
        a->updateRotation = false;
    }
    isSetUp = true;
    SetCanMove(true);
}

void RewardedWorkerMovementController::FixedUpdate() {
    NavMeshAgent* a = agent.Get();
    Rigidbody* b = body.Get();
    if (!a || !b) return;
    if (!canMove) {
        // No snap during a pause: the body stays where it stopped, even if the agent's position is
        // a little off.
        Stop(false);
        return;
    }
    if (!a->hasPath()) {
        Log::Info("Path Yok :(");
        Stop(true);
        return;
    }
    if (Animator* anim = animator.Get()) anim->SetBool("move", true);
    const Vector3 target = WorkerMotion::NextPositionOnGround(*a, groundCheck.Get(), *b);
    const Vector3 direction = WorkerMotion::DirectionTo(b->position(), target);
    b->MovePosition(target);
    WorkerMotion::TurnBody(*b, direction, rotationSpeed);
    WorkerMotion::SetMovementSpeed(animator.Get(), *b, moveSpeed);
}

// Brings body and agent to rest: the path is dropped and both velocities are zeroed, so leftover
// motion does not carry the body on. With snap, a body further from the agent than snapDistance is
// moved to the agent's position on the ground, so the next path starts with the two together.
void RewardedWorkerMovementController::Stop(bool snap) {
    if (Animator* anim = animator.Get()) anim->SetBool("move", false);
    NavMeshAgent* a = agent.Get();
    Rigidbody* b = body.Get();
    if (!a || !b) return;
    if (a->hasPath()) a->ResetPath();
    b->SetVelocity(Vector3(0.0f));
    b->SetAngularVelocity(Vector3(0.0f));
    if (snap && glm::distance(b->position(), a->nextPosition()) > WorkerMotion::snapDistance)
        b->MovePosition(WorkerMotion::NextPositionOnGround(*a, groundCheck.Get(), *b));
}

void RewardedWorkerMovementController::SetDestination(Vector3 target) {
    NavMeshAgent* a = agent.Get();
    if (!a) return;
    if (a->isOnNavMesh()) {
        a->SetDestination(target);
    } else if (const Rigidbody* b = body.Get()) {
        // Off the mesh, this call only puts the agent back at the body. The target is not kept, so
        // the walk begins with a later call; RewardedWorker makes one each frame while it may
        // move.
        a->Warp(b->position());
    }
}

void RewardedWorkerMovementController::SetDestination(const Transform& target) {
    SetDestination(target.position());
}

// canMove changes even with the agent off the mesh, and it is what FixedUpdate obeys; the agent's
// own stop flag follows only on the mesh.
void RewardedWorkerMovementController::SetCanMove(bool value) {
    canMove = value;
    if (NavMeshAgent* a = agent.Get(); a && a->isOnNavMesh()) a->SetIsStopped(!value);
}

// Transform, body and agent move together. An agent left behind would draw the body back, since
// FixedUpdate steers toward the agent's next position.
void RewardedWorkerMovementController::TeleportToTownStartingPoint() {
    transform().SetPositionAndRotation(initialTownPosition, Quaternion());
    if (Rigidbody* b = body.Get()) {
        b->SetPosition(initialTownPosition);
        b->SetRotation(Quaternion());
    }
    if (NavMeshAgent* a = agent.Get()) a->Warp(initialTownPosition);
}

bool RewardedWorkerMovementController::IsWorkerMoving() const {
    const Rigidbody* b = body.Get();
    return b && glm::length(b->velocity()) > WorkerMotion::movingSpeed;
}

void RewardedWorkerMovementController::Fall() {
    // Moves along the object's own down direction at twice the walking speed: 3.5 gives 7 m per
    // second when called once per fixed step.
    if (Rigidbody* b = body.Get())
        b->MovePosition(b->position() - transform().up() * Time::fixedDeltaTime() * 2.0f * moveSpeed);
}

void RewardedWorkerMovementController::OnLevelTransitionStarted() {
    TeleportToTownStartingPoint();
}

// Pauses are not counted: one release lifts them, however many came before. Ahead of the set-up it
// only cancels a pending delayed release.
void RewardedWorkerMovementController::OnMayMove() {
    resume.Kill();
    if (isSetUp) SetCanMove(true);
}

void RewardedWorkerMovementController::OnMayNotMove() {
    resume.Kill();
    SetCanMove(false);
}

void RewardedWorkerMovementController::OnTutorialStarted(Tutorial* tutorial) {
    OnMayNotMove();
    if (!tutorial || !WorkerMotion::ResumesSoon(tutorial->GetTutorialID())) return;
    // OnMayNotMove above has cancelled any earlier timer, so a second tutorial starts a full wait
    // of its own. The handle covers a worker removed during that wait.
    resume = Tweens::DelayedCall(WorkerMotion::resumeAfterTutorialSeconds, [self = Ref<Self>(this)] {
        if (self && self->isSetUp) self->SetCanMove(true);
    });
}

void RewardedWorkerMovementController::OnTutorialEnded(Tutorial*) {
    OnMayMove();
}

void RewardedWorkerMovementController::OnBuildingRevealed(BuildingID buildingID) {
    if (buildingID == BuildingID::Museum) OnMayNotMove();
}

void RewardedWorkerMovementController::OnTreasureSentToMuseum(TreasureID, bool) {
    OnMayNotMove();
}
