#pragma once
#include <vector>

#include "game/framework/upgrades/Upgrade.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The two alternative catalogues of upgrades; GameDataManager::UpgradeGroup picks one ("A" list A,
// anything else list B, also when there is no GameDataManager). Holds the rewarded activation
// percentage that the upgrade and buy buttons read. A singleton that survives scene loads: a second
// manager destroys its whole object.
class GameUpgradesManager final : public Behaviour {
public:
    static Ref<GameUpgradesManager> Instance;  // set in Awake, cleared when that manager is destroyed

    GameUpgradesManager() = default;
    GameUpgradesManager(std::vector<Upgrade> listA, std::vector<Upgrade> listB, float percentage = 30.0f)
        : allUpgrades(std::move(listA)),
          allUpgradesB(std::move(listB)),
          rewardedActivationPercentage(percentage) {}

    std::vector<Upgrade> allUpgrades;   // list A (authored)
    std::vector<Upgrade> allUpgradesB;  // list B (authored)
    // An unaffordable price offers its rewarded purchase once the money reaches this percentage of it;
    // 0 or less offers it always.
    float rewardedActivationPercentage = 30.0f;

    float RewardedActivationPercentage() const { return rewardedActivationPercentage; }
    // Logs "RewardedActivationPercentageGameUpgradesHolder => " and the value.
    void SetRewardedButtonActivationPercentage(float percentage);

    // The first upgrade of that type in the chosen list, or nullptr. Valid while the lists are left alone.
    const Upgrade* GetUpgradeByUpgradeType(UpgradeType upgradeType) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
