/*
 * Fills the skin shop's tabs and strip from the skin library, on opening and at each tab tap. Both
 * paths look up the saved skin with LastSelectedSkin, build the strip for one category with
 * InitializeShopPanel and only then scroll, as the index to scroll to counts within that category.
 * Opening takes the library from GameDataManager; a tab tap reuses the one the panel already
 * holds.
 */
#include "game/ui/shop/SkinsShopPanel.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/shop/ShopItemCategorySelectionButton.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

// Where the last selected skin stands; the library's first category and its first item when the save
// names one the library lacks.
ItemCategoryItemIndexEntry LastSelectedSkin(const ShopItemLibrary& library) {
    std::optional<std::string> id;
    if (SaveManager::Instance) id = SaveManager::Instance->GetLastSelectedItemID(ShopItemCategory::SkinBasic);
    if (id) {
        if (auto entry = library.GetItemCategoryItemIndexEntryByItemId(*id)) return *entry;
        Log::Warning("SkinsShopPanel: the saved skin '" + *id + "' is not in the skin library");
    }
    // Only the category is filled in; the item index keeps its default, and with an empty library
    // the category does too.
    ItemCategoryItemIndexEntry first;
    if (!library.ItemCategoryItemsList.empty())
        first.ItemCategory = library.ItemCategoryItemsList.front().ShopItemCategory;
    return first;
}

}  // namespace

void SkinsShopPanel::OnEnable() {
    GameShopPanel::OnEnable();
    EventManager::Get<ShopOpen>().Execute(shopPanelType);
    ClearShopPanel();
    // Both callbacks are empty and the result is dropped, so the shop is built the same way
    // whatever the answer.
    if (GameAdvertisementManager::Instance) GameAdvertisementManager::Instance->HasRewarded({}, {});
    if (!GameDataManager::Instance) {
        Log::Error("SkinsShopPanel: no GameDataManager; the shop shows nothing");
        return;
    }
    const ShopItemLibrary& library = GameDataManager::Instance->SkinShopItemLibrary();
    const ItemCategoryItemIndexEntry last = LastSelectedSkin(library);
    InitializeShopPanel(library, last.ItemCategory, true);
    MoveScrollBarToLastSelectedItem(last.ItemIndex);
}

void SkinsShopPanel::OnCategorySelectionButtonClicked(ShopItemCategorySelectionButton& button) {
    GameShopPanel::OnCategorySelectionButtonClicked(button);
    if (!CurrentLibrary()) return;
    const ShopItemLibrary& library = *CurrentLibrary();
    InitializeShopPanel(library, button.Category(), false);
    const ItemCategoryItemIndexEntry last = LastSelectedSkin(library);
    // The saved index is valid only on its own category's tab: with item 4 saved there, that tab
    // centres entry 4 and the others entry 0.
    MoveScrollBarToLastSelectedItem(last.ItemCategory == button.Category() ? last.ItemIndex : 0);
}
