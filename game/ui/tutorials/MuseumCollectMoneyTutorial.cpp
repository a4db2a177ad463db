/*
 * Turns the cash desk's full-queue event into a showing of the inherited indicator step; the
 * subscription lasts while the component is enabled, and an event that comes once the step is
 * completed is ignored.
 */
#include "game/ui/tutorials/MuseumCollectMoneyTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"

void MuseumCollectMoneyTutorial::OnEnable() {
    IndicatorTutorial::OnEnable();
    EventManager::Get<MuseumCashDeskQueueCapacityReached>().AddListener(
        this, &MuseumCollectMoneyTutorial::OnQueueCapacityReached);
}

void MuseumCollectMoneyTutorial::OnDisable() {
    IndicatorTutorial::OnDisable();
    EventManager::Get<MuseumCashDeskQueueCapacityReached>().RemoveListener(
        this, &MuseumCollectMoneyTutorial::OnQueueCapacityReached);
}

void MuseumCollectMoneyTutorial::OnQueueCapacityReached() {
    if (!IsCompleted()) StartTutorial();
}
