/*
 * Decides when the offer pad for the processing-speed power-up is visible, using two timers and
 * the tank's item count. Update does the switching, while event handlers keep its inputs current:
 * an applied capacity upgrade re-reads the level, and activation and expiry of the power-up close
 * and reopen the gate `_canShowActivator`. The threshold for showing lies above the one for
 * hiding, so a count hovering around one value does not make the pad flicker.
 */
#include "game/town/sifting/SiftingBuildingPowerUpChecker.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void SiftingBuildingPowerUpChecker::Awake() {
    _tankController = gameObject().GetComponent<SiftingBuildingTankController>();
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
    // With the default values the hidden timer starts at 30 - 5 = 25, so 5 more counted seconds
    // satisfy the first wait. Later waits start from 0.
    _timer1 = durationForActivation - firstShowingEarlier;
    _canShowActivator = true;
}

void SiftingBuildingPowerUpChecker::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &SiftingBuildingPowerUpChecker::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().AddListener(this,
                                                      &SiftingBuildingPowerUpChecker::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().AddListener(this, &SiftingBuildingPowerUpChecker::OnPowerUpExpired);
}

void SiftingBuildingPowerUpChecker::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this,
                                                       &SiftingBuildingPowerUpChecker::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().RemoveListener(this,
                                                         &SiftingBuildingPowerUpChecker::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().RemoveListener(this,
                                                       &SiftingBuildingPowerUpChecker::OnPowerUpExpired);
}

void SiftingBuildingPowerUpChecker::Start() {
    ReadCapacityLevel();
}

// Without a SaveManager or an UpgradeTarget the last known level stays, which is 1 at the
// beginning.
void SiftingBuildingPowerUpChecker::ReadCapacityLevel() {
    if (SaveManager::Instance && _upgradeTarget)
        _currentCapacityUpgradeLevel = SaveManager::Instance->GetUpgradeLevelByUpgradeType(
            UpgradeType::SiftingBuildingCapacity, *_upgradeTarget);
}

void SiftingBuildingPowerUpChecker::Update() {
    // These early returns also freeze both timers, so neither the time under a running power-up
    // nor the time on the first level counts.
    if (!_canShowActivator || !powerUpPanelActivator || !_tankController) return;
    if (!SaveManager::Instance || SaveManager::Instance->GetLevelCounter() <= 1) return;
    const int tankItems = _tankController->TankItemCount();
    if (!powerUpPanelActivator->activeSelf()) {
        // The timer goes on past its limit while the tank is not crowded, so the pad then shows as
        // soon as the count is reached. At capacity level 2 that is 3 * 2 + 12 = 18 items.
        _timer1 += Time::deltaTime();
        if (_timer1 >= durationForActivation &&
            tankItems >= crowdedItemsPerCapacityLevel * _currentCapacityUpgradeLevel + crowdedItemsBase) {
            _timer1 = 0.0f;
            powerUpPanelActivator->SetActive(true);
        }
    } else {
        _timer2 += Time::deltaTime();
        if (_timer2 >= durationForDeactivation && tankItems <= quietItems) {
            _timer2 = 0.0f;
            powerUpPanelActivator->SetActive(false);
        }
    }
}

void SiftingBuildingPowerUpChecker::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::SiftingBuildingCapacity) ReadCapacityLevel();
}

void SiftingBuildingPowerUpChecker::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.powerUpID != PowerUpID::SiftingBuildingProcessingSpeed) return;
    if (powerUpPanelActivator) powerUpPanelActivator->SetActive(false);
    // Hiding the pad alone would not last: Update could show it again while the power-up runs.
    _canShowActivator = false;
}

void SiftingBuildingPowerUpChecker::OnPowerUpExpired(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::SiftingBuildingProcessingSpeed) _canShowActivator = true;
}
