#pragma once
#include <vector>

#include "game/gameplay/collectables/TreasureID.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// The treasures of the game, for the game scene's registry, the levels and the tests alike. A treasure's
// root lies on treasureLayer with a solid box, a kinematic body, a SavableObject, UndergroundObject2, its
// Treasure and its model; the child "PanelZone" is the trigger where the player sees the panel, the child
// "TreasurePanel" the world-space panel (TreasureCanvas) with its four buttons: "FreeButton",
// "MoneyButton" and "MoneyButtonGrayedOut" (each with a "Price" text) and "WatchButton". A replica is the
// same model, smaller, with TreasureReplica on its root.
class TreasureTemplates {
public:
    TreasureTemplates() = delete;

    static constexpr int treasureLayer = 11;  // "Treasure": out of every probe, sweep and navigation mesh
    static constexpr float zoneSize = 3.5f;   // the panel's zone around the treasure, metres a side

    static int SendPrice(TreasureID id);  // the money price of sending it from a level
    static Color Colour(TreasureID id);
    static Vector3 ModelSize(TreasureID id);

    // Names the layer on first use.
    static Template Treasure(TreasureID id);
    static Template Replica(TreasureID id);
    // One row per treasure, None left out: the game scene's TreasureManager content.
    static std::vector<TreasureAndTreasureReplicaEntry> Registry();
};
