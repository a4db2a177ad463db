/*
 * Switches the two labels on and off independently, starting with the upgrade text shown and the
 * waiting text hidden; an unassigned label is skipped.
 */
#include "game/town/sales/SalesBuildingUpgradeAreaUIHolderController.h"

#include "platform/engine/GameObject.h"

void SalesBuildingUpgradeAreaUIHolderController::Awake() {
    SetUpgradeTextActive(true);
    SetWaitForTruckTextActive(false);
}

void SalesBuildingUpgradeAreaUIHolderController::SetUpgradeTextActive(bool active) {
    if (upgradeText) upgradeText->SetActive(active);
}

void SalesBuildingUpgradeAreaUIHolderController::SetWaitForTruckTextActive(bool active) {
    if (waitForTruckText) waitForTruckText->SetActive(active);
}
