#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/levels/DigSiteLevels.h"
#include "content/shapes/Palette.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

class GameObject;
class SavableObject;

// What the gates, fences and money piles wear (the colour table's rows).
struct LevelGateColours {
    static constexpr Color fence = Palette::gateFence;
    static constexpr Color doors = Palette::gate;
    static constexpr Color lock = Palette::gateLock;
    static constexpr Color road = Palette::townRoad;
    static constexpr Color moneyPile = Palette::note;
};

// A gate closing a level's fenced dig area; the level's template says whether keys or money open it.
struct DigSiteGate {
    int groundIndex = 0;  // the ground behind it, into DigSiteLevel::grounds
    int keysNeeded = 1;   // key variant
    int price = 100;      // money variant
};

// The gated dig areas of the levels and the objects that stand in a level beside its grounds.
//
// Every level has a fenced area behind the grounds' band, to the east of the transition
// point (x 6 to 15.5, z 12.5 to the floor's far edge), holding one more ground of the level's hardest
// kind with a junk item and some money in it. Its gate faces the band: two doors, a barrier in the
// opening, the lock with its paying area in front and its label over it, and a road leading to it. The
// fence and the barrier are solid and on the "NonWalkable" layer, so neither the player nor the
// navigation mesh passes them while the gate is locked.
class LevelGates {
public:
    LevelGates() = delete;

    static constexpr float fenceHeight = 2.5f;
    static constexpr float gateHalfWidth = 1.2f;
    static inline const Vector3 gatePosition{11.0f, 0.0f, 12.5f};  // the opening's middle, level space
    static inline const Vector3 gatedGroundCentre{11.0f, 0.0f, 17.5f};
    static constexpr float gatedGroundHalfExtent = 2.5f;
    static inline const Vector3 moneyPilePosition{-10.0f, 0.0f, -8.0f};

    // Gives every level its gated ground and the items buried in it (the first level's gate is the one
    // the gate tutorial points at once the truck's first money is in).
    static void AddGatedAreas(std::vector<DigSiteLevel>& levels);
    // The gate of a level with a gated ground: keys needed = the keys buried in the level's other grounds
    // (at least one); the price grows with the level's place in the order (its id).
    static std::optional<DigSiteGate> GateOf(const DigSiteLevel& level);

    // The gate of level (nothing without one) under root: keys open it when keyGate, else money.
    // Returns its record for the level's scope, or none.
    static Ref<SavableObject> BuildGate(GameObject& root, const DigSiteLevel& level, bool keyGate);
    // The level's rewarded money pile under root.
    static void BuildMoneyPile(GameObject& root);

    static std::string GateGuid(int levelID);
};
