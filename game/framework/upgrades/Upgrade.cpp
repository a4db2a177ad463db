/*
 * Answers level, cost and payment questions for one authored upgrade without storing any progress
 * in it. Each operation that needs a level goes through GetCurrentLevel, which asks SaveManager
 * for the pair of type and target, so one Upgrade serves many targets. Apply writes to the same
 * place, and later queries therefore see the raised level.
 */
#include "game/framework/upgrades/Upgrade.h"

#include <algorithm>
#include <cstdint>

#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "platform/log/Log.h"

namespace {
void LogNoSaveManager(const Upgrade& upgrade, const char* operation) {
    Log::Error(std::string("Upgrade ") + ToString(upgrade.upgradeType) + ": " + operation +
               " needs SaveManager::Instance; create the SaveManager first");
}
}  // namespace

int Upgrade::GetCurrentLevel(const UpgradeTarget& target) const {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        LogNoSaveManager(*this, "GetCurrentLevel");
        return 1;
    }
    return save->GetUpgradeLevelByUpgradeType(upgradeType, target);
}

void Upgrade::Apply(const UpgradeTarget& target, int amount) const {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        LogNoSaveManager(*this, "Apply");
        return;
    }
    save->IncreaseUpgradeLevelByUpgradeType(upgradeType, amount, target);
}

bool Upgrade::IsMaxLevelReached(const UpgradeTarget& target) const {
    // Decided before the level is read, so an unlimited upgrade needs no SaveManager here.
    if (maxLevel <= 0) return false;
    return GetCurrentLevel(target) >= maxLevel;
}

int Upgrade::CalculateUpgradeCost(const UpgradeTarget& target) const {
    if (upgradeCosts.empty()) {
        // Checked first because the clamp below needs a last entry to fall back on.
        Log::Error("Upgrade " + ToString(upgradeType) + " has no upgradeCosts; its next level costs 0");
        return 0;
    }
    // In 64 bits: a level saturated at the int limit must not wrap to a negative index.
    const std::int64_t next = std::max<std::int64_t>(0, std::int64_t{GetCurrentLevel(target)} + 1);
    const std::int64_t last = static_cast<std::int64_t>(upgradeCosts.size()) - 1;
    // With costs {0, 0, 50, 80}, level 1 gives index 2 and cost 50; level 3 gives index 4, held to
    // 3, and cost 80.
    return upgradeCosts[static_cast<std::size_t>(std::min(next, last))];
}

bool Upgrade::CanUpgradeWithMoney(const UpgradeTarget& target) const {
    if (onlyRewardedLevels.empty()) return true;
    const int level = GetCurrentLevel(target);
    return std::find(onlyRewardedLevels.begin(), onlyRewardedLevels.end(), level) == onlyRewardedLevels.end();
}
