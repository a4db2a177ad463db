/*
 * Pairs a category with an item id, the form in which ShopPanelBase reads the saved selections.
 */
#pragma once
#include <string>

#include "game/ui/shop/ShopItemCategory.h"

// The item last selected in one shop category.
struct ItemCategoryItemIDEntry {
    ::ShopItemCategory ShopItemCategory = ::ShopItemCategory::None;
    std::string ShopItemID;

    ItemCategoryItemIDEntry() = default;
    // The leading :: names the enum, which the member of the same name hides.
    ItemCategoryItemIDEntry(::ShopItemCategory category, std::string itemID)
        : ShopItemCategory(category), ShopItemID(std::move(itemID)) {}

    bool operator==(const ItemCategoryItemIDEntry&) const = default;
};
