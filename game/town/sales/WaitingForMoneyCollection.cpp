/*
 * Gives the player the truck's money in batches while the player stands in the sale area. Entering
 * the state hides the stack label, announces the truck's return and opens the tailgate. Each
 * update then runs two clocks: one paces the takes, the other measures the unbroken stay and so
 * sets the batch size. Leaving the state announces the money as collected.
 */
#include "game/town/sales/WaitingForMoneyCollection.h"

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesTruckTailgateController.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

WaitingForMoneyCollection::WaitingForMoneyCollection(std::string stateID, SalesBuilding& salesBuilding)
    : _stateID(std::move(stateID)), _salesBuilding(salesBuilding) {}

// Upper bounds are inclusive: 2.0 s gives 7 items, a moment later it is 12, and past 8 s it stays
// at 40.
int WaitingForMoneyCollection::GetNByTime(float seconds) {
    if (seconds <= 0.5f) return 1;
    if (seconds <= 1.0f) return 2;
    if (seconds <= 2.0f) return 7;
    if (seconds <= 4.0f) return 12;
    if (seconds <= 6.0f) return 18;
    if (seconds <= 8.0f) return 30;
    return 40;
}

void WaitingForMoneyCollection::OnEnter() {
    SalesBuilding* building = _salesBuilding.Get();
    if (building)
        if (CollectableStackCapacityIndicator* label = building->SalesStackCapacityIndicator())
            label->gameObject().SetActive(false);
    _timer = 0.0f;
    _timer2 = 0.0f;
    EventManager::Get<SalesTruckReturns>().Execute();
    if (building)
        if (SalesTruckTailgateController* tailgate = building->SalesTruckTailgateController())
            tailgate->OpenTruckTailgate();
}

void WaitingForMoneyCollection::UpdateState() {
    SalesBuilding* building = _salesBuilding.Get();
    PlayerInteractionArea* area = building ? building->PlayerInteractionAreaForSale() : nullptr;
    PlayerCharacter* player = area ? area->PlayerCharacter() : nullptr;
    CollectableStack* pile = building ? building->MoneyStack() : nullptr;
    // Stepping away or emptying the pile ends the stay: a player who had reached 5 s, worth 18
    // items a take, starts again from the smallest batches.
    if (!player || !pile || pile->ItemCount() == 0) {
        _timer = 0.0f;
        _timer2 = 0.0f;
        return;
    }
    _timer += Time::deltaTime();
    _timer2 += Time::deltaTime();
    if (_timer < building->CollectFrequency()) return;
    // Only the pacing clock restarts; _timer2 runs on, so that later takes grow.
    _timer = 0.0f;
    const auto taken = pile->GetLastNItems(GetNByTime(_timer2), true);
    if (!taken || taken->empty()) return;
    if (!_isFirstMoneyCollected) {
        // Never cleared, so re-entering the state does not send the event again.
        _isFirstMoneyCollected = true;
        if (GameEventManager::Instance)
            GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::MoneyCollectedFromSalesTruck);
    }
    DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    for (CollectableItem* item : *taken) {
        if (!item) continue;
        item->Collect(player->gameObject());
        if (item->IsFlyingToCollector()) building->TrackMoneyInFlight(*item);
        // Counted as soon as the item is collected, even if it is still flying to the player.
        if (level) level->IncreaseCollectedMoneyAmount(1);
    }
}

void WaitingForMoneyCollection::OnExit() {
    _timer = 0.0f;
    _timer2 = 0.0f;
    EventManager::Get<SalesTruckMoneyCollected>().Execute();
}
