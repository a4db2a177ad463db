#pragma once
#include <vector>

#include "game/ui/shop/ShopItemCategory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ShopItemButton;
class Transform;

// Holds the strip's entries, in strip order, and the category they show.
class ShopItemsContainer : public Behaviour {
public:
    Ref<Transform> shopItemsHolder;  // parent of the entries: the scrolled content

    void AddNewShopItemButton(ShopItemButton& button);
    void DeleteAllShopItemButtons();  // destroys the entries' objects
    void UnselectAllItems();
    // Selects every entry holding the same item id as button.
    void SelectShopItem(const ShopItemButton& button);
    void UnlockShopItem(ShopItemButton& button);
    ShopItemButton* GetShopItemButtonByIndex(int index) const;  // nullptr out of range
    void SetShopItemsCategory(ShopItemCategory category) { _holdedItemsCategory = category; }

    ShopItemCategory HoldedItemsCategory() const { return _holdedItemsCategory; }
    int HoldedItemsCount() const { return static_cast<int>(_holdedShopItemButtons.size()); }

private:
    ShopItemCategory _holdedItemsCategory = ShopItemCategory::None;
    std::vector<Ref<ShopItemButton>> _holdedShopItemButtons;
};
