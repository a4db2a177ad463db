/*
 * Compares body and agent every frame and snaps the body once their distance across the ground
 * exceeds maxDistance. That limit is 0.5 m at first and later takes the number of the agent's
 * speed, so a speed of 3 allows 3 m.
 */
#include "game/town/workers/WorkerPositionFixer.h"

#include "game/town/workers/WorkerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Both references are tested again after the wait, because either object may be gone by then. The
// speed is read once, so later speed upgrades leave the limit unchanged.
Routine ReadAgentSpeed(Ref<WorkerPositionFixer> self, Ref<WorkerMovementController> movement) {
    co_await WaitForSeconds(WorkerPositionFixer::setUpDelay);
    const NavMeshAgent* agent = movement ? movement->WorkerAgent() : nullptr;
    if (self && agent) self->maxDistance = agent->speed;
}

}  // namespace

void WorkerPositionFixer::Awake() {
    movement = gameObject().GetComponent<WorkerMovementController>();
}

void WorkerPositionFixer::Start() {
    StartRoutine(ReadAgentSpeed(Ref<WorkerPositionFixer>(this), movement));
}

void WorkerPositionFixer::Update() {
    WorkerMovementController* m = movement.Get();
    const Rigidbody* body = m ? m->WorkerRigidbody() : nullptr;
    const NavMeshAgent* agent = m ? m->WorkerAgent() : nullptr;
    if (!body || !agent) return;
    const Vector3 offset = body->position() - agent->nextPosition();
    if (offset.x * offset.x + offset.z * offset.z <= maxDistance * maxDistance) return;
    Log::Error("SnapRigidbody");
    m->SnapRigidbodyToAgent();
}
