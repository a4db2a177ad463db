/*
 * Runs one power-up offer from its showing to its outcome. OnEnable announces the offer, wires the
 * buttons and chooses between the watch and the free button. Either of them can end in Accept,
 * which raises the collected and closed events, while no thanks raises only the closed one. The
 * offered id and type must be set before the panel is enabled, since OnEnable reads them at once.
 */
#include "game/ui/offers/PowerUpOfferPanel.h"

#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using ClickedHandler = Delegate<void(bool)>;
}

// Goes by the free button's active flag, which OnEnable sets, so the answer belongs to the latest
// showing.
bool PowerUpOfferPanel::IsFreeOffer() const {
    const Button* free = getFreeButton.Get();
    return free && free->gameObject().activeSelf();
}

void PowerUpOfferPanel::OnEnable() {
    EventManager::Get<PowerUpOfferPanelOpened>().Execute(_powerUpID);
    if (RewardedButton* watch = rewardedButton.Get()) {
        _subscribedRewarded = watch;
        watch->ButtonClicked.Add(ClickedHandler(this, &PowerUpOfferPanel::OnRewardedButtonClicked));
    }
    if (Button* free = getFreeButton.Get()) {
        _subscribedFree = free;
        free->onClick.AddListener(this, &PowerUpOfferPanel::OnGetFreeButtonClicked);
    }
    if (Button* noThanks = noThanksButton.Get()) {
        _subscribedNoThanks = noThanks;
        noThanks->onClick.AddListener(this, &PowerUpOfferPanel::OnNoThanksButtonClicked);
    }

    // Both callbacks are empty: the answer is not used here, and a click on the watch button asks
    // again.
    if (GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get()) ads->HasRewarded({}, {});
    // Restores the watch layout first, undoing a free offer or a disabled watch button left from
    // an earlier showing. The free case further down then swaps the two buttons.
    if (RewardedButton* watch = rewardedButton.Get()) {
        watch->SetShown(true);
        watch->SetInteractable(true);
        watch->UpdateButtonState();
    }
    if (Button* free = getFreeButton.Get()) free->gameObject().SetActive(false);

    const PowerUpsDataManager* data = PowerUpsDataManager::Instance.Get();
    const PowerUpData* tuning = data ? data->GetPowerUpDataByPowerUpID(_powerUpID) : nullptr;
    // Without tuning there is nothing to offer, so the panel goes back and no offered event
    // reaches analytics. The closed event is still raised, to pair with the opened one sent at the
    // top.
    if (!tuning) {
        if (UIManager* ui = UIManager::Instance.Get()) ui->ReturnToPreviousPanel();
        EventManager::Get<PowerUpOfferPanelClosed>().Execute();
        return;
    }
    if (Text* description = powerUpDescriptionText.Get()) description->text = tuning->GetDescription();
    if (Text* nameText = powerUpNameText.Get()) nameText->text = tuning->name;

    // Without a save manager the power-up counts as not yet activated. Accept records the id, so a
    // power-up that is free for its first usage is watched from the next showing on; declining
    // records nothing and does not use up the free one.
    const bool activatedBefore = SaveManager::Instance && SaveManager::Instance->IsPowerUpActivated(_powerUpID);
    if (getFreeButton && tuning->isFreeForFirstUsage && !activatedBefore) {
        if (RewardedButton* watch = rewardedButton.Get()) watch->SetShown(false);
        getFreeButton->gameObject().SetActive(true);
    }
    if (GameEventManager::Instance) GameEventManager::Instance->SendSpecialOfferOffered(_specialOfferType);
}

// Works on the buttons remembered by OnEnable, so each listener is removed from the object it was
// added to even if a public field has changed since.
void PowerUpOfferPanel::OnDisable() {
    if (RewardedButton* watch = _subscribedRewarded.Get())
        watch->ButtonClicked.RemoveLast(ClickedHandler(this, &PowerUpOfferPanel::OnRewardedButtonClicked));
    if (Button* free = _subscribedFree.Get())
        free->onClick.RemoveListener(this, &PowerUpOfferPanel::OnGetFreeButtonClicked);
    if (Button* noThanks = _subscribedNoThanks.Get())
        noThanks->onClick.RemoveListener(this, &PowerUpOfferPanel::OnNoThanksButtonClicked);
    _subscribedRewarded = nullptr;
    _subscribedFree = nullptr;
    _subscribedNoThanks = nullptr;
}

void PowerUpOfferPanel::SetWatchInteractable(bool interactable) {
    if (RewardedButton* watch = rewardedButton.Get()) watch->SetInteractable(interactable);
}

void PowerUpOfferPanel::PopWarning() {
    if (WarningText* warning = warningText.Get()) warning->ShowWarningText(-1.0f);
}

void PowerUpOfferPanel::OnRewardedButtonClicked(bool reachable) {
    if (!reachable) {
        PopWarning();
        return;
    }
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    if (!ads) {
        PopWarning();
        return;
    }
    // A second click must not start a second request. The two failure callbacks below make the
    // button clickable again.
    SetWatchInteractable(false);
    // The callbacks may run after the panel is gone, so they capture this Ref, not a bare pointer,
    // and test it first.
    const Ref<PowerUpOfferPanel> self(this);
    ads->HasRewarded(
        [self] {
            // Fetched again, since the manager found at the click may be gone by the time the
            // answer arrives.
            GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get();
            if (!shower) return;
            shower->ShowRewarded(
                [self] {
                    if (self) self->Accept(true);
                },
                [self] {
                    if (self) self->SetWatchInteractable(true);
                });
        },
        [self] {
            if (!self) return;
            self->PopWarning();
            self->SetWatchInteractable(true);
        });
}

void PowerUpOfferPanel::OnGetFreeButtonClicked() {
    Accept(false);
}

// Shared by both ways of taking the offer. The flag goes only to analytics; the power-up is
// collected the same way for a free offer as for a watched one.
void PowerUpOfferPanel::Accept(bool withAdvertisement) {
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendSpecialOfferAccepted(_specialOfferType, withAdvertisement);
    EventManager::Get<PowerUpCollected>().Execute(_powerUpID, 0.0f);
    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    if (SaveManager::Instance) SaveManager::Instance->AddActivatedPowerUpID(_powerUpID);
    // Only while this offer is the screen on top: an advertisement that reports after the panel was
    // left (or with the game panel back) must not pop the history again.
    UIManager* ui = UIManager::Instance.Get();
    if (ui && ui->LastSelectedPanel() == this) ui->ReturnToPreviousPanel();
}

void PowerUpOfferPanel::OnNoThanksButtonClicked() {
    if (GameEventManager::Instance) GameEventManager::Instance->SendSpecialOfferDeclined(_specialOfferType);
    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    if (UIManager* ui = UIManager::Instance.Get()) ui->ReturnToPreviousPanel();
}
