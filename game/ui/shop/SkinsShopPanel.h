#pragma once
#include "game/ui/shop/GameShopPanel.h"

// The skin shop (Panel::Type SkinShop), opened by the shop building, over the tuning's skin library.
// Each opening raises ShopOpen, rebuilds tabs and strip for the category of the last selected SkinBasic
// skin and centres it; each tab rebuilds the strip for its category. The close button goes back to the
// previous panel, lets the camera follow the player again and raises ShopClose.
class SkinsShopPanel : public GameShopPanel {
protected:
    void OnEnable() override;
    void OnCategorySelectionButtonClicked(ShopItemCategorySelectionButton& button) override;
};
