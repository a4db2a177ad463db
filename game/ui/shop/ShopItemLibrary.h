#pragma once
#include <string>
#include <vector>

#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/shop/ShopItemPriceType.h"
#include "platform/math/Color.h"

// The authored skin catalogue (held by GameDataManager). Sprites are named by their asset names. Only the
// records live here so far; the shop's look-ups come with the skin shop.

struct ShopItem {
    std::string ItemID;  // for skins the SkinID member name
    std::string ItemName;
    std::string ItemIcon;        // sprite shown when unlocked
    std::string ItemIconLocked;  // sprite shown when locked
    ShopItemPriceType PriceType = ShopItemPriceType::Normal;
    int UnlockLevel = 0;
};

struct ItemCategoryItemsEntry {
    ::ShopItemCategory ShopItemCategory = ::ShopItemCategory::None;
    std::string CategoryHeaderText;
    std::string CategoryIcon;  // sprite
    Color CategoryColor;
    Color CategoryTextColor;
    std::vector<ShopItem> Items;
};

struct ShopItemLibrary {
    std::string ItemLibraryIcon;  // sprite
    std::string ItemLibraryName;
    bool AllowOnlyOneSelection = false;  // one selection for the whole library, kept under its first category
    std::vector<ItemCategoryItemsEntry> ItemCategoryItemsList;
};
