#pragma once
#include "game/ui/panels/Panel.h"
#include "game/ui/shop/ShopItemLibrary.h"
#include "platform/engine/Ref.h"

class Button;
class CanvasGroup;
class Image;
class Text;
class WarningText;

// Offers one skin for a rewarded advertisement, as a pop-up. Only a skin whose price type is Rewarded
// can be unlocked here; for any other the panel shows no unlock button, only no thanks.
class SkinOfferPanel : public Panel {
public:
    Ref<Image> offerItemImage;
    Ref<Button> purchaseButtonRewarded;
    Ref<Button> noThanksButton;
    Ref<Text> itemDescriptionText;
    Ref<WarningText> warningText;         // popped when no advertisement is ready
    Ref<CanvasGroup> panelCanvasGroup;    // the panel's items, inert while an advertisement is asked for

    // Set by the skin offer timer before the panel is shown: the icon, the name and the unlock button.
    void SetOfferItem(const ShopItem& item);
    const ShopItem& CurrentOfferedItem() const { return _currentOfferedItem; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchaseButtonClicked();
    void OnNoThanksButtonClicked();
    void UnlockItem();
    void SetInteractable(bool interactable);
    void Close();

    ShopItem _currentOfferedItem;
    Ref<Button> _subscribedPurchase;
    Ref<Button> _subscribedNoThanks;
};
