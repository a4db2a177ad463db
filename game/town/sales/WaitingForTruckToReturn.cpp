/*
 * Runs the truck's trip on two events from its movement controller. Reaching the exchange point
 * sets the flag that lets UpdateState count the wait, and the path's end sets the one
 * IsTruckReturned reports. The building keeps the timer and swaps the goods, while this state
 * decides when the wait is over and sends the truck on.
 */
#include "game/town/sales/WaitingForTruckToReturn.h"

#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesBuildingUpgradeAreaUIHolderController.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "game/town/sales/SalesTruckTailgateController.h"

WaitingForTruckToReturn::WaitingForTruckToReturn(std::string stateID, SalesBuilding& salesBuilding,
                                                 float exchangeTimer)
    : _stateID(std::move(stateID)),
      _salesBuilding(salesBuilding),
      _truck(salesBuilding.SalesTruckMovementController()),
      _isTruckReachedExhangePoint(exchangeTimer > 0.0f) {
    // Subscribed for the object's whole life, not from OnEnter to OnExit; the destructor is the
    // counterpart.
    if (SalesTruckMovementController* truck = _truck.Get()) {
        truck->PathEnded.Add(Delegate<void()>(this, &WaitingForTruckToReturn::OnPathEnded));
        truck->ExchangePointReached.Add(
            Delegate<void()>(this, &WaitingForTruckToReturn::OnExchangePointReached));
    }
}

WaitingForTruckToReturn::~WaitingForTruckToReturn() {
    if (SalesTruckMovementController* truck = _truck.Get()) {
        truck->PathEnded.RemoveLast(Delegate<void()>(this, &WaitingForTruckToReturn::OnPathEnded));
        truck->ExchangePointReached.RemoveLast(
            Delegate<void()>(this, &WaitingForTruckToReturn::OnExchangePointReached));
    }
}

void WaitingForTruckToReturn::SetPadOpen(bool open) {
    SalesBuilding* building = _salesBuilding.Get();
    if (!building) return;
    if (SalesBuildingUpgradeAreaUIHolderController* labels = building->UpgradeAreaUIHolderController()) {
        labels->SetUpgradeTextActive(open);
        labels->SetWaitForTruckTextActive(!open);
    }
    // A solid pad keeps the player off it while the truck is away.
    if (PlayerInteractionArea* pad = building->PlayerInteractionAreaForUpgrade())
        pad->SetColliderTriggerActive(open);
}

void WaitingForTruckToReturn::OnEnter() {
    SalesTruckMovementController* truck = _truck.Get();
    // A truck restored in the middle of its wait must stay put; UpdateState sends it on once the
    // time is up.
    if (!_isTruckReachedExhangePoint && truck) truck->WaitAndMove(truckStartDelay);
    // Left set from the last trip, it would report the truck as back the moment this one begins.
    _isTruckReturned = false;
    SetPadOpen(false);
    if (SalesBuilding* building = _salesBuilding.Get())
        if (SalesTruckTailgateController* tailgate = building->SalesTruckTailgateController())
            tailgate->CloseTruckTailgate();
}

void WaitingForTruckToReturn::UpdateState() {
    SalesBuilding* building = _salesBuilding.Get();
    if (!_isTruckReachedExhangePoint || !building) return;
    building->UpdateTimer();
    if (building->ExhangeTimer() < building->CurrentWaitingTimeForExchange()) return;
    building->ExchangeGoods();
    // Timer and flag are both reset before the truck moves, so the goods are exchanged once per
    // stop.
    building->ResetTimer();
    _isTruckReachedExhangePoint = false;
    if (SalesTruckMovementController* truck = _truck.Get()) truck->SetCanMove(true, 0.0f);
}

void WaitingForTruckToReturn::OnExit() {
    // If it stayed set, the next OnEnter would take the truck as already waiting and not start it.
    _isTruckReachedExhangePoint = false;
    SetPadOpen(true);
}
