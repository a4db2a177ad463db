#pragma once
#include "game/ui/tutorials/BuildingRevealTutorial.h"

// The first dig at a level counter of upgradeBuildingRevealLevel or more completes the step at once and,
// revealDelay seconds of real time later, reveals the upgrade building with its building tutorial.
class UpgradeShovelTutorial final : public BuildingRevealTutorial {
public:
    static constexpr float revealDelay = 1.5f;  // seconds of real time

    int upgradeBuildingRevealLevel = 0;  // per-object setting

protected:
    void OnEnable() override;  // Dig
    void OnDisable() override;

private:
    void OnDig();
};
