/*
 * Passes a click on one watch button through RewardedButton::Watch and reports either
 * TransactionCompleted or, on refusal, RewardedUpgradeButtonClicked with false, which an enabled
 * building panel answers with a warning.
 */
#include "game/ui/panels/IndependentRewardedButtonHolder.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/widgets/RewardedButton.h"

void IndependentRewardedButtonHolder::CheckButtonState() {
    if (RewardedButton* watch = rewardedButton.Get()) {
        watch->SetShown(true);
        watch->UpdateButtonState();
    }
}

void IndependentRewardedButtonHolder::OnEnable() {
    if (RewardedButton* watch = rewardedButton.Get()) {
        _subscribedRewarded = watch;
        watch->ButtonClicked.Add(
            Delegate<void(bool)>(this, &IndependentRewardedButtonHolder::OnRewardedButtonClicked));
    }
}

void IndependentRewardedButtonHolder::OnDisable() {
    if (RewardedButton* watch = _subscribedRewarded.Get())
        watch->ButtonClicked.RemoveLast(
            Delegate<void(bool)>(this, &IndependentRewardedButtonHolder::OnRewardedButtonClicked));
    _subscribedRewarded = nullptr;
}

void IndependentRewardedButtonHolder::OnRewardedButtonClicked(bool reachable) {
    const Ref<IndependentRewardedButtonHolder> self(this);
    RewardedButton::Watch(
        reachable,
        [self] {
            // The button is left as it is after success; hiding it or checking it again is up to
            // whoever listens.
            if (self) self->TransactionCompleted.Invoke();
        },
        [self] {
            // If the holder is gone by the time of the refusal, the event is not sent either.
            if (!self) return;
            EventManager::Get<RewardedUpgradeButtonClicked>().Execute(false);
            self->CheckButtonState();
        });
}
