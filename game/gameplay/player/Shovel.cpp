/*
 * Shows a shovel's add-on parts cumulatively: all are hidden, then switched on in list order until
 * the given one is reached.
 */
#include "game/gameplay/player/Shovel.h"

#include "platform/engine/GameObject.h"

void Shovel::CloseAllUpgradeParts() {
    for (const Ref<ShovelUpgradePart>& part : shovelUpgradeParts)
        if (part) part->gameObject().SetActive(false);
}

void Shovel::ActivateUpgradePartsToGivenPart(const ShovelUpgradePart* part) {
    CloseAllUpgradeParts();
    for (const Ref<ShovelUpgradePart>& each : shovelUpgradeParts) {
        if (!each) continue;
        each->gameObject().SetActive(true);
        // Empty entries are skipped above, so nullptr matches none and every part ends up shown.
        if (each.Get() == part) return;
    }
}
