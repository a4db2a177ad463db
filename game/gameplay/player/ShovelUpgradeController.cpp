/*
 * Turns the saved dig-power level into one visible shovel with some of its parts. Awake flattens
 * shovels and parts into a single list; Start and each later PlayerDigPower upgrade hide
 * everything and pick an entry of that list by level. The DigPower power-up switches only the
 * container, so the choice underneath survives and reappears on expiry.
 */
#include "game/gameplay/player/ShovelUpgradeController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/player/Shovel.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "platform/engine/GameObject.h"

void ShovelUpgradeController::Awake() {
    _upgradeTarget = gameObject().GetComponentInParent<UpgradeTarget>(true);
    if (Transform* container = shovelsContainer.Get()) {
        for (Shovel* shovel : container->gameObject().GetComponentsInChildren<Shovel>(true))
            _shovels.emplace_back(shovel);
    }
    // Needs _shovels filled first, as it walks that list; it clears away whatever the model had
    // switched on.
    CloseAllShovels();
    // Shovel A with parts a1 and a2, then B with b1, gives A, a1, a2, B, b1. Level 3 reads index 2
    // and shows A with both parts, level 4 shows B alone, and level 6 is past the five entries and
    // shows B with b1.
    for (const Ref<Shovel>& shovel : _shovels) {
        _shovelsAndUpgradeParts.push_back({shovel, {}});
        for (const Ref<ShovelUpgradePart>& part : shovel->ShovelUpgradeParts())
            if (part) _shovelsAndUpgradeParts.push_back({shovel, part});
    }
}

void ShovelUpgradeController::Start() {
    ChangeShovelWithUpgrade();
}

void ShovelUpgradeController::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &ShovelUpgradeController::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().AddListener(this, &ShovelUpgradeController::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().AddListener(this, &ShovelUpgradeController::OnPowerUpExpired);
}

void ShovelUpgradeController::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &ShovelUpgradeController::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().RemoveListener(this, &ShovelUpgradeController::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().RemoveListener(this, &ShovelUpgradeController::OnPowerUpExpired);
}

void ShovelUpgradeController::CloseAllShovels() {
    for (const Ref<Shovel>& shovel : _shovels) {
        if (!shovel) continue;
        shovel->CloseAllUpgradeParts();
        shovel->gameObject().SetActive(false);
    }
}

void ShovelUpgradeController::ChangeShovelWithUpgrade() {
    // Used when there is no save or no upgrade target: the first shovel without parts.
    int level = 1;
    if (SaveManager::Instance && _upgradeTarget)
        level =
            SaveManager::Instance->GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigPower, *_upgradeTarget);
    CloseAllShovels();
    if (_shovelsAndUpgradeParts.empty()) return;

    // A level of 0 would make the index below -1, which turns into a huge number as a size_t.
    if (level < 1) level = 1;
    if (static_cast<std::size_t>(level) > _shovelsAndUpgradeParts.size()) {
        Shovel* last = _shovels.back().Get();
        if (!last) return;
        last->gameObject().SetActive(true);
        // nullptr stands for no particular part, which switches all of them on.
        last->ActivateUpgradePartsToGivenPart(nullptr);
        _currentShovel = last;
        return;
    }
    const Entry& entry = _shovelsAndUpgradeParts[static_cast<std::size_t>(level - 1)];
    Shovel* shovel = entry.shovel.Get();
    if (!shovel) return;
    shovel->gameObject().SetActive(true);
    // A shovel's own entry has no part; its parts were already hidden by CloseAllShovels, so
    // nothing more is needed.
    if (entry.part) shovel->ActivateUpgradePartsToGivenPart(entry.part.Get());
    _currentShovel = shovel;
}

void ShovelUpgradeController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::PlayerDigPower) ChangeShovelWithUpgrade();
}

void ShovelUpgradeController::SetContainerShown(bool shown) {
    // The shovels' own active flags are not touched, so an upgrade applied while the container is
    // hidden takes effect unseen and shows once the container returns.
    if (Transform* container = shovelsContainer.Get()) container->gameObject().SetActive(shown);
}

void ShovelUpgradeController::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::DigPower) SetContainerShown(false);
}

void ShovelUpgradeController::OnPowerUpExpired(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::DigPower) SetContainerShown(true);
}
