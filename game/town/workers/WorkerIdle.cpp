/*
 * Sends the worker to its controller's idle town position on entry, and from the update only while
 * it may move and NeedsWayTo finds it pathless and away from there.
 */
#include "game/town/workers/WorkerIdle.h"

#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"

void WorkerIdle::GoHome() {
    if (WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr)
        movement->SetDestination(movement->InitialTownPosition());
}

void WorkerIdle::OnEnter() {
    GoHome();
}

void WorkerIdle::UpdateState() {
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (movement && movement->IsWorkerActive() && movement->NeedsWayTo(movement->InitialTownPosition())) GoHome();
}
