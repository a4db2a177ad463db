#pragma once
#include <optional>

#include "platform/math/Math.h"

class BuildingPanel;
class BuildingUpgradeAreaController;
class UpgradeHolder;

// What the autoplay driver needs to know of the upgrade pads, read fresh from the live scene: the nearest
// pad listing an upgrade the money buys now, and, in an open building panel, the cheapest row whose
// pay button can be pressed. Every query is safe without a town or a panel manager; positions are world
// space.
class UpgradeTargets {
public:
    UpgradeTargets() = delete;

    // The active pad nearest the player whose panel lists an upgrade within the saved money, or none.
    static BuildingUpgradeAreaController* AffordablePad();
    static std::optional<Vector3> PadPoint(const BuildingUpgradeAreaController& pad);
    // The building panel with upgrade rows on top, or none.
    static BuildingPanel* OpenBuildingPanel();
    // The cheapest row of panel showing its pay button, or none.
    static UpgradeHolder* PayableRow(BuildingPanel& panel);
};
