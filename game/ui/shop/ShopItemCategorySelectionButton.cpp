/*
 * Switches a shop tab between two sizes and two sprites. Awake measures the authored size and
 * caches the image and button, so it must have run before the other methods can take full effect.
 * Select and Deselect both kill the running size tween before setting a new size, so the latest
 * call wins.
 */
#include "game/ui/shop/ShopItemCategorySelectionButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void ShopItemCategorySelectionButton::Awake() {
    _buttonImage = gameObject().GetComponent<Image>();
    button = gameObject().GetComponent<Button>();
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) {
        _initialSize = rect->sizeDelta;
        // Only the height grows: a tab authored at 160 by 80 with an increase of 30 is 160 by 110
        // when selected.
        _selectedSize = Vector2(_initialSize.x, _initialSize.y + ySizeIncreaseWhenSelected);
    }
}

void ShopItemCategorySelectionButton::OnDestroy() {
    _selectionAnim.Kill();
    transform().SetLocalScale(Vector3(1.0f));
}

void ShopItemCategorySelectionButton::InitializeButton(ShopItemCategory category,
                                                       const std::string& headerText, Color textColor,
                                                       Color imageColor) {
    _category = category;
    if (Text* text = buttonText.Get()) {
        text->text = headerText;
        text->color = textColor;
    }
    if (Image* image = _buttonImage.Get()) {
        image->color = imageColor;
        // A new tab starts with the unselected look; Select replaces the sprite afterwards.
        image->sprite = nonSelectedImage;
    }
}

void ShopItemCategorySelectionButton::Select(bool animated) {
    selected = true;
    _selectionAnim.Kill();
    if (Image* image = _buttonImage.Get()) image->sprite = selectedImage;
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    // Without a RectTransform the flag and sprite have still changed; only the size is left out.
    if (!rect) return;
    if (animated)
        _selectionAnim = UiTweens::SizeDelta(*rect, _selectedSize, 0.5f).SetEase(Ease::OutBack);
    else
        rect->sizeDelta = _selectedSize;
}

// InitializeShopPanel also calls this on tabs that are not selected, which keep their look.
void ShopItemCategorySelectionButton::Deselect() {
    selected = false;
    _selectionAnim.Kill();
    if (Image* image = _buttonImage.Get()) image->sprite = nonSelectedImage;
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>())
        _selectionAnim = UiTweens::SizeDelta(*rect, _initialSize, 0.1f).SetEase(Ease::Linear);
}
