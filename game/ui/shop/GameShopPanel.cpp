/*
 * Connects ShopPanelBase's unlocking of Rewarded items to the advertisement manager: it asks
 * whether an advertisement is ready, then shows it.
 */
#include "game/ui/shop/GameShopPanel.h"

#include "game/services/ads/GameAdvertisementManager.h"

void GameShopPanel::OnEnable() {
    ShopPanelBase::OnEnable();
}

void GameShopPanel::TryToShowRewardedAdvertisement(std::function<void()> onSuccess,
                                                   std::function<void()> onFailed) {
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!ads) {
        if (onFailed) onFailed();
        return;
    }
    ads->HasRewarded(
        [onSuccess, onFailed] {
            // Looked up again because the answer may arrive after the manager found above has
            // gone.
            if (GameAdvertisementManager* ready = GameAdvertisementManager::Instance.Get())
                ready->ShowRewarded(onSuccess, onFailed);
            else if (onFailed)
                onFailed();
        },
        onFailed);
}
