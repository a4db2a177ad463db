#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/panels/Panel.h"
#include "game/ui/shop/ShopItemCategory.h"
#include "game/ui/shop/ShopItemLibrary.h"
#include "game/ui/shop/ShopPanelType.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class Button;
class CanvasGroup;
class Image;
class ScrollRectController;
class ShopItemButton;
class ShopItemCategorySelectionButton;
class ShopItemsContainer;
class Transform;
class WarningText;

// A shop of any item library: tabs by category over a strip of entries that snaps to one item at a
// time. Entry i sits at x = i x the entry width in the strip's content, so the content at x = -w x i
// centres entry i; only the centred entry is enlarged and answers taps. Unlocked items are selected
// (saved at once under the selection category); locked Rewarded items are unlocked through
// TryToShowRewardedAdvertisement. Events: ShopCategoryChanged, ShopItemChanged (the centred item),
// ItemSelected and ItemUnlocked (before ItemSelected), each with this panel's shopPanelType.
class ShopPanelBase : public Panel {
public:
    static constexpr const char* tryAgainLaterText = "TRY AGAIN LATER!";
    static constexpr float snapAboveFraction = 0.6f;  // past this share of an entry the next one centres

    Template shopItemButtonTemplate;                   // root: a ShopItemButton with a RectTransform
    Template shopItemButtonComingSoonTemplate;         // root: a ComingSoonShopItemButton
    Template shopItemCategorySelectionButtonTemplate;  // root: a ShopItemCategorySelectionButton
    Ref<Image> shopPanelBgImage;
    Ref<Button> closeButton;
    Ref<ShopItemsContainer> shopItemsContainer;
    Ref<Transform> itemCategoryButtonsHolder;
    Ref<CanvasGroup> shopContainerCanvasGroup;
    Ref<ScrollRectController> shopScroller;  // may be absent
    Ref<WarningText> warningText;
    ShopPanelType shopPanelType = ShopPanelType::Skins;
    bool useComingSoonButton = true;

    CallbackList<> ShopInitialized;
    CallbackList<std::string> ItemUnlocked;  // with the item id, after the events

    void InitializeShopPanel(const ShopItemLibrary& library, ShopItemCategory category, bool isShopOpen);
    void ClearShopPanel();  // destroys the tabs and forgets the current one
    bool IsShopItemUnlocked(const ShopItem& item) const;
    bool IsShopItemSelected(const ShopItem& item) const;
    void UnlockShopItem(ShopItemButton& button);
    void SetShopPanelInteractable(bool interactable);
    void MoveScrollBarToLastSelectedItem(int index);
    void ChangeShopItemByPosition(float x);
    int GetShopItemButtonIndexByXPosition(float x) const;

    // The category a selection or unlock is saved under: the library's first one with
    // AllowOnlyOneSelection, else the strip's.
    ShopItemCategory SelectionCategory() const;
    ShopItemButton* CurrentShopItemButton() const { return _currentShopItemButton.Get(); }
    ShopItemCategorySelectionButton* CurrentCategoryButton() const {
        return _currentSelectedItemCategoryButton.Get();
    }
    const std::vector<Ref<ShopItemCategorySelectionButton>>& CategoryButtons() const {
        return _shopItemCategorySelectionButtons;
    }
    float ShopItemButtonWidth() const { return _shopItemButtonWidth; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnCategorySelectionButtonClicked(ShopItemCategorySelectionButton& button);
    virtual void OnAlreadySelectedShopItemButtonClicked(ShopItemButton& button) { (void)button; }
    virtual void OnUnlockedButNotSelectedShopItemButtonClicked(ShopItemButton& button);
    virtual void OnNotUnlockedShopItemButtonClicked(ShopItemButton& button);
    virtual void TryToShowRewardedAdvertisement(std::function<void()> onSuccess,
                                                std::function<void()> onFailed) = 0;
    virtual void HandleRewardedOnItemUnlock(ShopItemButton& button, bool success);
    virtual void OnCloseButtonClicked();

    const ShopItemLibrary* CurrentLibrary() const { return _currentShopItemLibrary; }

private:
    void OnShopItemButtonClicked(ShopItemButton& button);
    ShopItemButton* EntryOfIndex(int index) const;
    int LastRealIndex() const;
    void OnScroll(float speed, Vector2 contentPosition);
    void OnScrollEnd(Vector2 contentPosition);

    std::vector<Ref<ShopItemCategorySelectionButton>> _shopItemCategorySelectionButtons;
    Ref<ShopItemCategorySelectionButton> _currentSelectedItemCategoryButton;
    const ShopItemLibrary* _currentShopItemLibrary = nullptr;  // lives in the tuning data for the run
    float _shopItemButtonWidth = 0.0f;
    Ref<ShopItemButton> _currentShopItemButton;
    bool hasComingSoonEntry = false;
    std::uint64_t scrollHandle = 0, scrollEndHandle = 0;
};
