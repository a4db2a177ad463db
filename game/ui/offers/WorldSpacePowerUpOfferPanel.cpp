/*
 * Offers a power-up on a panel that closes by deactivating its own object, without the panel
 * manager. OnEnable announces the offer, hides both buttons and then shows one of them: the free
 * one until the power-up has been activated, the watch one afterwards. Either can lead to Accept,
 * which raises the events, hides the panel and records the activation. SetPowerUp has to come
 * before enabling, since OnEnable reads the id at once.
 */
#include "game/ui/offers/WorldSpacePowerUpOfferPanel.h"

#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using ClickedHandler = Delegate<void(bool)>;
}

void WorldSpacePowerUpOfferPanel::SetPowerUp(PowerUpID powerUpID, ::SpecialOfferType specialOfferType) {
    _powerUpID = powerUpID;
    _specialOfferType = specialOfferType;
}

void WorldSpacePowerUpOfferPanel::OnEnable() {
    EventManager::Get<PowerUpOfferPanelOpened>().Execute(_powerUpID);
    if (RewardedButton* watch = rewardedButton.Get()) {
        _subscribedRewarded = watch;
        watch->ButtonClicked.Add(ClickedHandler(this, &WorldSpacePowerUpOfferPanel::OnRewardedButtonClicked));
        watch->SetShown(false);
    }
    if (Button* free = getFreeButton.Get()) {
        _subscribedFree = free;
        free->onClick.AddListener(this, &WorldSpacePowerUpOfferPanel::OnGetFreeButtonClicked);
        free->gameObject().SetActive(false);
    }
    // The saved record alone decides between the buttons; unlike PowerUpOfferPanel, this one does
    // not read isFreeForFirstUsage. Without a save manager the power-up counts as new and the free
    // button is shown.
    const bool activatedBefore = SaveManager::Instance && SaveManager::Instance->IsPowerUpActivated(_powerUpID);
    if (activatedBefore) {
        if (GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get()) ads->HasRewarded({}, {});
        if (RewardedButton* watch = rewardedButton.Get()) {
            watch->SetShown(true);
            watch->SetInteractable(true);
            watch->UpdateButtonState();
        }
    } else if (Button* free = getFreeButton.Get()) {
        free->gameObject().SetActive(true);
    }
    const PowerUpsDataManager* data = PowerUpsDataManager::Instance.Get();
    const PowerUpData* tuning = data ? data->GetPowerUpDataByPowerUpID(_powerUpID) : nullptr;
    // An unknown id resets the copy to defaults, so the previous offer's tuning does not linger.
    _powerUpData = tuning ? *tuning : PowerUpData{};
    if (tuning) {
        if (Text* nameText = powerUpNameText.Get()) nameText->text = tuning->name;
        if (Text* description = powerUpDescriptionText.Get()) description->text = tuning->GetDescription();
    }
    if (GameEventManager::Instance) GameEventManager::Instance->SendSpecialOfferOffered(_specialOfferType);
}

// Uses the buttons remembered by OnEnable, so the listeners come off the same objects they were
// added to, then forgets them.
void WorldSpacePowerUpOfferPanel::OnDisable() {
    if (RewardedButton* watch = _subscribedRewarded.Get())
        watch->ButtonClicked.RemoveLast(ClickedHandler(this, &WorldSpacePowerUpOfferPanel::OnRewardedButtonClicked));
    if (Button* free = _subscribedFree.Get())
        free->onClick.RemoveListener(this, &WorldSpacePowerUpOfferPanel::OnGetFreeButtonClicked);
    _subscribedRewarded = nullptr;
    _subscribedFree = nullptr;
}

// Without internet a click does nothing more than the button's own rule.
void WorldSpacePowerUpOfferPanel::OnRewardedButtonClicked(bool reachable) {
    if (!reachable) return;
    GameAdvertisementManager* ads = GameAdvertisementManager::Instance.Get();
    RewardedButton* watch = rewardedButton.Get();
    // Tested before the button is disabled, so a click without a manager leaves it clickable.
    if (!ads || !watch) return;
    watch->SetInteractable(false);
    const Ref<WorldSpacePowerUpOfferPanel> self(this);
    // One callback for both failures: no advertisement ready, or one that was not completed. It
    // tests the panel and then its button, since either may be gone when the answer comes.
    auto again = [self] {
        if (self && self->rewardedButton) self->rewardedButton->SetInteractable(true);
    };
    ads->HasRewarded(
        [self, again] {
            GameAdvertisementManager* shower = GameAdvertisementManager::Instance.Get();
            if (!shower) return;
            shower->ShowRewarded(
                [self] {
                    if (self) self->Accept(true);
                },
                again);
        },
        again);
}

void WorldSpacePowerUpOfferPanel::OnGetFreeButtonClicked() {
    Accept(false);
}

void WorldSpacePowerUpOfferPanel::Accept(bool withAdvertisement) {
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendSpecialOfferAccepted(_specialOfferType, withAdvertisement);
    EventManager::Get<PowerUpCollected>().Execute(_powerUpID, 0.0f);
    // Raised here because OnDisable does not raise it; the preview camera is switched off by this
    // event.
    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    // Deactivates the object without destroying it, so _powerUpID can still be read for the record
    // below. With the id recorded, the next showing offers the watch button.
    gameObject().SetActive(false);
    if (SaveManager::Instance) SaveManager::Instance->AddActivatedPowerUpID(_powerUpID);
}
