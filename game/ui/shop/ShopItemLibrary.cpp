/*
 * Searches the authored catalogue in list order and joins it with the saved unlock list to tell
 * locked items from unlocked ones. The random pickers all go through RandomLocked and differ only
 * in the filter they hand it. A search that finds nothing gives an empty list or nullopt, which
 * callers have to expect.
 */
#include "game/ui/shop/ShopItemLibrary.h"

#include <algorithm>

#include "game/framework/save/SaveManager.h"
#include "platform/engine/Random.h"

namespace {

// Lives at namespace scope because GetShopItemsByCategory returns it by reference, beyond the end
// of the call.
const std::vector<ShopItem> noItems;

// Collects pointers to the items that pass and copies only the chosen one, so items must stay
// unchanged during the call.
template <class Keep>
std::optional<ShopItem> RandomLocked(const std::vector<ShopItem>& items, int levelCounter, Keep keep) {
    std::vector<const ShopItem*> candidates;
    for (const ShopItem& item : items) {
        // Goes by the saved list alone, so a free item whose id was not saved is a candidate here,
        // although ShopPanelBase shows it as unlocked.
        if (ShopItemLibrary::IsUnlockedInSave(item.ItemID)) continue;
        // With levelCounter 5 an item of UnlockLevel 5 stays in and one of 6 drops out; at 0 or
        // below there is no limit.
        if (levelCounter > 0 && item.UnlockLevel > levelCounter) continue;
        if (!keep(item)) continue;
        candidates.push_back(&item);
    }
    // Has to precede the draw, which needs at least one candidate to index.
    if (candidates.empty()) return std::nullopt;
    return *candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

bool ShopItemLibrary::IsUnlockedInSave(const std::string& itemID) {
    if (!SaveManager::Instance) return false;
    const auto& unlocked = SaveManager::Instance->state.unlockedShopItemIds;
    // The saved list itself may be absent, which counts as nothing unlocked.
    return unlocked && std::find(unlocked->begin(), unlocked->end(), itemID) != unlocked->end();
}

const std::vector<ShopItem>& ShopItemLibrary::GetShopItemsByCategory(ShopItemCategory category) const {
    for (const ItemCategoryItemsEntry& entry : ItemCategoryItemsList)
        if (entry.ShopItemCategory == category) return entry.Items;
    return noItems;
}

std::optional<ItemCategoryItemIndexEntry> ShopItemLibrary::GetItemCategoryItemIndexEntryByItemId(
    const std::string& itemID) const {
    for (const ItemCategoryItemsEntry& entry : ItemCategoryItemsList) {
        // The index counts within the category, not the whole library: the third item of the
        // second category gives 2.
        for (std::size_t i = 0; i < entry.Items.size(); ++i)
            if (entry.Items[i].ItemID == itemID)
                return ItemCategoryItemIndexEntry{entry.ShopItemCategory, static_cast<int>(i)};
    }
    return std::nullopt;
}

std::optional<ShopItem> ShopItemLibrary::GetRandomLockedItemByCategory(ShopItemCategory category,
                                                                       int levelCounter) const {
    return RandomLocked(GetShopItemsByCategory(category), levelCounter, [](const ShopItem&) { return true; });
}

std::optional<ShopItem> ShopItemLibrary::GetRandomLockedItemByCategory(ShopItemCategory category,
                                                                       int levelCounter,
                                                                       ShopItemPriceType priceType) const {
    return RandomLocked(GetShopItemsByCategory(category), levelCounter,
                        [priceType](const ShopItem& item) { return item.PriceType == priceType; });
}

std::optional<std::string> ShopItemLibrary::GetRandomLockedItemIDByCategory(ShopItemCategory category,
                                                                            int levelCounter) const {
    if (auto item = GetRandomLockedItemByCategory(category, levelCounter)) return item->ItemID;
    return std::nullopt;
}

std::optional<std::string> ShopItemLibrary::GetLockedItemIdByLevel(ShopItemCategory category,
                                                                   int level) const {
    for (const ShopItem& item : GetShopItemsByCategory(category)) {
        if (item.UnlockLevel != level) continue;
        if (IsUnlockedInSave(item.ItemID)) return std::nullopt;
        return item.ItemID;
    }
    return std::nullopt;
}
