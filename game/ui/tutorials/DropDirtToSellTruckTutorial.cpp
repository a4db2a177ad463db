/*
 * Starts a showing at each full stack and finishes at the sale area, bypassing CompleteTutorial so
 * that a showing under way is not cut short.
 */
#include "game/ui/tutorials/DropDirtToSellTruckTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"

void DropDirtToSellTruckTutorial::OnEnable() {
    IndicatorTutorial::OnEnable();
    EventManager::Get<PlayerStackCapacityReached>().AddListener(
        this, &DropDirtToSellTruckTutorial::OnPlayerStackCapacityReached);
    EventManager::Get<PlayerEnteredSaleArea>().AddListener(this,
                                                           &DropDirtToSellTruckTutorial::OnPlayerEnteredSaleArea);
}

void DropDirtToSellTruckTutorial::OnDisable() {
    IndicatorTutorial::OnDisable();
    EventManager::Get<PlayerStackCapacityReached>().RemoveListener(
        this, &DropDirtToSellTruckTutorial::OnPlayerStackCapacityReached);
    EventManager::Get<PlayerEnteredSaleArea>().RemoveListener(
        this, &DropDirtToSellTruckTutorial::OnPlayerEnteredSaleArea);
}

void DropDirtToSellTruckTutorial::OnPlayerStackCapacityReached() {
    if (!IsCompleted()) StartTutorial();
}

void DropDirtToSellTruckTutorial::OnPlayerEnteredSaleArea() {
    if (IsCompleted()) return;
    MarkCompleted();
    // The step still hears taps during the 0.1 s before its removal; without this flag
    // OnFingerDown would run CompleteTutorial and end the showing that is meant to run out by its
    // timer.
    _isLeaving = true;
    RemoveTutorial(removalDelay);
}

void DropDirtToSellTruckTutorial::OnFingerDown() {
    if (!_isLeaving) IndicatorTutorial::OnFingerDown();
}
