/*
 * Takes the dirt a worker carries to a sifting tank and reports when it is off the stack. OnEnter
 * records the carried dirt items, picks a tank and starts the walk; UpdateState renews the walk
 * and picks anew if the building is lost or switched off. AllDirtEmptied compares the recorded
 * items with the stack, so its answer has meaning only between OnEnter and OnExit.
 */
#include "game/town/workers/DropSoil.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/town/workers/WorkerStackController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

CollectableStack* StackOf(const Worker* worker) {
    const WorkerStackController* stack = worker ? worker->WorkerStackController() : nullptr;
    return stack ? stack->CollectableStack() : nullptr;
}

}  // namespace

void DropSoil::OnEnter() {
    dirtsToEmptyList.clear();
    if (const CollectableStack* stack = StackOf(worker.Get())) {
        if (auto items = stack->GetItemsByTypes(acceptedTypes))
            for (CollectableItem* item : *items) dirtsToEmptyList.emplace_back(item);
    }
    initialDirtCount = static_cast<int>(dirtsToEmptyList.size());
    if (SelectSiftingBuilding()) GoToTank();
}

// Picks the building whose tank holds the fewest items, by plain count and not by share of a
// capacity. The comparison is strict, so a tie keeps the earlier one: counts of 7, 3 and 3 choose
// the second building. Returns false, with the selection null, when none qualifies.
bool DropSoil::SelectSiftingBuilding() {
    selectedSiftingBuilding = nullptr;
    const TownController* town = TownController::Instance.Get();
    if (!town) return false;
    SiftingBuilding* best = nullptr;
    int fewest = 0;
    for (Building* building : town->GetBuildingsByBuildingID(BuildingID::Sifting)) {
        auto* sifting = dynamic_cast<SiftingBuilding*>(building);
        // A hidden or not yet bought building takes nothing.
        if (!sifting || !sifting->isActiveAndEnabled()) continue;
        const SiftingBuildingTankController* tank = sifting->SiftingBuildingTankController();
        // A tank without a worker area cannot be chosen, as GoToTank would have nowhere to send
        // the worker.
        if (!tank || !tank->WorkerInteractionArea()) continue;
        const int count = tank->TankItemCount();
        if (!best || count < fewest) {
            best = sifting;
            fewest = count;
        }
    }
    selectedSiftingBuilding = best;
    return best != nullptr;
}

void DropSoil::GoToTank() {
    const SiftingBuilding* sifting = selectedSiftingBuilding.Get();
    const SiftingBuildingTankController* tank = sifting ? sifting->SiftingBuildingTankController() : nullptr;
    const WorkerInteractionArea* area = tank ? tank->WorkerInteractionArea() : nullptr;
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (area && movement) movement->SetDestination(area->transform());
}

void DropSoil::UpdateState() {
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (!movement || !movement->IsWorkerActive()) return;
    const SiftingBuilding* sifting = selectedSiftingBuilding.Get();
    // The choice is kept while the building stays active, even if another tank becomes emptier
    // meanwhile.
    if (!sifting || !sifting->isActiveAndEnabled()) {
        if (!SelectSiftingBuilding()) return;
        GoToTank();
        return;
    }
    const SiftingBuildingTankController* tank = sifting->SiftingBuildingTankController();
    const WorkerInteractionArea* area = tank ? tank->WorkerInteractionArea() : nullptr;
    if (area && movement->NeedsWayTo(area->transform().position())) GoToTank();
}

void DropSoil::OnExit() {
    selectedSiftingBuilding = nullptr;
    dirtsToEmptyList.clear();
}

// Looks for the recorded items themselves, not for a dirt count, so dirt stacked after entry does
// not hold this at false. Without a stack there is nothing left to drop, hence true.
bool DropSoil::AllDirtEmptied() const {
    const CollectableStack* stack = StackOf(worker.Get());
    if (!stack) return true;
    for (const Ref<CollectableItem>& item : dirtsToEmptyList)
        if (stack->Contains(item.Get())) return false;
    return true;
}
