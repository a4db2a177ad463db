/*
 * Applies the panel's select, unlock and delete operations to the strip's entries, held by Ref in
 * the order they were added. An empty Ref is skipped but keeps its slot, so the other indices do
 * not shift until the list is cleared.
 */
#include "game/ui/shop/ShopItemsContainer.h"

#include <string>

#include "game/ui/shop/ShopItemButton.h"
#include "platform/engine/GameObject.h"

void ShopItemsContainer::AddNewShopItemButton(ShopItemButton& button) {
    _holdedShopItemButtons.emplace_back(button);
}

void ShopItemsContainer::DeleteAllShopItemButtons() {
    for (const Ref<ShopItemButton>& button : _holdedShopItemButtons)
        if (button) Destroy(button->gameObject());
    _holdedShopItemButtons.clear();
}

void ShopItemsContainer::UnselectAllItems() {
    for (const Ref<ShopItemButton>& button : _holdedShopItemButtons)
        if (button) button->Unselect();
}

void ShopItemsContainer::SelectShopItem(const ShopItemButton& selected) {
    const std::string id = selected.HoldedShopItem().ItemID;
    for (const Ref<ShopItemButton>& button : _holdedShopItemButtons)
        if (button && button->HoldedShopItem().ItemID == id) button->Select();
}

// Touches this entry only; unselecting the others is left to the caller.
void ShopItemsContainer::UnlockShopItem(ShopItemButton& button) {
    button.UnlockShopItem();
}

ShopItemButton* ShopItemsContainer::GetShopItemButtonByIndex(int index) const {
    if (index < 0 || index >= HoldedItemsCount()) return nullptr;
    // Can be nullptr within the range too, when the entry itself has gone.
    return _holdedShopItemButtons[static_cast<std::size_t>(index)].Get();
}
