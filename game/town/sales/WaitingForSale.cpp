/*
 * Moves accepted goods from the stacks of characters in the sale areas onto the truck's load.
 * Entering the state subscribes to the areas' events and records whoever already stands there;
 * from then on the events add and remove records. A record ties an owner to its stack and to the
 * accepted items found on it at that moment, and UpdateState works through those items at the
 * building's sale frequency. Leaving the state unsubscribes, drops the records and announces that
 * the truck starts to move.
 */
#include "game/town/sales/WaitingForSale.h"

#include <algorithm>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/statemachine/StateController.h"
#include "game/gameplay/collectables/AddToStack.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesTruckTailgateController.h"
#include "game/town/workers/WorkerCharacter.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace {

// Has to equal the ID of the worker state in which loading is allowed, because LoadNextItem
// compares the two as text.
constexpr std::string_view workerSaleStateID = "SaleIngot";

// An item the full load refused lies loose in the town; the town's scope saves it from now on.
void KeepLooseItemSaved(CollectableItem& item) {
    TownController* town = TownController::Instance.Get();
    TownSaveController* townSave = town ? town->TownSaveController() : nullptr;
    SaveStateController* scope = townSave ? townSave->SaveStateController() : nullptr;
    SavableObject* savable = item.gameObject().GetComponent<SavableObject>();
    // Without a town, its save scope or a SavableObject on the item, the item is left
    // unregistered.
    if (scope && savable) scope->AddSavableObject(*savable);
}

}  // namespace

WaitingForSale::WaitingForSale(std::string stateID, SalesBuilding& salesBuilding)
    : _stateID(std::move(stateID)), _salesBuilding(salesBuilding) {}

// The areas' delegates point at this object, so one destroyed before OnExit ran must still take
// them out.
WaitingForSale::~WaitingForSale() {
    Unsubscribe();
}

void WaitingForSale::Subscribe() {
    SalesBuilding* building = _salesBuilding.Get();
    if (!building) return;
    if (PlayerInteractionArea* area = building->PlayerInteractionAreaForSale()) {
        area->PlayerEnteredArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &WaitingForSale::OnPlayerEnteredArea));
        area->PlayerExitedArea.Add(
            Delegate<void(PlayerCharacter&)>(this, &WaitingForSale::OnPlayerExitedArea));
        // Kept so that Unsubscribe reaches the very area used here without asking the building,
        // which may be gone by then.
        _subscribedPlayerArea = area;
    }
    if (WorkerInteractionArea* area = building->WorkerInteractionAreaForSale()) {
        area->WorkerEnteredArea.Add(
            Delegate<void(WorkerCharacter&)>(this, &WaitingForSale::OnWorkerEnteredArea));
        area->WorkerExitedArea.Add(
            Delegate<void(WorkerCharacter&)>(this, &WaitingForSale::OnWorkerExitedArea));
        _subscribedWorkerArea = area;
    }
}

void WaitingForSale::Unsubscribe() {
    if (PlayerInteractionArea* area = _subscribedPlayerArea.Get()) {
        area->PlayerEnteredArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &WaitingForSale::OnPlayerEnteredArea));
        area->PlayerExitedArea.RemoveLast(
            Delegate<void(PlayerCharacter&)>(this, &WaitingForSale::OnPlayerExitedArea));
    }
    if (WorkerInteractionArea* area = _subscribedWorkerArea.Get()) {
        area->WorkerEnteredArea.RemoveLast(
            Delegate<void(WorkerCharacter&)>(this, &WaitingForSale::OnWorkerEnteredArea));
        area->WorkerExitedArea.RemoveLast(
            Delegate<void(WorkerCharacter&)>(this, &WaitingForSale::OnWorkerExitedArea));
    }
    // With both refs empty a second call does nothing, as when the destructor runs after OnExit.
    _subscribedPlayerArea.Reset();
    _subscribedWorkerArea.Reset();
}

void WaitingForSale::OnEnter() {
    SalesBuilding* building = _salesBuilding.Get();
    if (!building) return;
    if (CollectableStackCapacityIndicator* label = building->SalesStackCapacityIndicator()) {
        label->gameObject().SetActive(true);
        label->UpdateIndicator();
    }
    Subscribe();
    if (SalesTruckTailgateController* tailgate = building->SalesTruckTailgateController())
        tailgate->OpenTruckTailgate();
    // Whoever walked in before this state was entered raised the event too early for it to be
    // heard, so players and workers already inside are recorded here.
    if (PlayerInteractionArea* area = building->PlayerInteractionAreaForSale())
        if (PlayerCharacter* player = area->PlayerCharacter())
            AddStackOwner(player->gameObject(), building->AcceptedCollectableTypes());
    if (WorkerInteractionArea* area = building->WorkerInteractionAreaForSale())
        for (WorkerCharacter* worker : area->WorkerCharacters())
            if (worker) AddStackOwner(worker->gameObject(), _workerAcceptedTypes);
}

void WaitingForSale::OnExit() {
    // Subscriptions and records go before the event is sent, so its handlers find no owners left
    // in StackOwners.
    Unsubscribe();
    _stackOwners.clear();
    EventManager::Get<SalesTruckStartToMove>().Execute();
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::SalesTruckStackReachedMaxCapacity);
}

// Takes a snapshot: goods gained while standing in the area are not added to it, and a character
// carrying nothing of the given types gets no record at all.
void WaitingForSale::AddStackOwner(GameObject& owner, const std::vector<CollectableItemType>& types) {
    CollectableStack* stack = owner.GetComponentInChildren<CollectableStack>();
    if (!stack || !stack->IsItemTypesExists(types)) return;
    std::vector<Ref<CollectableItem>> items;
    if (auto found = stack->GetItemsByTypes(types))
        for (CollectableItem* item : *found) items.emplace_back(item);
    _stackOwners.emplace_back(owner, *stack, std::move(items));
}

// Does nothing for a character that got no record on entry, which is normal for one that came
// without accepted goods.
void WaitingForSale::RemoveStackOwner(const GameObject& owner) {
    const auto found = std::find_if(_stackOwners.begin(), _stackOwners.end(),
                                    [&](const StackOwner& record) { return record.owner.Get() == &owner; });
    if (found != _stackOwners.end()) _stackOwners.erase(found);
}

void WaitingForSale::OnPlayerEnteredArea(PlayerCharacter& player) {
    if (SalesBuilding* building = _salesBuilding.Get())
        AddStackOwner(player.gameObject(), building->AcceptedCollectableTypes());
    // Sent even when the player brought nothing to sell.
    EventManager::Get<PlayerEnteredSaleArea>().Execute();
}

void WaitingForSale::OnPlayerExitedArea(PlayerCharacter& player) {
    RemoveStackOwner(player.gameObject());
}

void WaitingForSale::OnWorkerEnteredArea(WorkerCharacter& worker) {
    AddStackOwner(worker.gameObject(), _workerAcceptedTypes);
}

void WaitingForSale::OnWorkerExitedArea(WorkerCharacter& worker) {
    RemoveStackOwner(worker.gameObject());
}

void WaitingForSale::UpdateState() {
    SalesBuilding* building = _salesBuilding.Get();
    if (!building || _stackOwners.empty()) return;
    const float frequency = building->SaleFrequency();
    for (std::size_t i = 0; i < _stackOwners.size(); ++i) {
        StackOwner& record = _stackOwners[i];
        // A record whose items have run out stays listed until its owner leaves; it is passed over
        // before Tick.
        if (!record.stackItemsOfAcceptableTypes || record.stackItemsOfAcceptableTypes->empty()) continue;
        // Pacing is kept per record, so two owners together load two items in the time one owner
        // loads one.
        if (!record.Tick(Time::deltaTime(), frequency)) continue;
        if (!LoadNextItem(record)) return;
    }
}

// Hands over one item at most. True lets the pass go on to the next record, and it is also the
// answer when nothing moved: an owner, stack or load that is gone, no listed item left, or an item
// without AddToStack.
bool WaitingForSale::LoadNextItem(StackOwner& record) {
    GameObject* owner = record.owner.Get();
    CollectableStack* ownerStack = record.collectibleStack.Get();
    SalesBuilding* building = _salesBuilding.Get();
    CollectableStack* load = building ? building->SalesStack() : nullptr;
    if (!owner || !ownerStack || !load) {
        // The emptied list makes UpdateState pass over this record from now on.
        record.stackItemsOfAcceptableTypes->clear();
        return true;
    }
    // An owner without a StateController is not held to this check. The item list is still
    // untouched here, so a busy worker keeps its goods for a later turn.
    if (const StateController* states = owner->GetComponent<StateController>()) {
        const auto& current = states->CurrentState();
        if (!current || current->StateID() != workerSaleStateID) return false;
    }
    auto& items = *record.stackItemsOfAcceptableTypes;
    // An item that left the stack since the record was made (dropped, given to another building) is
    // no longer this character's to hand over.
    while (!items.empty() && !(items.front() && ownerStack->Contains(items.front().Get())))
        items.erase(items.begin());
    // With A, B and C listed and A dropped since, the loop strips A and B is handed over; if all
    // three are gone, this turn moves nothing.
    if (items.empty()) return true;
    // The reference is to the item itself, not to the list entry, so it stays valid when the entry
    // is erased next.
    CollectableItem& item = *items.front();
    items.erase(items.begin());

    AddToStack* addToStack = item.gameObject().GetComponent<AddToStack>();
    // The entry is already off the list, so the warning does not repeat at every turn while the
    // owner stands here.
    if (!addToStack) {
        Log::Warning("WaitingForSale: '" + item.gameObject().name + "' has no AddToStack; it stays with '" +
                     owner->name + "'");
        return true;
    }
    if (!_isIngotGathered && item.CollectableItemData().itemType == CollectableItemType::Ingot) {
        _isIngotGathered = true;
        if (owner->GetComponent<PlayerCharacter>() && GameEventManager::Instance)
            GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::IngotLoadedTruck);
    }
    // Leaves the owner's stack before it is offered to the load, so the two stacks do not hold it
    // at once.
    ownerStack->RemoveItem(&item);
    addToStack->Execute(load->gameObject());
    // Asks the load whether it took the item: a refused one is by now on neither stack.
    if (!load->Contains(&item)) KeepLooseItemSaved(item);
    return true;
}
