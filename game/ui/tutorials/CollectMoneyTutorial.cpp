/*
 * Listens for the truck's return while enabled and starts the inherited showing.
 */
#include "game/ui/tutorials/CollectMoneyTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"

void CollectMoneyTutorial::OnEnable() {
    IndicatorTutorial::OnEnable();
    EventManager::Get<SalesTruckReturns>().AddListener(this, &CollectMoneyTutorial::OnSalesTruckReturns);
}

void CollectMoneyTutorial::OnDisable() {
    IndicatorTutorial::OnDisable();
    EventManager::Get<SalesTruckReturns>().RemoveListener(this, &CollectMoneyTutorial::OnSalesTruckReturns);
}

void CollectMoneyTutorial::OnSalesTruckReturns() {
    // A return before the step is completed shows it again; afterwards the event is ignored.
    if (!IsCompleted()) StartTutorial();
}
