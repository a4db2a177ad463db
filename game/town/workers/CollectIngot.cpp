/*
 * Sends a worker to the first sifting building's output and notices when that output has run
 * empty. OnEnter keeps the building only if its output holds something, and GoToOutput walks to
 * its interaction area. UpdateState then watches the output's count and renews the walk when
 * needed; it moves no ingots itself.
 */
#include "game/town/workers/CollectIngot.h"

#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void CollectIngot::OnEnter() {
    selectedSiftingBuilding = nullptr;
    const TownController* town = TownController::Instance.Get();
    auto* sifting = town ? dynamic_cast<SiftingBuilding*>(town->GetBuildingByBuildingID(BuildingID::Sifting, 0))
                         : nullptr;
    const CollectableStack* output = sifting ? sifting->CollectableStack() : nullptr;
    if (!output || output->ItemCount() == 0) return;
    selectedSiftingBuilding = sifting;
    GoToOutput();
}

void CollectIngot::GoToOutput() {
    const SiftingBuilding* sifting = selectedSiftingBuilding.Get();
    const WorkerInteractionArea* area = sifting ? sifting->WorkerInteractionArea() : nullptr;
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (area && movement) movement->SetDestination(area->transform());
}

void CollectIngot::UpdateState() {
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (!movement || !movement->IsWorkerActive()) return;
    const SiftingBuilding* sifting = selectedSiftingBuilding.Get();
    if (!sifting) return;
    const CollectableStack* output = sifting->CollectableStack();
    // The empty output is the finish, whoever took the last ingot. What the worker carries is not
    // looked at here, so a full stack has to end the visit through the guards in Worker.
    if (!output || output->ItemCount() == 0) {
        collectedAllIngots = true;
        return;
    }
    // A warp or a level change's teleport cleared the path: walk back to the output.
    const WorkerInteractionArea* area = sifting->WorkerInteractionArea();
    if (area && movement->NeedsWayTo(area->transform().position())) GoToOutput();
}

void CollectIngot::OnExit() {
    selectedSiftingBuilding = nullptr;
    // Cleared here because OnEnter does not do it; a leftover true would end the next visit before
    // it began.
    collectedAllIngots = false;
}
