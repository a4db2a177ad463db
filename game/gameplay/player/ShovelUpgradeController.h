#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class PowerUp;
class Shovel;
class ShovelUpgradePart;
class Transform;
class Upgrade;
class UpgradeTarget;

// Shows the shovel of the saved PlayerDigPower level. The shovels under the container, in hierarchy
// order, each followed by its parts, make one sequence; level n shows entry n: a shovel alone, or a part
// with its shovel and the parts before it. Levels past the sequence show the last shovel whole. While the
// DigPower power-up runs the whole container is hidden (the golden shovel stands in).
//
// Lives on a skin model's root; the UpgradeTarget is the first one at or above it (the player's), so a new
// skin starts with the shovel of the saved level.
class ShovelUpgradeController : public Behaviour {
public:
    Ref<Transform> shovelsContainer;  // scene setting: holds every shovel model

    void ChangeShovelWithUpgrade();
    void CloseAllShovels();

    // Which entry is shown, for tests and the window: the shovel and the last part shown (none: no part).
    Shovel* CurrentShovel() const { return _currentShovel.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        Ref<Shovel> shovel;
        Ref<ShovelUpgradePart> part;  // none: the shovel's own entry
    };

    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnPowerUpExpired(PowerUp& powerUp);
    void SetContainerShown(bool shown);

    std::vector<Ref<Shovel>> _shovels;
    std::vector<Entry> _shovelsAndUpgradeParts;
    Ref<Shovel> _currentShovel;
    Ref<UpgradeTarget> _upgradeTarget;
};
