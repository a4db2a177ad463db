/*
 * Runs the shredding clock and links the tank to the money thrower. Update first checks whether
 * too much money lies around, then advances the timer while the tank holds junk, and at the end of
 * a period asks the tank for a batch and the thrower for its payment. The period and the payment
 * are computed in Start and again when a matching upgrade is applied. Awake finds the sibling
 * components that these steps use.
 */
#include "game/town/shredder/ShredderBuilding.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/shredder/MoneyThrower.h"
#include "game/town/shredder/ShredderBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace {

using PlayerHandler = Delegate<void(PlayerCharacter&)>;

// Without a GameDataManager the defaults of the struct apply, so callers need no null check.
ShredderBuildingData Tuning() {
    return GameDataManager::Instance ? GameDataManager::Instance->ShredderBuildingData()
                                     : ShredderBuildingData{};
}

}  // namespace

void ShredderBuilding::Awake() {
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    _shredderBuildingTankController = gameObject().GetComponent<::ShredderBuildingTankController>();
    if (!moneyThrower) moneyThrower = gameObject().GetComponent<::MoneyThrower>();
}

void ShredderBuilding::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &ShredderBuilding::OnUpgradeApplied);
    if (moneyCollectionArea) {
        // The area is remembered so that OnDisable unsubscribes from the one used here, even if
        // moneyCollectionArea has been pointed elsewhere in between.
        _subscribedMoneyArea = moneyCollectionArea;
        _subscribedMoneyArea->PlayerEnteredArea.Add(
            PlayerHandler(this, &ShredderBuilding::OnPlayerEnteredMoneyArea));
    }
}

void ShredderBuilding::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &ShredderBuilding::OnUpgradeApplied);
    if (_subscribedMoneyArea)
        _subscribedMoneyArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &ShredderBuilding::OnPlayerEnteredMoneyArea));
    _subscribedMoneyArea = nullptr;
}

void ShredderBuilding::Start() {
    CalculateAllBuildingValuesWithUpgrades();
}

void ShredderBuilding::CalculateAllBuildingValuesWithUpgrades() {
    Log::Info("Building Values Calculating => Shredder Building");
    if (!_upgradeTarget) {
        Log::Warning("ShredderBuilding '" + gameObject().name +
                     "': no UpgradeTarget on its object; the upgrade values stay as they are.");
        return;
    }
    const ShredderBuildingData tuning = Tuning();
    shreddingFrequency =
        Utility::GetUpgradedValue(UpgradeType::ShredderBuildingProcessSpeed, tuning.baseShreddingFrequency,
                                  tuning.minShreddingFrequency, *_upgradeTarget, true);
    // The cast drops the fraction: an upgraded value of 12.9 pays 12.
    _moneyAmountForEachJunk = static_cast<int>(Utility::GetUpgradedValue(
        UpgradeType::ShredderBuildingJunkValue, static_cast<float>(tuning.minJunkValue),
        static_cast<float>(tuning.maxJunkValue), *_upgradeTarget, true));
}

// Update relies on the side effects here to switch the sign and the rollers back once money has
// been collected, so the call has to stay in the frame loop. Items still queued in the thrower do
// not count, and without a thrower the limit is not reached.
bool ShredderBuilding::IsMaxMoneyAmountReached() {
    const bool reached = moneyThrower && moneyThrower->SpawnedMoneyAmount() >= Tuning().maxMoneyAmount;
    if (GameObject* sign = moneyMaxIndicator.Get()) sign->SetActive(reached);
    if (_shredderBuildingTankController) _shredderBuildingTankController->SetCanMoveShredders(!reached);
    return reached;
}

void ShredderBuilding::Update() {
    // The test comes before the batch is thrown, so the count may pass the maximum by one batch.
    if (IsMaxMoneyAmountReached()) return;
    ::ShredderBuildingTankController* tank = _shredderBuildingTankController.Get();
    // An empty tank pauses the timer without clearing it: if 3 of 4 seconds had passed when the
    // tank ran empty, new junk has to wait just the remaining second.
    if (!tank || tank->JunkCountInTank() == 0) return;
    _shreddingTimer += Time::deltaTime();
    if (_shreddingTimer < shreddingFrequency) return;
    _shreddingTimer = 0.0f;
    // DespawnTankItems returns false when the tank holds less than a full batch; no money is
    // thrown then, and the next attempt comes a whole period later. _moneyAmountForEachJunk is
    // paid once per batch, not multiplied by the number of items in it.
    if (tank->DespawnTankItems() && moneyThrower) moneyThrower->ThrowMoney(_moneyAmountForEachJunk, true);
}

// Recomputes just the value that the upgrade type concerns; other types change nothing. The
// running timer is kept, so a shorter period can end the current wait early.
void ShredderBuilding::OnUpgradeApplied(const Upgrade& upgrade) {
    if (!_upgradeTarget) return;
    const ShredderBuildingData tuning = Tuning();
    if (upgrade.upgradeType == UpgradeType::ShredderBuildingProcessSpeed) {
        shreddingFrequency = Utility::GetUpgradedValue(upgrade.upgradeType, tuning.baseShreddingFrequency,
                                                       tuning.minShreddingFrequency, *_upgradeTarget, true);
    } else if (upgrade.upgradeType == UpgradeType::ShredderBuildingJunkValue) {
        _moneyAmountForEachJunk = static_cast<int>(
            Utility::GetUpgradedValue(upgrade.upgradeType, static_cast<float>(tuning.minJunkValue),
                                      static_cast<float>(tuning.maxJunkValue), *_upgradeTarget, true));
    }
}

void ShredderBuilding::OnPlayerEnteredMoneyArea(PlayerCharacter& /*player*/) {
    // Entering while no thrown money lies there sends nothing, so the event stands for a visit
    // with something to collect.
    if (moneyThrower && moneyThrower->SpawnedMoneyAmount() > 0 && GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::MoneyCollectedFromShredder);
}
