#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// Marks an add-on part of a shovel model; a direct child of its Shovel.
class ShovelUpgradePart : public Behaviour {};

// A shovel model with its add-on parts, shown part by part as the dig power grows.
class Shovel : public Behaviour {
public:
    std::vector<Ref<ShovelUpgradePart>> shovelUpgradeParts;  // in the order they are added

    const std::vector<Ref<ShovelUpgradePart>>& ShovelUpgradeParts() const { return shovelUpgradeParts; }

    void CloseAllUpgradeParts();
    // Shows the parts up to and including part, hides the rest; all of them when part is not listed.
    void ActivateUpgradePartsToGivenPart(const ShovelUpgradePart* part);
};
