/*
 * Completes the step on the sales truck's departure and queues the sifting building's reveal
 * through a delayed call that holds only a Ref to the step.
 */
#include "game/ui/tutorials/SiftingBuildingRevealTutorial.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "platform/tween/Tweens.h"

void SiftingBuildingRevealTutorial::OnEnable() {
    EventManager::Get<SalesTruckStartToMove>().AddListener(
        this, &SiftingBuildingRevealTutorial::OnSalesTruckStartToMove);
}

void SiftingBuildingRevealTutorial::OnDisable() {
    EventManager::Get<SalesTruckStartToMove>().RemoveListener(
        this, &SiftingBuildingRevealTutorial::OnSalesTruckStartToMove);
}

void SiftingBuildingRevealTutorial::OnSalesTruckStartToMove() {
    if (IsCompleted()) return;
    // Marked before the delay, so a second departure within tutorialDelay returns above and one
    // reveal is queued.
    MarkCompleted();
    Tweens::DelayedCall(
        tutorialDelay,
        [self = Ref<SiftingBuildingRevealTutorial>(this)] {
            if (self) self->RevealWithTutorial(BuildingID::Sifting);
        },
        true);
}
