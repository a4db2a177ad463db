/*
 * Takes a click on the rewarded button through to a completed advertisement and then calls
 * TransactionCompleted. The click handler is attached while the panel is enabled, and the later
 * steps run in callbacks that check whether the panel still exists.
 */
#include "game/ui/offers/GenericPanelWithRewardedButton.h"

#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/widgets/WarningText.h"

namespace {
using ClickedHandler = Delegate<void(bool)>;
}

void GenericPanelWithRewardedButton::OnEnable() {
    if (RewardedButton* watch = rewardedButton.Get()) {
        // Remembers the button actually subscribed to, so OnDisable detaches from that one even if
        // rewardedButton has been reassigned since.
        _subscribedButton = watch;
        watch->ButtonClicked.Add(ClickedHandler(this, &GenericPanelWithRewardedButton::OnRewardedButtonClicked));
    }
    ApplyConnectivityRule();
}

void GenericPanelWithRewardedButton::OnDisable() {
    if (RewardedButton* watch = _subscribedButton.Get())
        watch->ButtonClicked.RemoveLast(
            ClickedHandler(this, &GenericPanelWithRewardedButton::OnRewardedButtonClicked));
    _subscribedButton = nullptr;
}

void GenericPanelWithRewardedButton::ApplyConnectivityRule() {
    if (RewardedButton* watch = rewardedButton.Get()) watch->UpdateButtonState();
}

void GenericPanelWithRewardedButton::OnRewardedButtonClicked(bool reachable) {
    if (!reachable) {
        if (WarningText* warning = warningText.Get()) warning->ShowWarningText(-1.0f);
        return;
    }
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!ads) {
        // Without an advertisement manager the click only refreshes the button's state.
        ApplyConnectivityRule();
        return;
    }
    const Ref<GenericPanelWithRewardedButton> self(this);
    ads->HasRewarded(
        [self] {
            // Looked up again instead of captured, because the manager may be gone when this
            // callback runs.
            GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get();
            if (!shower) return;
            shower->ShowRewarded(
                [self] {
                    // TransactionCompleted is called only from here, so it may be left unset and
                    // is tested first.
                    if (self && self->TransactionCompleted) self->TransactionCompleted();
                },
                {});
        },
        [self] {
            if (self) self->ApplyConnectivityRule();
        });
}
