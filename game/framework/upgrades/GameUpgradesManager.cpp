/*
 * Keeps one manager reachable through Instance and looks upgrades up by type in the list chosen at
 * each call, so a changed group counts from the next lookup.
 */
#include "game/framework/upgrades/GameUpgradesManager.h"

#include "game/framework/data/DecimalText.h"
#include "game/framework/data/GameDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Ref<GameUpgradesManager> GameUpgradesManager::Instance;

void GameUpgradesManager::Awake() {
    if (Instance) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void GameUpgradesManager::OnDestroy() {
    // A rejected duplicate is destroyed too; the check keeps it from clearing the surviving
    // manager's Instance.
    if (Instance.Get() == this) Instance.Reset();
}

void GameUpgradesManager::SetRewardedButtonActivationPercentage(float percentage) {
    rewardedActivationPercentage = percentage;
    Log::Info("RewardedActivationPercentageGameUpgradesHolder => " + ShortestDecimalText(percentage));
}

const Upgrade* GameUpgradesManager::GetUpgradeByUpgradeType(UpgradeType upgradeType) const {
    const bool listA = GameDataManager::Instance && GameDataManager::Instance->UpgradeGroup() == "A";
    // Both choices are members, so nothing is copied and the returned pointer refers into the
    // chosen list.
    for (const Upgrade& upgrade : listA ? allUpgrades : allUpgradesB)
        if (upgrade.upgradeType == upgradeType) return &upgrade;
    return nullptr;
}
