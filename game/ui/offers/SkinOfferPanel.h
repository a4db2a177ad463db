#pragma once
#include "game/ui/panels/Panel.h"
#include "game/ui/shop/ShopItemLibrary.h"

// Offers a skin for a rewarded advertisement. So far its place in the panel manager and the offered item.
class SkinOfferPanel : public Panel {
public:
    void SetOfferItem(const ShopItem& item) { _currentOfferedItem = item; }
    const ShopItem& CurrentOfferedItem() const { return _currentOfferedItem; }

private:
    ShopItem _currentOfferedItem;
};
