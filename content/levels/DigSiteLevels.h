#pragma once
#include <string>
#include <vector>

#include "game/flow/LevelOrderIndex.h"
#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// One diggable ground of a level, in the level's local space: a square top at height 0.
struct DigSiteGround {
    int areaId = 1;
    Vector3 centre{0.0f};     // local to the level root
    float halfExtent = 3.0f;  // metres; the top is 2 x halfExtent square
    int hardness = 0;         // a dig changes the ground only with a dig power above this
    float depth = 1.0f;       // metres down to the bottom
    Color colour{0.55f, 0.4f, 0.25f, 1.0f};
    bool behindGate = false;  // in the level's fenced area (LevelGates)
};

// An item lying under a ground until digging uncovers it.
struct BuriedItem {
    Pools::Types kind = Pools::Types::Junk;  // Junk, GateKey or Money
    int groundIndex = 0;                     // into DigSiteLevel::grounds
    Vector2 offset{0.0f, 0.0f};              // x, z from the ground's centre, metres
    float depth = 0.5f;                      // metres under the top (the item's centre)
    int value = 1;                           // money value of a Money item; ignored otherwise
};

// What one level of the game is: its id and name in the level order, its grounds and what lies in them.
struct DigSiteLevel {
    int levelID = 0;
    std::string name;
    std::vector<DigSiteGround> grounds;
    std::vector<BuriedItem> buried;
};

// The game's dig sites. Every level root carries its save scope (with the loose items' spawn table),
// DigForTreasureLevel, an ordinary floor around its grounds (layer "Default"), the grounds with their dig
// areas, dirt spawners and entry triggers, the buried items as pre-placed objects of the scope (guids
// stable per level and item, so a restart finds them again), and the transition point at its far end.
//
// Layout in the level's space: the player comes in from the town at -z; the grounds lie in a band around
// z = groundBandZ, the transition point at z = transitionPointZ. A level with a gate has one more ground
// in a fenced area behind the band, beside the transition point (LevelGates), and every level has its
// rewarded money pile near the entrance.
class DigSiteLevels {
public:
    DigSiteLevels() = delete;

    static constexpr float floorHalfWidth = 16.0f;  // x from -16 to 16
    static constexpr float floorNearZ = -14.0f;     // reaches back to the town's far edge
    static constexpr float floorFarZ = 24.0f;
    static constexpr float groundBandZ = 5.0f;
    static constexpr float transitionPointZ = 18.0f;
    static constexpr float gridSpacing = 0.15f;  // metres between ground vertices

    // The levels in their configured order (at least five).
    static const std::vector<DigSiteLevel>& All();
    static std::vector<LevelOrderIndex> Order();
    // gateMode names the template and the variant of its gate: "Key" gates open with keys, any other
    // with money.
    static Template Build(const DigSiteLevel& level, const char* gateMode);
    // The guid of a buried item's record: stable across runs and builds as long as the content is.
    static std::string BuriedItemGuid(int levelID, int index);
};
