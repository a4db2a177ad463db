#pragma once
#include "game/ui/shop/ShopPanelBase.h"

// A shop whose locked Rewarded items are unlocked by watching a rewarded advertisement.
class GameShopPanel : public ShopPanelBase {
protected:
    void OnEnable() override;
    // Ready: shows it (success once displayed, else failure); not ready or no manager: failure at once.
    void TryToShowRewardedAdvertisement(std::function<void()> onSuccess,
                                        std::function<void()> onFailed) override;
};
