#include "game/ui/offers/GenericPanelWithRewardedButton.h"

#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/network/Reachability.h"
#include "platform/ui/Button.h"

void GenericPanelWithRewardedButton::OnEnable() {
    if (rewardedButton) {
        _subscribedButton = rewardedButton;
        _subscribedButton->onClick.AddListener(this,
                                               &GenericPanelWithRewardedButton::OnRewardedButtonClicked);
    }
    ApplyConnectivityRule();
}

void GenericPanelWithRewardedButton::OnDisable() {
    if (_subscribedButton)
        _subscribedButton->onClick.RemoveListener(this,
                                                  &GenericPanelWithRewardedButton::OnRewardedButtonClicked);
    _subscribedButton = nullptr;
}

void GenericPanelWithRewardedButton::ApplyConnectivityRule() {
    if (Button* button = rewardedButton.Get()) button->interactable = Reachability::IsInternetReachable();
}

void GenericPanelWithRewardedButton::OnRewardedButtonClicked() {
    if (!Reachability::IsInternetReachable()) {
        if (WarningText* warning = warningText.Get()) warning->ShowWarningText(-1.0f);
        ApplyConnectivityRule();
        return;
    }
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!ads) {
        ApplyConnectivityRule();
        return;
    }
    const Ref<GenericPanelWithRewardedButton> self(this);
    ads->HasRewarded(
        [self] {
            GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get();
            if (!shower) return;
            shower->ShowRewarded(
                [self] {
                    if (self && self->TransactionCompleted) self->TransactionCompleted();
                },
                {});
        },
        [self] {
            if (self) self->ApplyConnectivityRule();
        });
}
