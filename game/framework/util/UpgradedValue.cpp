// Utility::GetUpgradedValue, the value formula of the upgrade model; the rest of Utility is in Utility.cpp.
#include <algorithm>
#include <cstdint>

#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/util/Utility.h"
#include "platform/log/Log.h"

float Utility::GetUpgradedValue(UpgradeType upgradeType, float baseValue, float maxValue,
                                const UpgradeTarget& target, bool useUpgradeValuesIfPossible) {
    const GameUpgradesManager* upgrades = GameUpgradesManager::Instance.Get();
    const Upgrade* upgrade = upgrades ? upgrades->GetUpgradeByUpgradeType(upgradeType) : nullptr;
    if (!upgrade) {
        Log::Warning("Utility::GetUpgradedValue: no upgrade of type " + ToString(upgradeType) +
                     " in the chosen upgrade list; using the base value");
        return baseValue;
    }
    const int level = upgrade->GetCurrentLevel(target);

    if (useUpgradeValuesIfPossible && !upgrade->upgradeValues.empty()) {
        const std::int64_t last = static_cast<std::int64_t>(upgrade->upgradeValues.size()) - 1;
        const std::int64_t index = std::clamp<std::int64_t>(level, 0, last);
        return upgrade->upgradeValues[static_cast<std::size_t>(index)];
    }
    const float levelsGained = static_cast<float>(level) - 1.0f;
    if (maxValue > 0.0f) {
        // Spreading the range over maxLevel - 1 steps needs at least two levels; with fewer the one
        // level there is sits at the base.
        if (upgrade->maxLevel <= 1) return baseValue;
        return (maxValue - baseValue) / static_cast<float>(upgrade->maxLevel - 1) * levelsGained + baseValue;
    }
    return upgrade->valueChangeMultiplierEachUpgrade * levelsGained + baseValue;
}
