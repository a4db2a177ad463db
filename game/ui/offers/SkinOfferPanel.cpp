/*
 * Offers one shop item and unlocks it after an advertisement. SetOfferItem must run before the
 * panel is enabled, because OnEnable sends the item's id to analytics. The unlock click makes the
 * panel inert, asks for an advertisement and shows it; success unlocks the item, reports it and
 * closes, while the failure callbacks make the panel usable again. No thanks reports the refusal
 * and shares the same Close.
 */
#include "game/ui/offers/SkinOfferPanel.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Keeps its own copy of the item, so later changes to the caller's do not reach the panel. The
// unlock button is switched both ways, so a Rewarded item brings back a button that an earlier
// item hid.
void SkinOfferPanel::SetOfferItem(const ShopItem& item) {
    _currentOfferedItem = item;
    if (Image* icon = offerItemImage.Get()) icon->sprite = item.ItemIcon;
    if (Text* description = itemDescriptionText.Get()) description->text = item.ItemName;
    if (Button* unlock = purchaseButtonRewarded.Get())
        unlock->gameObject().SetActive(item.PriceType == ShopItemPriceType::Rewarded);
}

void SkinOfferPanel::OnEnable() {
    if (Button* unlock = purchaseButtonRewarded.Get()) {
        _subscribedPurchase = unlock;
        unlock->onClick.AddListener(this, &SkinOfferPanel::OnPurchaseButtonClicked);
    }
    if (Button* noThanks = noThanksButton.Get()) {
        _subscribedNoThanks = noThanks;
        noThanks->onClick.AddListener(this, &SkinOfferPanel::OnNoThanksButtonClicked);
    }
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendSpecialOfferOffered(SpecialOfferType::Skin, _currentOfferedItem.ItemID);
    // The answer is ignored here, as both callbacks are empty; the unlock click asks again.
    if (GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get()) ads->HasRewarded({}, {});
    // Needed on each showing: a successful purchase closes the panel while it is still inert, and
    // the next offer would otherwise not react to clicks.
    SetInteractable(true);
}

void SkinOfferPanel::OnDisable() {
    if (Button* unlock = _subscribedPurchase.Get())
        unlock->onClick.RemoveListener(this, &SkinOfferPanel::OnPurchaseButtonClicked);
    if (Button* noThanks = _subscribedNoThanks.Get())
        noThanks->onClick.RemoveListener(this, &SkinOfferPanel::OnNoThanksButtonClicked);
    _subscribedPurchase = nullptr;
    _subscribedNoThanks = nullptr;
}

void SkinOfferPanel::SetInteractable(bool interactable) {
    if (CanvasGroup* group = panelCanvasGroup.Get()) group->interactable = interactable;
}

void SkinOfferPanel::OnPurchaseButtonClicked() {
    SetInteractable(false);
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    const Ref<SkinOfferPanel> self(this);
    // Serves two cases: it runs at once when there is no advertisement manager, and as the second
    // callback of HasRewarded when none is ready. It holds a Ref because in the latter case the
    // panel may be gone by then.
    auto notReady = [self] {
        if (!self) return;
        if (WarningText* warning = self->warningText.Get()) warning->ShowWarningText(-1.0f);
        self->SetInteractable(true);
    };
    if (!ads) {
        notReady();
        return;
    }
    ads->HasRewarded(
        [self] {
            GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get();
            if (!shower) return;
            shower->ShowRewarded(
                [self] {
                    if (!self) return;
                    self->UnlockItem();
                    if (GameEventManager::Instance)
                        GameEventManager::Instance->SendSpecialOfferAccepted(SpecialOfferType::Skin, true,
                                                                             self->_currentOfferedItem.ItemID);
                    self->Close();
                },
                [self] {
                    // Here an advertisement was ready but did not complete, so the panel only
                    // becomes usable again, without the warning.
                    if (self) self->SetInteractable(true);
                });
        },
        notReady);
}

// Makes the item the last selected one as well as unlocking it. The event follows the save, so a
// listener that looks the item up there finds it already unlocked; without a save manager the
// event is still raised.
void SkinOfferPanel::UnlockItem() {
    const std::string& id = _currentOfferedItem.ItemID;
    if (SaveManager* save = SaveManager::Instance.Get()) {
        save->SetLastSelectedItemID(id, ShopItemCategory::SkinBasic);
        save->UnlockShopItem(id);
    }
    EventManager::Get<ItemUnlocked>().Execute(id, ShopItemCategory::SkinBasic, ShopPanelType::Skins);
}

void SkinOfferPanel::OnNoThanksButtonClicked() {
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendSpecialOfferDeclined(SpecialOfferType::Skin, _currentOfferedItem.ItemID);
    Close();
}

// The event carries panelType, so a listener can tell which pop-up has closed. It is raised after
// the manager has been told to go back.
void SkinOfferPanel::Close() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ReturnToPreviousPanel();
    EventManager::Get<PopUpPanelClosed>().Execute(panelType);
}
