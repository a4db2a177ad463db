#include "game/town/workers/WorkerIdle.h"

#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "platform/navigation/NavMeshAgent.h"

void WorkerIdle::GoHome() {
    if (WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr)
        movement->SetDestination(movement->InitialTownPosition());
}

void WorkerIdle::OnEnter() {
    GoHome();
}

void WorkerIdle::UpdateState() {
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    const NavMeshAgent* agent = movement ? movement->WorkerAgent() : nullptr;
    if (agent && movement->IsWorkerActive() && !agent->hasPath()) GoHome();
}
