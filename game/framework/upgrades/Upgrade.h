#pragma once
#include <string>
#include <vector>

#include "game/framework/upgrades/UpgradeType.h"
#include "game/ui/tutorials/TutorialID.h"

class UpgradeTarget;

// An authored upgrade: how many levels one improvable quantity has, what each level costs and how its
// value grows (Utility::GetUpgradedValue). Levels count from 1 and are saved per type and per target
// through SaveManager; the operations below need SaveManager::Instance (without it a level reads as 1
// and Apply changes nothing, both logged). Carried by UpgradeApplied; listeners recompute when its type
// is one of theirs.
class Upgrade {
public:
    UpgradeType upgradeType{};
    std::string upgradeName;  // shown by the upgrade panels
    std::string upgradeDescription;
    std::string upgradeIcon;                        // sprite name; empty for none
    int maxLevel = 0;                               // the highest level; 0 or less means no limit
    float valueChangeMultiplierEachUpgrade = 0.0f;  // value added per level in the step form
    int calculatorValue = 0;                        // nothing depends on it
    std::vector<int> upgradeCosts;        // [i]: cost of reaching level i; [0] and [1] unused; last repeats
    std::vector<float> upgradeValues;     // [i]: value at level i; [0] unused; last repeats
    std::vector<int> nonRewardedLevels;   // nothing depends on it
    std::vector<int> onlyRewardedLevels;  // levels from which the next upgrade needs a rewarded ad
    float rewardedActivationPercentage = 30.0f;  // nothing depends on it: the manager's value is used
    std::string upgradeTutorialHolder;           // template of the panel's first-upgrade bubble; may be empty
    TutorialID tutorialID{};                     // the bubble's tutorial

    int GetCurrentLevel(const UpgradeTarget& target) const;
    // Raises the saved level by amount; the caller then raises UpgradeApplied.
    void Apply(const UpgradeTarget& target, int amount) const;
    // False without a limit; else whether the current level has reached maxLevel.
    bool IsMaxLevelReached(const UpgradeTarget& target) const;
    // The cost of the next level: upgradeCosts[L + 1] at level L, the last entry past the end, 0 (logged)
    // when the list is empty.
    int CalculateUpgradeCost(const UpgradeTarget& target) const;
    // False exactly when onlyRewardedLevels holds the current level.
    bool CanUpgradeWithMoney(const UpgradeTarget& target) const;
};
