/*
 * Checks what a save record holds when constructed, what first-run set-up puts into it, and how
 * level data becomes a level entry. The optional lists need care, since an absent list and an
 * empty one are different states and the tests tell them apart.
 */
#include <gtest/gtest.h>

#include "game/framework/save/SaveState.h"

TEST(SaveState, ConstructedRecordHasEmptyListsAndNoOptionalValues) {
    const SaveState state;
    EXPECT_FALSE(state.isFirstPlay);
    EXPECT_FALSE(state.isHapticOn);
    EXPECT_EQ(state.levelCounter, 0);
    EXPECT_EQ(state.lastRandomLevelID, 0);
    EXPECT_FALSE(state.levelOrderText.has_value());
    EXPECT_FALSE(state.unlockedShopItemIds.has_value());
    EXPECT_FALSE(state.lastSelectedItems.has_value());
    EXPECT_TRUE(state.playerStackData.empty());
    EXPECT_TRUE(state.buildingSaveDatas.empty());
    EXPECT_EQ(state.levelObjectsSaveData, LevelIDSaveDataEntry{});
    EXPECT_FALSE(state.levelObjectsSaveData.digPowerUpOfferedAreaIds.has_value());
}

// The last random level changes from the constructed 0 to -1 and the level counter from 0 to 1, so
// a plain constructed record is no substitute for this call. The level order text stays absent.
TEST(SaveState, FirstRunValues) {
    SaveState state;
    state.LoadPreCreatedSaveState();
    EXPECT_TRUE(state.isFirstPlay);
    EXPECT_TRUE(state.isHapticOn);
    EXPECT_EQ(state.levelCounter, 1);
    EXPECT_EQ(state.lastRandomLevelID, -1);
    EXPECT_EQ(state.currentCurrencyAmount, 0);
    // Asserted, not expected, because the next line dereferences the optional.
    ASSERT_TRUE(state.unlockedShopItemIds.has_value());
    EXPECT_EQ(*state.unlockedShopItemIds, std::vector<std::string>{"DiggerMan"});
    ASSERT_TRUE(state.lastSelectedItems.has_value());
    ASSERT_EQ(state.lastSelectedItems->size(), 1u);
    EXPECT_EQ(state.lastSelectedItems->front().ShopItemCategory, ShopItemCategory::SkinBasic);
    EXPECT_EQ(state.lastSelectedItems->front().ShopItemID, "DiggerMan");
    EXPECT_EQ(state.levelObjectsSaveData.levelID, 0);
    EXPECT_TRUE(state.levelObjectsSaveData.levelSavableObjects.empty());
    EXPECT_FALSE(state.levelOrderText.has_value());
}

// Set-up replaces the lists instead of appending: two unlocked ids shrink to "DiggerMan", and the
// earlier SkinVip selection is gone.
TEST(SaveState, FirstRunValuesReplaceEarlierShopLists) {
    SaveState state;
    state.unlockedShopItemIds = std::vector<std::string>{"GoldenDigger", "DiggerMan"};
    state.lastSelectedItems =
        std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinVip, "GoldenDigger"}};
    state.LoadPreCreatedSaveState();
    EXPECT_EQ(*state.unlockedShopItemIds, std::vector<std::string>{"DiggerMan"});
    // Built outside the macro, which would split its arguments at the comma inside the braces.
    const std::vector<ItemCategoryItemIDEntry> selected{{ShopItemCategory::SkinBasic, "DiggerMan"}};
    EXPECT_EQ(*state.lastSelectedItems, selected);
}

TEST(LevelIDSaveDataEntry, FromLevelDataTakesEveryFieldAndTheListsExist) {
    LevelSaveData data;
    data.LevelSavableObjectsData.resize(2);
    data.CollectedDirtAmountInLevel = 7;
    data.CollectedMoneyAmountInLevel = 90;
    data.IsMoneyPileCollected = true;
    data.WorkerOfferedAreas = {3};
    const LevelIDSaveDataEntry entry(20, data);
    EXPECT_EQ(entry.levelID, 20);
    EXPECT_EQ(entry.levelSavableObjects, data.LevelSavableObjectsData);
    EXPECT_EQ(entry.collectedDirtAmount, 7);
    EXPECT_EQ(entry.collectedMoneyAmount, 90);
    EXPECT_TRUE(entry.isMoneyPileCollected);
    // The dig list was never filled in the source data. An absent optional is unequal to any
    // vector, so this passes when the list exists and is empty.
    EXPECT_EQ(entry.digPowerUpOfferedAreaIds, std::vector<int>{});
    EXPECT_EQ(entry.workerOfferedAreas, std::vector<int>{3});
    EXPECT_EQ(entry.usedDynamiteIds, std::vector<int>{});
}
