/*
 * Decides what a worker does next by wiring five states into a state machine. Awake collects the
 * sibling components, and Start waits setUpDelay before CreateStateController builds the states
 * and their guards. The small queries in between are the words the guards are written in: they
 * read stack, town and level afresh on each call and store nothing. A missing stack counts as
 * holding 0 items and having no capacity.
 */
#include "game/town/workers/Worker.h"

#include <vector>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/statemachine/StateController.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/workers/CollectDirt.h"
#include "game/town/workers/CollectIngot.h"
#include "game/town/workers/DropSoil.h"
#include "game/town/workers/SaleIngot.h"
#include "game/town/workers/WorkerIdle.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/town/workers/WorkerStackController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/log/Log.h"

namespace {

Routine BuildMachineLater(Ref<Worker> self) {
    co_await WaitForSeconds(Worker::setUpDelay);
    if (self) self->CreateStateController();
}

}  // namespace

void Worker::Awake() {
    movementController = gameObject().GetComponent<::WorkerMovementController>();
    stackController = gameObject().GetComponent<::WorkerStackController>();
    stateController = gameObject().GetComponent<::StateController>();
}

void Worker::Start() {
    StartRoutine(BuildMachineLater(Ref<Worker>(this)));
}

// The result is empty until the machine has entered a state, so callers have to expect that during
// the set-up delay.
std::string_view Worker::CurrentStateID() const {
    const ::StateController* states = stateController.Get();
    return states && states->CurrentState() ? states->CurrentState()->StateID() : std::string_view();
}

int Worker::StackAmount(CollectableItemType type) const {
    const ::WorkerStackController* stack = stackController.Get();
    const CollectableStack* items = stack ? stack->CollectableStack() : nullptr;
    return items ? items->GetItemAmountByType(type) : 0;
}

bool Worker::IsWorkerHasCapacity() const {
    const ::WorkerStackController* stack = stackController.Get();
    const CollectableStack* items = stack ? stack->CollectableStack() : nullptr;
    return items && items->HasCapacity();
}

bool Worker::IsAnyDirtOnWorker() const {
    return StackAmount(CollectableItemType::Dirt) > 0;
}

// A single ingot is enough.
bool Worker::IsEnoughIngotOnWorker() const {
    return StackAmount(CollectableItemType::Ingot) > 0;
}

// Only dirt and ingots are counted; an item of another type on the stack still leaves this true.
bool Worker::IsWorkerStackEmpty() const {
    return !IsAnyDirtOnWorker() && !IsEnoughIngotOnWorker();
}

// A tie goes to dirt: 2 and 2 give true, and so do 0 and 0. That is why the guards below ask for a
// stack that is not empty before using it.
bool Worker::IsDirtMoreThanIngot() const {
    return StackAmount(CollectableItemType::Dirt) >= StackAmount(CollectableItemType::Ingot);
}

// Asks the sifting building at index 0, the same one CollectIngot fetches from. The two have to
// agree, or the worker could be sent to an output that is empty.
bool Worker::IsEnoughIngotsOnSiftings() const {
    const TownController* town = TownController::Instance.Get();
    const auto* sifting =
        town ? dynamic_cast<const SiftingBuilding*>(town->GetBuildingByBuildingID(BuildingID::Sifting, 0)) : nullptr;
    const CollectableStack* output = sifting ? sifting->CollectableStack() : nullptr;
    return output && output->ItemCount() > 0;
}

bool Worker::IsTruckWaitingForSale() const {
    const TownController* town = TownController::Instance.Get();
    const auto* sales =
        town ? dynamic_cast<const SalesBuilding*>(town->GetBuildingByBuildingID(BuildingID::Sale, 0)) : nullptr;
    // The building's machine read directly: the guards ask this several times a frame per worker.
    const ::StateController* machine = sales ? sales->GetComponent<::StateController>() : nullptr;
    // Matched by text: if the sales state's ID were renamed, this would turn false with no compile
    // error and selling would stop.
    return machine && machine->CurrentState() && machine->CurrentState()->StateID() == "WaitingForSale";
}

// Goes through the same areas as CollectDirt::ChooseDirt, but does not look at whether the dirt
// item is active.
bool Worker::IsAnyDirtOnLevel() const {
    const LevelManager* levels = LevelManager::Instance.Get();
    const DigForTreasureLevel* level = levels ? levels->CurrentLevel() : nullptr;
    if (!level) return false;
    for (const Ref<DigArea>& area : level->DigAreas())
        if (area && area->IsAnyDirtOnArea()) return true;
    return false;
}

void Worker::CreateStateController() {
    ::StateController* states = stateController.Get();
    if (machineBuilt) return;
    if (!states) {
        Log::Error("Worker '" + gameObject().name + "' has no StateController on its object; it does nothing");
        return;
    }
    // Set only once a StateController has been found, so a call that failed above leaves a later
    // one free to try again, while a second call after success changes nothing.
    machineBuilt = true;
    const auto idle = std::make_shared<WorkerIdle>(*this);
    const auto collectDirt = std::make_shared<CollectDirt>(*this);
    const auto dropSoil = std::make_shared<DropSoil>(*this);
    const auto collectIngot = std::make_shared<CollectIngot>(*this);
    const auto saleIngot = std::make_shared<SaleIngot>(*this);
    states->SetStates({idle, collectDirt, dropSoil, collectIngot, saleIngot});

    // The guards read the worker and the states through handles: a guard outliving either reads false.
    const Ref<Worker> w(this);
    const std::weak_ptr<CollectDirt> collecting = collectDirt;
    const std::weak_ptr<DropSoil> dropping = dropSoil;
    const std::weak_ptr<CollectIngot> fetching = collectIngot;
    const std::weak_ptr<SaleIngot> selling = saleIngot;
    // These lambdas are captured by value in the guards below, because the locals are gone by the
    // time the machine runs them.
    auto cap = [w] { return w && w->IsWorkerHasCapacity(); };
    auto dirtW = [w] { return w && w->IsAnyDirtOnWorker(); };
    auto ingotW = [w] { return w && w->IsEnoughIngotOnWorker(); };
    auto empty = [w] { return w && w->IsWorkerStackEmpty(); };
    auto dirtGeIngot = [w] { return w && w->IsDirtMoreThanIngot(); };
    auto siftIngots = [w] { return w && w->IsEnoughIngotsOnSiftings(); };
    auto truck = [w] { return w && w->IsTruckWaitingForSale(); };
    auto levelDirt = [w] { return w && w->IsAnyDirtOnLevel(); };
    auto enough = [collecting] {
        const auto state = collecting.lock();
        return state && state->HasCollectEnoughDirt();
    };
    auto allIngots = [fetching] {
        const auto state = fetching.lock();
        return state && state->CollectedAllIngots();
    };
    // A lost state counts as finished here, while enough and allIngots above read false for one.
    auto dirtEmptied = [dropping] {
        const auto state = dropping.lock();
        return !state || state->AllDirtEmptied();
    };
    auto ingotsEmptied = [selling] {
        const auto state = selling.lock();
        return !state || state->AllIngotsEmptied();
    };
    // Ingots alone do not make a sale; a truck has to be waiting too. Without one, an idle worker
    // holding ingots may still go for more.
    auto sale = [=] { return ingotW() && truck(); };

    // At most one of the four idle guards holds at a time: a possible sale comes first, then
    // carried dirt, then ingots at the sifting output, then dirt on the level. A full worker with
    // ingots only and no truck meets none of them and waits in idle.
    states->AddTransition(*idle, collectDirt,
                          [=] { return cap() && !sale() && !dirtW() && !siftIngots() && levelDirt(); });
    states->AddTransition(*idle, collectIngot, [=] { return cap() && !sale() && !dirtW() && siftIngots(); });
    states->AddTransition(*idle, dropSoil, [=] { return dirtW() && !sale(); });
    states->AddTransition(*idle, saleIngot, [=] { return sale(); });

    // The round ends when the random target is reached, the level runs out of dirt or the stack is
    // full, whichever comes first.
    auto stillCollecting = [=] { return !enough() && levelDirt() && cap(); };
    states->AddTransition(*collectDirt, idle, [=] { return empty() && !levelDirt() && !siftIngots(); });
    // The larger load decides where to go: 3 dirt and 1 ingot lead to dropSoil, 1 dirt and 4
    // ingots to saleIngot. The truck is not asked here; if none waits, sold below is true at once
    // and saleIngot is left again.
    states->AddTransition(*collectDirt, dropSoil,
                          [=] { return !stillCollecting() && !empty() && dirtGeIngot(); });
    states->AddTransition(*collectDirt, saleIngot,
                          [=] { return !stillCollecting() && !empty() && !dirtGeIngot(); });
    states->AddTransition(*collectDirt, collectIngot, [=] { return empty() && !levelDirt() && siftIngots(); });

    // Once the dirt is gone, ingots at the sifting output come first, so the other three guards
    // all require that there are none. An empty worker then goes by the dirt on the level, and one
    // with ingots goes to sell.
    states->AddTransition(*dropSoil, idle,
                          [=] { return dirtEmptied() && !siftIngots() && empty() && !levelDirt(); });
    states->AddTransition(*dropSoil, collectDirt,
                          [=] { return dirtEmptied() && !siftIngots() && empty() && levelDirt(); });
    states->AddTransition(*dropSoil, collectIngot, [=] { return dirtEmptied() && siftIngots() && cap(); });
    states->AddTransition(*dropSoil, saleIngot, [=] { return dirtEmptied() && !siftIngots() && ingotW(); });

    // Same as allIngots or no capacity: a worker filled up while 5 ingots still lie at the output
    // is done fetching.
    auto fetched = [=] { return !(!allIngots() && cap()); };
    // Once fetched is true, exactly one of these four guards holds: sale first, then carried dirt,
    // then collectDirt if there is room and dirt on the level, otherwise idle. A change to one
    // condition needs the matching change in the others, or the worker could be left with no way
    // on.
    states->AddTransition(*collectIngot, idle,
                          [=] { return fetched() && !sale() && !dirtW() && (!cap() || !levelDirt()); });
    states->AddTransition(*collectIngot, collectDirt,
                          [=] { return fetched() && !sale() && !dirtW() && levelDirt() && cap(); });
    states->AddTransition(*collectIngot, dropSoil, [=] { return fetched() && !sale() && dirtW(); });
    states->AddTransition(*collectIngot, saleIngot, [=] { return fetched() && sale(); });

    // The truck leaving ends the state even with ingots left on the stack; they stay with the
    // worker for a later sale.
    auto sold = [=] { return ingotsEmptied() || !truck(); };
    states->AddTransition(*saleIngot, dropSoil, [=] { return sold() && dirtW(); });
    states->AddTransition(*saleIngot, collectDirt, [=] { return sold() && !dirtW() && cap() && levelDirt(); });
    // This guard overlaps its neighbours: with no dirt on the level it can hold together with the
    // dropSoil one above or the idle one below.
    states->AddTransition(*saleIngot, collectIngot,
                          [=] { return sold() && cap() && !levelDirt() && siftIngots(); });
    states->AddTransition(*saleIngot, idle, [=] { return sold() && !dirtW() && (!cap() || !levelDirt()); });

    // Idle is entered last, when the transitions are all in place for the machine's first check.
    states->ChangeState(idle);
}
