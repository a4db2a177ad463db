/*
 * Keeps a fixed table of which treasures lie under which grounds and turns one level's row into
 * objects under that level's root. Build finds the row through For, resolves each entry's ground
 * index against the grounds it is given, and passes over entries whose ground is missing. Buried
 * treasures get a record guid and join the caller's prePlaced list, while points for skipped
 * treasures become spawners and do not join it. The grounds must already be in place, since their
 * positions are read at once.
 */
#include "content/levels/LevelTreasures.h"

#include "content/treasures/TreasureTemplates.h"
#include "game/flow/SkippedTreasureSpawnersController.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/SkippedTreasureSpawner.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "platform/engine/GameObject.h"

// Built on the first call and kept for the whole run, so For can hand out references into it. A
// treasure's place in its list goes into its guid, so inserting or reordering entries changes
// which record belongs to which treasure.
const std::vector<LevelTreasureContent>& LevelTreasures::All() {
    static const std::vector<LevelTreasureContent> rows = {
        // The first on the first ground's near edge, where digging starts after the level's money pile.
        {4,
         {{TreasureID::YellowAmphora, 0, {-1.0f, -2.0f}, 0.35f, 0},
          {TreasureID::PlagueMask, 2, {-1.0f, 1.0f}, 0.4f, 0}},
         {{1, {1.2f, 1.2f}, 0.4f, 0}}},
        {5,
         {{TreasureID::DragonSkull, 1, {0.0f, -1.5f}, 0.45f, 0}},
         {{0, {-1.5f, 1.5f}, 0.45f, 0}, {2, {1.5f, -1.2f}, 0.45f, 0}}},
    };
    return rows;
}

const LevelTreasureContent& LevelTreasures::For(int levelID) {
    // Static because a reference to it is returned. Both its lists are empty, so Build adds
    // nothing for such a level.
    static const LevelTreasureContent none;
    for (const LevelTreasureContent& row : All())
        if (row.levelID == levelID) return row;
    return none;
}

std::string LevelTreasures::TreasureGuid(int levelID, int index) {
    return "level" + std::to_string(levelID) + "-treasure" + std::to_string(index);
}

void LevelTreasures::Build(GameObject& root, int levelID, const std::vector<Ref<DiggableGround>>& grounds,
                           std::vector<Ref<SavableObject>>& prePlaced) {
    const LevelTreasureContent& content = For(levelID);
    const auto groundAt = [&](int index) -> Transform* {
        if (index < 0 || index >= static_cast<int>(grounds.size())) return nullptr;
        DiggableGround* ground = grounds[static_cast<std::size_t>(index)].Get();
        return ground ? &ground->transform() : nullptr;
    };
    for (std::size_t i = 0; i < content.treasures.size(); ++i) {
        const BuriedTreasure& buried = content.treasures[i];
        Transform* ground = groundAt(buried.groundIndex);
        if (!ground) continue;
        GameObject& object = Instantiate(TreasureTemplates::Treasure(buried.treasureID), root.transform());
        // Depth becomes a negative y and the offset's y becomes z: level 4's first treasure lands
        // at its ground's position plus (-1, -0.35, -2). The ground's local position is reused
        // under root, so the grounds have to be measured in root's space.
        object.transform().SetLocalPosition(ground->localPosition() +
                                            Vector3(buried.offset.x, -buried.depth, buried.offset.y));
        object.GetComponent<UndergroundObject2>()->SetGround(ground);
        if (buried.price > 0) object.GetComponent<Treasure>()->sendToMuseumPrice = buried.price;
        SavableObject& savable = *object.GetComponent<SavableObject>();
        // The index is the one in the table, so an entry passed over leaves a gap and the others
        // keep their guids: level 4's PlagueMask is level4-treasure1 either way.
        savable.objectSaveData.guid = TreasureGuid(levelID, static_cast<int>(i));
        savable.objectSaveData.isPreplaced = true;
        prePlaced.emplace_back(savable);
    }
    if (content.skippedTreasurePoints.empty()) return;
    for (const SkippedTreasurePoint& point : content.skippedTreasurePoints) {
        Transform* ground = groundAt(point.groundIndex);
        if (!ground) continue;
        GameObject& object = GameObject::Create("SkippedTreasureSpawner", root.transform());
        object.transform().SetLocalPosition(ground->localPosition() +
                                            Vector3(point.offset.x, -point.depth, point.offset.y));
        SkippedTreasureSpawner& spawner = object.AddComponent<SkippedTreasureSpawner>();
        spawner.ground = ground;
        spawner.price = point.price;
    }
    root.AddComponent<SkippedTreasureSpawnersController>();
}
