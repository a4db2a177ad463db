/*
 * Overwrites only the first-run fields of a SaveState; lists such as collectedTreasures keep
 * whatever the record already holds.
 */
#include "game/framework/save/SaveState.h"

void SaveState::LoadPreCreatedSaveState() {
    isFirstPlay = true;
    isHapticOn = true;
    lastRandomLevelID = -1;
    levelCounter = 1;
    currentCurrencyAmount = 0;
    unlockedShopItemIds = std::vector<std::string>{"DiggerMan"};
    lastSelectedItems = std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinBasic, "DiggerMan"}};
}
