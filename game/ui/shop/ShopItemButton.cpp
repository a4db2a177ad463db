/*
 * Keeps an entry's icon, buttons and equipped mark in step with two flags, _isUnlocked and
 * _isSelected. A state change sets the flags and then calls ActivateAppropriateButton, which works
 * out the visible button anew and records it as the one whose taps count. Scale and
 * interactability are independent of these flags; the panel sets them as entries enter and leave
 * the centre.
 */
#include "game/ui/shop/ShopItemButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ShopItemButton::Awake() {
    for (const Ref<Button>& button : {selectButton, rewardedPurchaseButton}) {
        // Both buttons share one handler; the captured pointer tells it which one was tapped.
        if (Button* each = button.Get()) each->onClick.AddListener([this, each] { OnButtonClicked(each); });
    }
}

void ShopItemButton::OnDestroy() {
    _scaleTween.Kill();
}

void ShopItemButton::OnButtonClicked(Button* button) {
    if (button != _currentShopItemButton.Get() || !Clicked) return;
    // The handler may rebuild the strip; keep it alive for the call.
    const std::function<void(ShopItemButton&)> handler = Clicked;
    handler(*this);
}

void ShopItemButton::InitializeShopItemButton(const ShopItem& item, bool isUnlocked, bool isSelected) {
    // Held as a copy, so the entry does not depend on the library's list staying in place.
    _holdedShopItem = item;
    _isUnlocked = isUnlocked;
    _isSelected = isSelected;
    if (Image* icon = shopItemIconImage.Get())
        icon->sprite = isUnlocked ? item.ItemIcon : item.ItemIconLocked;
    if (Text* name = shopItemNameText.Get()) name->text = item.ItemName;
    ActivateAppropriateButton();
}

// Hides everything first so that nothing of the earlier state lingers. Where no button applies the
// current one stays null, and OnButtonClicked then ignores taps.
void ShopItemButton::ActivateAppropriateButton() {
    if (selectButton) selectButton->gameObject().SetActive(false);
    if (rewardedPurchaseButton) rewardedPurchaseButton->gameObject().SetActive(false);
    if (equippedIndicator) equippedIndicator->SetActive(false);
    _currentShopItemButton = nullptr;
    if (_isUnlocked && _isSelected) {
        if (equippedIndicator) equippedIndicator->SetActive(true);
    } else if (_isUnlocked) {
        _currentShopItemButton = selectButton;
    } else if (_holdedShopItem.PriceType == ShopItemPriceType::Rewarded) {
        _currentShopItemButton = rewardedPurchaseButton;
    }
    if (Button* current = _currentShopItemButton.Get()) current->gameObject().SetActive(true);
}

// Does not unlock: _isUnlocked and the icon stay as they were. With the current button cleared,
// the entry answers no tap until a later state change picks one.
void ShopItemButton::Select() {
    _isSelected = true;
    ActivateAppropriateButton();
    _currentShopItemButton = nullptr;
}

void ShopItemButton::Unselect() {
    _isSelected = false;
    ActivateAppropriateButton();
}

void ShopItemButton::UnlockShopItem() {
    _isUnlocked = true;
    _isSelected = true;
    // ActivateAppropriateButton leaves the icon alone, so the locked sprite has to be replaced
    // here.
    if (Image* icon = shopItemIconImage.Get()) icon->sprite = _holdedShopItem.ItemIcon;
    ActivateAppropriateButton();
}

void ShopItemButton::ScaleUp(bool up) {
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(transform(), up ? scaleUpAmount : 1.0f, 0.1f).SetEase(Ease::InOutSine);
}

CanvasGroup* ShopItemButton::Group() {
    if (!_canvasGroup) {
        CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
        _canvasGroup = group ? group : &gameObject().AddComponent<CanvasGroup>();
    }
    return _canvasGroup.Get();
}

void ShopItemButton::SetInteractable(bool interactable) {
    Group()->interactable = interactable;
}

// Being const, it cannot create the group as Group() does, and reports true until SetInteractable
// has first run.
bool ShopItemButton::IsInteractable() const {
    const CanvasGroup* group = _canvasGroup.Get();
    return !group || group->interactable;
}
