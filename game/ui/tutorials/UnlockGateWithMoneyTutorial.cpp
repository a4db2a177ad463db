/*
 * Starts the inherited indicator showing some time after money is collected from the sales truck.
 * As the counterpart of the key step it waits for the tuning and removes itself when gates open
 * with keys, so one of the two stays in a game.
 */
#include "game/ui/tutorials/UnlockGateWithMoneyTutorial.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "platform/tween/Tweens.h"

void UnlockGateWithMoneyTutorial::Start() {
    IndicatorTutorial::Start();
    if (isMarkedForDestruction()) return;
    StartRoutine(KeepForMoneyGates());
}

Routine UnlockGateWithMoneyTutorial::KeepForMoneyGates() {
    // The tuning may arrive after this step has started; reading it sooner would dereference an
    // empty Instance.
    co_await WaitUntil([] { return static_cast<bool>(GameDataManager::Instance); });
    if (GameDataManager::Instance->GateUnlockedWithKey()) RemoveTutorial();
}

void UnlockGateWithMoneyTutorial::OnEnable() {
    IndicatorTutorial::OnEnable();
    EventManager::Get<SalesTruckMoneyCollected>().AddListener(
        this, &UnlockGateWithMoneyTutorial::OnSalesTruckMoneyCollected);
}

void UnlockGateWithMoneyTutorial::OnDisable() {
    IndicatorTutorial::OnDisable();
    EventManager::Get<SalesTruckMoneyCollected>().RemoveListener(
        this, &UnlockGateWithMoneyTutorial::OnSalesTruckMoneyCollected);
}

void UnlockGateWithMoneyTutorial::OnSalesTruckMoneyCollected() {
    if (IsCompleted()) return;
    // A start due after the step has gone does nothing (StartTutorial checks that too).
    Tweens::DelayedCall(
        startDelay,
        [self = Ref<UnlockGateWithMoneyTutorial>(this)] {
            // The delayed call can outlive the step, for instance when KeepForMoneyGates removes
            // it meanwhile; the Ref then tests false.
            if (self) self->StartTutorial();
        },
        true);
}
