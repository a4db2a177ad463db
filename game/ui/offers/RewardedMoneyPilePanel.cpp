#include "game/ui/offers/RewardedMoneyPilePanel.h"

#include <string>

#include "game/flow/RewardedMoneyPile.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/panels/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void RewardedMoneyPilePanel::SetRewardedMoneyPile(RewardedMoneyPile* pile) {
    _rewardedMoneyPile = pile;
    if (Text* text = descriptionText.Get())
        text->text = "GET MONEY (+" + std::to_string(pile ? pile->HoldedMoneyAmount() : 0) + ")";
}

void RewardedMoneyPilePanel::OnEnable() {
    BuildingPanel::OnEnable();
    if (!getMoneyButton) return;
    _subscribedButton = getMoneyButton;
    _subscribedButton->onClick.AddListener(this, &RewardedMoneyPilePanel::OnGetMoneyClicked);
}

void RewardedMoneyPilePanel::OnDisable() {
    BuildingPanel::OnDisable();
    if (_subscribedButton)
        _subscribedButton->onClick.RemoveListener(this, &RewardedMoneyPilePanel::OnGetMoneyClicked);
    _subscribedButton = nullptr;
}

void RewardedMoneyPilePanel::OnGetMoneyClicked() {
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!ads) return;
    const Ref<RewardedMoneyPilePanel> self(this);
    ads->HasRewarded(
        [self] {
            if (GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get())
                shower->ShowRewarded(
                    [self] {
                        if (self) self->OnTransactionCompleted();
                    },
                    {});
        },
        {});
}

void RewardedMoneyPilePanel::OnTransactionCompleted() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ReturnToPreviousPanel();
    if (RewardedMoneyPile* pile = _rewardedMoneyPile.Get()) pile->GetMoney();
}
