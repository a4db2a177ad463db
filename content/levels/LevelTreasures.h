#pragma once
#include <string>
#include <vector>

#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class DiggableGround;
class GameObject;
class SavableObject;

// A museum treasure lying under a ground of a level.
struct BuriedTreasure {
    TreasureID treasureID = TreasureID::None;
    int groundIndex = 0;         // into the level's grounds
    Vector2 offset{0.0f, 0.0f};  // x, z from the ground's centre, metres
    float depth = 0.5f;          // metres under the top (the treasure's centre)
    int price = 0;               // send price; 0 or less keeps the treasure's own
};

// A place under a ground where a treasure left behind in an earlier level may come back.
struct SkippedTreasurePoint {
    int groundIndex = 0;
    Vector2 offset{0.0f, 0.0f};
    float depth = 0.5f;
    int price = 0;  // send price of what comes back here; 0 or less keeps the treasure's own
};

// The treasures of one dig-site level and its points for skipped ones.
struct LevelTreasureContent {
    int levelID = 0;
    std::vector<BuriedTreasure> treasures;
    std::vector<SkippedTreasurePoint> skippedTreasurePoints;
};

// Which treasures lie in which level. They come from the museum's level on (it is revealed there), shallow
// enough to turn up early in a ground's digging; the later levels also take back treasures left behind.
class LevelTreasures {
public:
    LevelTreasures() = delete;

    static const std::vector<LevelTreasureContent>& All();
    // The level's row; an empty one for a level without treasures.
    static const LevelTreasureContent& For(int levelID);
    // The guid of a treasure's record: stable across runs and builds as long as the content is.
    static std::string TreasureGuid(int levelID, int index);
    // Adds the level's treasures under root as pre-placed objects of its scope (appended to prePlaced)
    // and, when it has points for skipped treasures, their spawners and the level's
    // SkippedTreasureSpawnersController. Call it inside the level's template build.
    static void Build(GameObject& root, int levelID, const std::vector<Ref<DiggableGround>>& grounds,
                      std::vector<Ref<SavableObject>>& prePlaced);
};
