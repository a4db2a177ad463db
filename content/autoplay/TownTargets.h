#pragma once
#include <optional>
#include <vector>

#include "game/gameplay/collectables/CollectableItemType.h"
#include "platform/math/Math.h"

// What the autoplay driver needs to know of the town, read fresh each time from the live buildings
// (first instance of each kind that stands active): where to stand to hand over or take items, and how
// full the buildings' stacks are. Every query is safe without a town; positions are world space.
class TownTargets {
public:
    TownTargets() = delete;

    // The sifting tank's drop area for the player, and the output stack's collection area.
    static std::optional<Vector3> SiftingDropPoint();
    static std::optional<Vector3> SiftingOutputPoint();
    static int SiftingOutputCount();  // ingots waiting at the output
    static int SiftingTankCount();    // items in the tank, not yet sifted

    // The sales building's sale area (unload onto the truck and collect the money pile there).
    static std::optional<Vector3> SalePoint();
    static bool IsTruckWaitingForSale();
    static bool SaleAccepts(CollectableItemType type);
    static int MoneyPileCount();
};
