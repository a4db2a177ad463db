/*
 * Walks a worker with ingots to the first sales building's sale area. OnEnter records the carried
 * ingots and selects the building; UpdateState only renews the walk and takes nothing off the
 * stack. The end is read from outside through AllIngotsEmptied, which checks the recorded ingots
 * against the stack.
 */
#include "game/town/workers/SaleIngot.h"

#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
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

void SaleIngot::OnEnter() {
    ingotsToEmptyList.clear();
    if (const CollectableStack* stack = StackOf(worker.Get())) {
        if (auto items = stack->GetItemsByTypes(acceptedTypes))
            for (CollectableItem* item : *items) ingotsToEmptyList.emplace_back(item);
    }
    const TownController* town = TownController::Instance.Get();
    // The cast gives null for a building of another class as well as for none. GoToSaleArea and
    // UpdateState then do nothing, and no destination is set.
    selectedSalesBuilding =
        town ? dynamic_cast<SalesBuilding*>(town->GetBuildingByBuildingID(BuildingID::Sale, 0)) : nullptr;
    GoToSaleArea();
}

void SaleIngot::GoToSaleArea() {
    const SalesBuilding* sales = selectedSalesBuilding.Get();
    const WorkerInteractionArea* area = sales ? sales->WorkerInteractionAreaForSale() : nullptr;
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    if (area && movement) movement->SetDestination(area->transform());
}

void SaleIngot::UpdateState() {
    // A warp or a level change's teleport cleared the path: walk back to the sale area.
    WorkerMovementController* movement = worker ? worker->WorkerMovementController() : nullptr;
    const SalesBuilding* sales = selectedSalesBuilding.Get();
    if (!movement || !movement->IsWorkerActive() || !sales) return;
    const WorkerInteractionArea* area = sales->WorkerInteractionAreaForSale();
    if (area && movement->NeedsWayTo(area->transform().position())) GoToSaleArea();
}

void SaleIngot::OnExit() {
    selectedSalesBuilding = nullptr;
    // With the list cleared, AllIngotsEmptied reads true outside the state, so its answer counts
    // only while the state is active.
    ingotsToEmptyList.clear();
}

// One recorded ingot still on the stack is enough for false: with 3 recorded and 2 unloaded the
// sale is unfinished. Ingots stacked after entry are not in the list and are ignored.
bool SaleIngot::AllIngotsEmptied() const {
    const CollectableStack* stack = StackOf(worker.Get());
    if (!stack) return true;
    for (const Ref<CollectableItem>& item : ingotsToEmptyList)
        if (stack->Contains(item.Get())) return false;
    return true;
}
