#include "game/ui/offers/WorldSpacePowerUpOfferPanel.h"

#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void WorldSpacePowerUpOfferPanel::SetPowerUp(PowerUpID powerUpID, ::SpecialOfferType specialOfferType) {
    _powerUpID = powerUpID;
    _specialOfferType = specialOfferType;
}

void WorldSpacePowerUpOfferPanel::OnEnable() {
    EventManager::Get<PowerUpOfferPanelOpened>().Execute(_powerUpID);
    if (Button* free = getFreeButton.Get()) {
        free->onClick.AddListener(this, &WorldSpacePowerUpOfferPanel::OnGetFreeButtonClicked);
        free->gameObject().SetActive(false);
    }
    const bool activatedBefore = SaveManager::Instance && SaveManager::Instance->IsPowerUpActivated(_powerUpID);
    if (!activatedBefore) {
        if (Button* free = getFreeButton.Get()) free->gameObject().SetActive(true);
    }
    const PowerUpsDataManager* data = PowerUpsDataManager::Instance.Get();
    const PowerUpData* tuning = data ? data->GetPowerUpDataByPowerUpID(_powerUpID) : nullptr;
    _powerUpData = tuning ? *tuning : PowerUpData{};
    if (tuning) {
        if (Text* nameText = powerUpNameText.Get()) nameText->text = tuning->name;
        if (Text* description = powerUpDescriptionText.Get()) description->text = tuning->GetDescription();
    }
    if (GameEventManager::Instance) GameEventManager::Instance->SendSpecialOfferOffered(_specialOfferType);
}

void WorldSpacePowerUpOfferPanel::OnDisable() {
    if (Button* free = getFreeButton.Get())
        free->onClick.RemoveListener(this, &WorldSpacePowerUpOfferPanel::OnGetFreeButtonClicked);
}

void WorldSpacePowerUpOfferPanel::OnGetFreeButtonClicked() {
    Accept(false);
}

void WorldSpacePowerUpOfferPanel::Accept(bool withAdvertisement) {
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendSpecialOfferAccepted(_specialOfferType, withAdvertisement);
    EventManager::Get<PowerUpCollected>().Execute(_powerUpID, 0.0f);
    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    gameObject().SetActive(false);
    if (SaveManager::Instance) SaveManager::Instance->AddActivatedPowerUpID(_powerUpID);
}
