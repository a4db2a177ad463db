#pragma once
#include "game/ui/shop/ShopItemButton.h"

// The placeholder at the end of the strip: it keeps what it is given and answers nothing.
class ComingSoonShopItemButton : public ShopItemButton {
public:
    void InitializeShopItemButton(const ShopItem& item, bool isUnlocked, bool isSelected) override {
        _holdedShopItem = item;
        _isUnlocked = isUnlocked;
        _isSelected = isSelected;
    }
    void UnlockShopItem() override {}
    void Unselect() override {}
    void Select() override {}
};
