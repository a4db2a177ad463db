#pragma once
#include "game/town/buildings/Building.h"

class Animator;
class PlayerInteractionArea;
class Upgrade;

// The building where the player's own upgrades are bought. Every upgrade of the player (speed, dig
// speed, dig power, stack capacity), bought anywhere, plays its "drill"; a burst of particles rises over
// the player only while the player stands in its area.
class UpgradeBuilding : public Building {
public:
    UpgradeBuilding() { buildingID = ::BuildingID::Upgrade; }

    Ref<Animator> upgradeBuildingAnimator;  // may be absent
    Ref<PlayerInteractionArea> upgradeArea;

    static constexpr float particleHeight = 0.15f;  // metres over the player's position

protected:
    void OnEnable() override;   // listens to UpgradeApplied
    void OnDisable() override;  // removes it

private:
    void OnUpgradeApplied(const Upgrade& upgrade);
};
