/*
 * Builds a horizontally scrolled strip of shop entries with optional category tabs, and turns
 * scrolling and taps into saved selections, unlocks and events. InitializeShopPanel fills the
 * strip, MoveScrollBarToLastSelectedItem sets the centred entry, and scrolling then replaces it
 * through ChangeShopItemByPosition. Centring an entry makes it interactable and announces it, but
 * selecting or unlocking it takes a tap. Positions rest on _shopItemButtonWidth: entry i sits at i
 * times the width and is centred when the content's x is minus that.
 */
#include "game/ui/shop/ShopPanelBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/shop/ComingSoonShopItemButton.h"
#include "game/ui/shop/ScrollRectController.h"
#include "game/ui/shop/ShopItemButton.h"
#include "game/ui/shop/ShopItemCategorySelectionButton.h"
#include "game/ui/shop/ShopItemsContainer.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void ShopPanelBase::Awake() {
    if (Button* close = closeButton.Get()) close->onClick.AddListener([this] { OnCloseButtonClicked(); });
}

// OnDisable needs the handles kept here to unsubscribe; without that pairing, a panel enabled
// twice would handle each scroll step twice.
void ShopPanelBase::OnEnable() {
    if (ScrollRectController* scroller = shopScroller.Get()) {
        scrollHandle = scroller->Scroll.Add([this](float speed, Vector2 at) { OnScroll(speed, at); });
        scrollEndHandle = scroller->ScrollEnd.Add([this](Vector2 at) { OnScrollEnd(at); });
    }
}

void ShopPanelBase::OnDisable() {
    if (ScrollRectController* scroller = shopScroller.Get()) {
        scroller->Scroll.Remove(scrollHandle);
        scroller->ScrollEnd.Remove(scrollEndHandle);
    }
}

// Free items need no saved id; the others count as unlocked only once theirs is saved.
bool ShopPanelBase::IsShopItemUnlocked(const ShopItem& item) const {
    return item.PriceType == ShopItemPriceType::None || ShopItemLibrary::IsUnlockedInSave(item.ItemID);
}

// With AllowOnlyOneSelection only the id saved under the first category counts, whichever category
// the item belongs to; otherwise a match under any category will do. Without a save or a library
// nothing is selected.
bool ShopPanelBase::IsShopItemSelected(const ShopItem& item) const {
    if (!SaveManager::Instance || !_currentShopItemLibrary) return false;
    const SaveManager& save = *SaveManager::Instance;
    if (_currentShopItemLibrary->AllowOnlyOneSelection) {
        const auto& categories = _currentShopItemLibrary->ItemCategoryItemsList;
        if (categories.empty()) return false;
        const auto last = save.GetLastSelectedItemID(categories.front().ShopItemCategory);
        return last && *last == item.ItemID;
    }
    const auto& entries = save.state.lastSelectedItems;
    return entries &&
           std::any_of(entries->begin(), entries->end(),
                       [&](const ItemCategoryItemIDEntry& entry) { return entry.ShopItemID == item.ItemID; });
}

// The category a selection is saved under, which has to agree with where IsShopItemSelected looks.
// If a one-selection library lists SkinBasic first and the strip shows SkinVip, the id still goes
// under SkinBasic.
ShopItemCategory ShopPanelBase::SelectionCategory() const {
    if (_currentShopItemLibrary && _currentShopItemLibrary->AllowOnlyOneSelection &&
        !_currentShopItemLibrary->ItemCategoryItemsList.empty())
        return _currentShopItemLibrary->ItemCategoryItemsList.front().ShopItemCategory;
    return shopItemsContainer ? shopItemsContainer->HoldedItemsCategory() : ShopItemCategory::None;
}

// Removes the tabs only; the entries are cleared by InitializeShopPanel. That method appends tabs
// without looking for old ones, so clear them before calling it again with isShopOpen true.
void ShopPanelBase::ClearShopPanel() {
    for (const Ref<ShopItemCategorySelectionButton>& tab : _shopItemCategorySelectionButtons)
        if (tab) Destroy(tab->gameObject());
    _shopItemCategorySelectionButtons.clear();
    _currentSelectedItemCategoryButton = nullptr;
}

// Rebuilds the strip for one category and, when isShopOpen is true, creates the tabs as well; with
// false the existing tabs are kept and only their selection changes. The panel stores a pointer to
// library, which must therefore live as long as the panel uses it.
void ShopPanelBase::InitializeShopPanel(const ShopItemLibrary& library, ShopItemCategory category,
                                        bool isShopOpen) {
    _currentShopItemLibrary = &library;

    const auto& categories = library.ItemCategoryItemsList;
    if (isShopOpen && categories.size() > 1 && itemCategoryButtonsHolder) {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            GameObject& object =
                Instantiate(shopItemCategorySelectionButtonTemplate, *itemCategoryButtonsHolder);
            auto* tab = object.GetComponent<ShopItemCategorySelectionButton>();
            if (!tab) continue;
            const ItemCategoryItemsEntry& entry = categories[i];
            tab->InitializeButton(entry.ShopItemCategory, entry.CategoryHeaderText, entry.CategoryTextColor,
                                  entry.CategoryColor);
            if (RectTransform* rect = object.GetComponent<RectTransform>()) {
                // Spreads the tabs evenly about x = 0. Three tabs 160 wide get offsets -1, 0 and
                // 1, hence x = -180, 0 and 180; two get -0.5 and 0.5, hence -90 and 90.
                const float offset = static_cast<float>(i) - 0.5f * static_cast<float>(categories.size() - 1);
                rect->anchoredPosition.x = offset * (rect->sizeDelta.x + 20.0f);
            }
            const Ref<ShopItemCategorySelectionButton> ref(tab);
            if (Button* click = tab->ClickButton())
                click->onClick.AddListener([this, ref] {
                    if (ref) OnCategorySelectionButtonClicked(*ref);
                });
            _shopItemCategorySelectionButtons.push_back(ref);
        }
    }

    ShopItemsContainer* container = shopItemsContainer.Get();
    // Leaves before ShopInitialized, so listeners are not told of a strip that was not built.
    if (!container) {
        Log::Error("ShopPanelBase on '" + gameObject().name +
                   "': no shopItemsContainer; the shop shows nothing");
        return;
    }
    const std::vector<ShopItem>& items = library.GetShopItemsByCategory(category);
    container->DeleteAllShopItemButtons();
    container->SetShopItemsCategory(category);
    Transform* holder = container->shopItemsHolder.Get();
    if (!holder) holder = &container->transform();

    int index = 0;
    // index counts the entries actually placed, so an object without a ShopItemButton leaves no
    // gap. The first entry's width becomes the spacing for all: at 200 the third entry stands at x
    // = 400.
    auto place = [&](ShopItemButton& entry) {
        if (RectTransform* rect = entry.gameObject().GetComponent<RectTransform>()) {
            if (index == 0) _shopItemButtonWidth = rect->rect().width;
            rect->anchoredPosition.x = static_cast<float>(index) * _shopItemButtonWidth;
        }
        // Entries start out as not centred; MoveScrollBarToLastSelectedItem and
        // ChangeShopItemByPosition turn on the one in the centre.
        entry.SetInteractable(false);
        entry.transform().SetLocalScale(Vector3(1.0f));
        container->AddNewShopItemButton(entry);
        ++index;
    };
    for (const ShopItem& item : items) {
        GameObject& object = Instantiate(shopItemButtonTemplate, *holder);
        auto* entry = object.GetComponent<ShopItemButton>();
        if (!entry) continue;
        entry->InitializeShopItemButton(item, IsShopItemUnlocked(item), IsShopItemSelected(item));
        entry->Clicked = [this](ShopItemButton& clicked) { OnShopItemButtonClicked(clicked); };
        place(*entry);
    }
    hasComingSoonEntry = false;
    if (useComingSoonButton) {
        GameObject& object = Instantiate(shopItemButtonComingSoonTemplate, *holder);
        if (auto* placeholder = object.GetComponent<ShopItemButton>()) {
            // The placeholder holds an empty item, and its Clicked is not set here, so it reports
            // no taps to the panel.
            placeholder->InitializeShopItemButton(ShopItem{}, true, false);
            place(*placeholder);
            // Set only once the placeholder is really in the strip, because LastRealIndex leaves
            // it out of the count.
            hasComingSoonEntry = true;
        }
    }

    if (!_shopItemCategorySelectionButtons.empty()) {
        // Resets every tab before one is chosen. Select then kills the shrinking tween this has
        // just started on the matching tab.
        for (const Ref<ShopItemCategorySelectionButton>& tab : _shopItemCategorySelectionButtons)
            if (tab) tab->Deselect();
        for (const Ref<ShopItemCategorySelectionButton>& tab : _shopItemCategorySelectionButtons) {
            if (tab && tab->Category() == category) {
                _currentSelectedItemCategoryButton = tab;
                // On opening, the tab has its full height at once; on a later change of category
                // it grows.
                tab->Select(!isShopOpen);
                break;
            }
        }
    }
    if (ScrollRectController* scroller = shopScroller.Get()) scroller->SetScrollPos(0.0f);
    // Comes last, when entries, tabs and scroll position are in place for listeners to work on.
    ShopInitialized.Invoke();
}

void ShopPanelBase::OnShopItemButtonClicked(ShopItemButton& button) {
    // Tested before IsUnlocked because an entry can be both, and a selected one must not be
    // selected again.
    if (button.IsSelected())
        OnAlreadySelectedShopItemButtonClicked(button);
    else if (button.IsUnlocked())
        OnUnlockedButNotSelectedShopItemButtonClicked(button);
    else
        OnNotUnlockedShopItemButtonClicked(button);
}

// Unselecting first gives the previously equipped entry its select button back before the tapped
// one takes the mark. The choice is saved before ItemSelected is sent, so listeners that read the
// save find the new id.
void ShopPanelBase::OnUnlockedButNotSelectedShopItemButtonClicked(ShopItemButton& button) {
    ShopItemsContainer& container = *shopItemsContainer;
    container.UnselectAllItems();
    container.SelectShopItem(button);
    const std::string id = button.HoldedShopItem().ItemID;
    if (SaveManager::Instance) SaveManager::Instance->SetLastSelectedItemID(id, SelectionCategory());
    EventManager::Get<ItemSelected>().Execute(id, container.HoldedItemsCategory(), shopPanelType);
}

void ShopPanelBase::OnNotUnlockedShopItemButtonClicked(ShopItemButton& button) {
    if (button.HoldedShopItem().PriceType != ShopItemPriceType::Rewarded) return;
    // Has to precede the request: failure may be reported before the call returns, and that
    // callback enables the panel again. Disabling it afterwards would leave it disabled.
    SetShopPanelInteractable(false);
    // The advertisement may end after the panel or the entry has gone, so the callbacks hold Refs
    // and test them. While the panel remains, either outcome makes it interactable again.
    const Ref<ShopItemButton> entry(&button);
    const Ref<ShopPanelBase> self(this);
    TryToShowRewardedAdvertisement(
        [self, entry] {
            if (self && entry)
                self->HandleRewardedOnItemUnlock(*entry, true);
            else if (self)
                self->SetShopPanelInteractable(true);
        },
        [self, entry] {
            if (self && entry)
                self->HandleRewardedOnItemUnlock(*entry, false);
            else if (self)
                self->SetShopPanelInteractable(true);
        });
}

void ShopPanelBase::HandleRewardedOnItemUnlock(ShopItemButton& button, bool success) {
    if (success) {
        UnlockShopItem(button);
    } else if (WarningText* warning = warningText.Get()) {
        warning->SetWarningText(tryAgainLaterText);
        warning->ShowWarningText(-1.0f);
    }
    // Runs after success and failure alike, undoing the block set before the advertisement was
    // requested.
    SetShopPanelInteractable(true);
}

// Saves first, updates the strip next and notifies last, so listeners find both already changed.
// Unlocking also selects the item, hence the two events.
void ShopPanelBase::UnlockShopItem(ShopItemButton& button) {
    // A copy, because the handlers called below may rebuild the strip while the id and price type
    // are still needed.
    const ShopItem item = button.HoldedShopItem();
    if (SaveManager::Instance) {
        SaveManager::Instance->SetLastSelectedItemID(item.ItemID, SelectionCategory());
        SaveManager::Instance->UnlockShopItem(item.ItemID);
    }
    ShopItemsContainer& container = *shopItemsContainer;
    container.UnselectAllItems();
    container.SelectShopItem(button);
    container.UnselectAllItems();
    // Comes after the unselecting, so this entry alone ends up selected, now with its unlocked
    // icon.
    container.UnlockShopItem(button);
    const ShopItemCategory category = container.HoldedItemsCategory();
    // The leading :: names the event type; plain ItemUnlocked is the panel's own callback list,
    // invoked below.
    EventManager::Get<::ItemUnlocked>().Execute(item.ItemID, category, shopPanelType);
    EventManager::Get<ItemSelected>().Execute(item.ItemID, category, shopPanelType);
    ItemUnlocked.Invoke(item.ItemID);
    if (GameEventManager::Instance) GameEventManager::Instance->ShopItemUnlocked(item.ItemID, item.PriceType);
}

void ShopPanelBase::SetShopPanelInteractable(bool interactable) {
    // Set apart from the group, so that the close button too is out of use while an advertisement
    // is pending.
    if (Button* close = closeButton.Get()) close->interactable = interactable;
    if (CanvasGroup* group = shopContainerCanvasGroup.Get()) {
        group->interactable = interactable;
        group->blocksRaycasts = interactable;
    }
}

// Five entries give 4, or 3 when the last is the placeholder. An empty strip gives 0 as well, for
// which the container returns nullptr.
int ShopPanelBase::LastRealIndex() const {
    const int count = shopItemsContainer ? shopItemsContainer->HoldedItemsCount() : 0;
    return std::max(0, count - (hasComingSoonEntry ? 2 : 1));
}

// Turns the content's x, which is negative once scrolled, into an index. At width 200, x = -330
// gives v = 1.65: index 2 if snapAboveFraction is below 0.65, otherwise 1. Between the last item
// and the placeholder the result can name the placeholder, so callers clamp it.
int ShopPanelBase::GetShopItemButtonIndexByXPosition(float x) const {
    const float w = _shopItemButtonWidth;
    const int count = shopItemsContainer ? shopItemsContainer->HoldedItemsCount() : 0;
    // Covers a pull beyond the start and also a width not yet measured, which would otherwise be
    // divided by.
    if (x >= 0.0f || w <= 0.0f) return 0;
    // Five entries of width 200 end at x = -800; from there on the answer is the last real entry.
    if (x <= -w * static_cast<float>(count - 1)) return LastRealIndex();
    const float v = std::fabs(x / w);
    const float whole = std::floor(v);
    return static_cast<int>(whole) + (v - whole > snapAboveFraction ? 1 : 0);
}

ShopItemButton* ShopPanelBase::EntryOfIndex(int index) const {
    if (!shopItemsContainer) return nullptr;
    return shopItemsContainer->GetShopItemButtonByIndex(std::clamp(index, 0, LastRealIndex()));
}

// Moves the centre to the entry nearest x and sends ShopItemChanged only when that is a different
// entry, so it can be called on every scroll step.
void ShopPanelBase::ChangeShopItemByPosition(float x) {
    const int index = GetShopItemButtonIndexByXPosition(x);
    Log::Info("INDEX => " + std::to_string(index));
    ShopItemButton* entry = EntryOfIndex(index);
    ShopItemButton* current = _currentShopItemButton.Get();
    // With no current entry there is nothing to switch from; MoveScrollBarToLastSelectedItem is
    // what sets one in that case.
    if (!entry || !current || entry == current) return;
    current->SetInteractable(false);
    current->ScaleUp(false);
    entry->SetInteractable(true);
    entry->ScaleUp(true);
    _currentShopItemButton = entry;
    const std::string& id = entry->HoldedShopItem().ItemID;
    Log::Info("Selected Shop Item => " + id);
    EventManager::Get<ShopItemChanged>().Execute(id, shopItemsContainer->HoldedItemsCategory(),
                                                 shopPanelType);
}

void ShopPanelBase::MoveScrollBarToLastSelectedItem(int index) {
    const float x = -_shopItemButtonWidth * static_cast<float>(index);
    if (ScrollRectController* scroller = shopScroller.Get()) scroller->SetScrollPos(x);
    ChangeShopItemByPosition(x);
    // Needed even after the call above, which does nothing while no entry is current. It sends no
    // event, so a first placement stays silent.
    if (ShopItemButton* entry = EntryOfIndex(index)) {
        _currentShopItemButton = entry;
        entry->SetInteractable(true);
        entry->ScaleUp(true);
    }
}

void ShopPanelBase::OnScroll(float speed, Vector2 contentPosition) {
    // Steps at 0.1 or slower are passed over; OnScrollEnd settles the entry whatever the speed
    // was.
    if (speed > 0.1f && speed <= ScrollRectController::maxScrollSpeed)
        ChangeShopItemByPosition(contentPosition.x);
}

// Snaps the strip after a drag. With width 200 and five entries, the last a placeholder, letting
// go at x = -820 gives index 3 and a target of -600.
void ShopPanelBase::OnScrollEnd(Vector2 contentPosition) {
    const int index = GetShopItemButtonIndexByXPosition(contentPosition.x);
    Log::Info("Shop Item Index On Scroll End => " + std::to_string(index));
    // The strip comes to rest on the entry that is centred, never on the placeholder.
    const float x = -_shopItemButtonWidth * static_cast<float>(std::clamp(index, 0, LastRealIndex()));
    ScrollRectController* scroller = shopScroller.Get();
    if (!scroller) return;
    const Ref<ShopPanelBase> self(this);
    scroller->ScrollOnX(x, [self, x] {
        // Run once the tween is over, so the centred entry agrees with the resting position even
        // if the drag steps missed it.
        if (self) self->ChangeShopItemByPosition(x);
    });
}

// Updates the tabs only; the entries stay until a listener of ShopCategoryChanged has the strip
// rebuilt. A tap on the current tab is dropped, which spares a needless rebuild.
void ShopPanelBase::OnCategorySelectionButtonClicked(ShopItemCategorySelectionButton& button) {
    if (_currentSelectedItemCategoryButton.Get() == &button) return;
    if (ShopItemCategorySelectionButton* old = _currentSelectedItemCategoryButton.Get()) old->Deselect();
    _currentSelectedItemCategoryButton = &button;
    button.Select(true);
    EventManager::Get<ShopCategoryChanged>().Execute(button.Category(), shopPanelType);
}

// Both managers are optional, and ShopClose is sent with or without them, after the panel switch
// and the camera's release.
void ShopPanelBase::OnCloseButtonClicked() {
    if (UIManager::Instance) UIManager::Instance->ReturnToPreviousPanel();
    if (CameraController::Instance) CameraController::Instance->SetCanFollow(true);
    EventManager::Get<ShopClose>().Execute(shopPanelType);
}
