#pragma once
#include <functional>

#include "game/ui/shop/ShopItemLibrary.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;

// One entry of the shop's strip. It shows the item's icon (the locked one while locked) and at most one
// button: the select button while unlocked and not selected, the watch button while locked and priced
// Rewarded; selected items show the equipped mark instead, other locked items nothing. Both buttons are
// wired when the entry wakes, and a tap reaches Clicked only through the button the entry shows now, so
// an entry whose state changed since the strip was built still answers.
class ShopItemButton : public Behaviour {
public:
    Ref<Image> shopItemIconImage;
    Ref<Text> shopItemNameText;  // may be absent: the item's name, stands in for the icon's art
    Ref<Button> rewardedPurchaseButton;
    Ref<Button> selectButton;
    Ref<GameObject> equippedIndicator;
    float scaleUpAmount = 1.1f;  // scale of the centred entry

    // Set by the panel that built the strip; called with this entry when its current button is tapped.
    std::function<void(ShopItemButton&)> Clicked;

    virtual void InitializeShopItemButton(const ShopItem& item, bool isUnlocked, bool isSelected);
    virtual void UnlockShopItem();  // unlocked and selected
    virtual void Unselect();
    virtual void Select();

    void ScaleUp(bool up);  // to scaleUpAmount or back to 1 over 0.1 s
    void SetInteractable(bool interactable);

    const ShopItem& HoldedShopItem() const { return _holdedShopItem; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsSelected() const { return _isSelected; }
    bool IsInteractable() const;
    Button* CurrentShopItemButton() const { return _currentShopItemButton.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

    void ActivateAppropriateButton();

    ShopItem _holdedShopItem;
    bool _isUnlocked = false;
    bool _isSelected = false;

private:
    void OnButtonClicked(Button* button);
    CanvasGroup* Group();

    Ref<Button> _currentShopItemButton;
    Ref<CanvasGroup> _canvasGroup;
    Tween _scaleTween;
};
