#pragma once
#include <string>

#include "game/ui/shop/ShopItemCategory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class Button;
class Image;
class Text;

// A tab of the shop: one category. The selected tab is taller by ySizeIncreaseWhenSelected and shows
// selectedImage; the others nonSelectedImage. Needs an Image, a Button and a RectTransform on its object.
class ShopItemCategorySelectionButton : public Behaviour {
public:
    Ref<Text> buttonText;
    float ySizeIncreaseWhenSelected = 30.0f;
    std::string selectedImage;     // sprite
    std::string nonSelectedImage;  // sprite

    void InitializeButton(ShopItemCategory category, const std::string& headerText, Color textColor,
                          Color imageColor);
    // Grows to the selected height over 0.5 s (out-back), or at once when not animated.
    void Select(bool animated);
    void Deselect();  // back to the initial size over 0.1 s

    ShopItemCategory Category() const { return _category; }
    bool IsSelected() const { return selected; }
    Button* ClickButton() const { return button.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShopItemCategory _category = ShopItemCategory::None;
    Ref<Image> _buttonImage;
    Ref<Button> button;
    Tween _selectionAnim;
    Vector2 _selectedSize{0.0f};
    Vector2 _initialSize{0.0f};
    bool selected = false;
};
