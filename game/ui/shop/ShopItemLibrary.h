#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/shop/ShopItemPriceType.h"
#include "platform/math/Color.h"

// The authored skin catalogue (held by GameDataManager). Sprites are named by their asset names. "Locked"
// below means: the id is not in the saved unlocked list (SaveManager::Instance; without it every item
// counts as locked).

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

// Where an item id stands in a library.
struct ItemCategoryItemIndexEntry {
    ShopItemCategory ItemCategory = ShopItemCategory::None;
    int ItemIndex = 0;
};

struct ShopItemLibrary {
    std::string ItemLibraryIcon;  // sprite
    std::string ItemLibraryName;
    bool AllowOnlyOneSelection = false;  // one selection for the whole library, kept under its first category
    std::vector<ItemCategoryItemsEntry> ItemCategoryItemsList;

    // The category's items; an empty list for a category the library lacks.
    const std::vector<ShopItem>& GetShopItemsByCategory(ShopItemCategory category) const;
    // The first match over the categories in order, items in order.
    std::optional<ItemCategoryItemIndexEntry> GetItemCategoryItemIndexEntryByItemId(
        const std::string& itemID) const;
    // A uniform choice among the category's locked items, leaving out, when levelCounter > 0, those with
    // an UnlockLevel above it. The price type is not consulted.
    std::optional<ShopItem> GetRandomLockedItemByCategory(ShopItemCategory category, int levelCounter) const;
    // The same, among the locked items of one price type only.
    std::optional<ShopItem> GetRandomLockedItemByCategory(ShopItemCategory category, int levelCounter,
                                                          ShopItemPriceType priceType) const;
    std::optional<std::string> GetRandomLockedItemIDByCategory(ShopItemCategory category,
                                                               int levelCounter) const;
    // The id of the first item with exactly that UnlockLevel; none when there is none or it is unlocked.
    std::optional<std::string> GetLockedItemIdByLevel(ShopItemCategory category, int level) const;

    static bool IsUnlockedInSave(const std::string& itemID);
};
