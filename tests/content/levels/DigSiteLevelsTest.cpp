#include "content/levels/DigSiteLevels.h"
#include "content/levels/LevelGates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/items/ItemTemplates.h"
#include "content/levels/LevelTreasures.h"
#include "content/player/PlayerBuilder.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelTransitionPoint.h"
#include "game/flow/SkippedTreasureSpawnersController.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/SkippedTreasureSpawner.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/TestEngine.h"

namespace {

GameObject& BuildLevel(const DigSiteLevel& level) {
    ItemTemplates::RegisterMaterials();
    return Instantiate(DigSiteLevels::Build(level, "Money"));
}

}  // namespace

// The order the game plays: five levels or more, ids unique, later levels no softer than earlier ones, and
// every kind of buried item somewhere along it.
TEST(DigSiteLevels, OrderHasFiveLevelsGettingHarderWithEveryBuriedKind) {
    const auto& levels = DigSiteLevels::All();
    ASSERT_GE(levels.size(), 5u);
    const auto order = DigSiteLevels::Order();
    ASSERT_EQ(order.size(), levels.size());
    std::set<int> ids;
    std::set<int> hardnesses;
    std::set<Pools::Types> kinds;
    int previousHardest = -1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(order[i].LevelID, levels[i].levelID);
        EXPECT_FALSE(order[i].LevelName.value_or("").empty());
        ids.insert(levels[i].levelID);
        ASSERT_FALSE(levels[i].grounds.empty());
        int hardest = 0;
        for (const DigSiteGround& ground : levels[i].grounds) {
            hardnesses.insert(ground.hardness);
            hardest = std::max(hardest, ground.hardness);
        }
        EXPECT_GE(hardest, previousHardest) << levels[i].name;
        previousHardest = hardest;
        for (const BuriedItem& item : levels[i].buried) kinds.insert(item.kind);
    }
    EXPECT_EQ(ids.size(), levels.size());
    EXPECT_GE(hardnesses.size(), 3u);
    EXPECT_TRUE(kinds.count(Pools::Types::Junk) && kinds.count(Pools::Types::GateKey) &&
                kinds.count(Pools::Types::Money));
}

// Every level as built: its grounds are its dig areas with their hardness, the grounds, the buried items
// and the treasures and the gate are pre-placed objects of the level's scope under guids unique across all
// levels (so a restart finds each one again), each buried item and treasure lies under its ground, watching
// it, and the points for skipped treasures are there with their controller.
TEST(DigSiteLevels, EveryLevelBuildsItsGroundsAndBuriedItemsAsSavedContent) {
    std::set<std::string> guids;
    for (const DigSiteLevel& plot : DigSiteLevels::All()) {
        SCOPED_TRACE(plot.name);
        TestEngine engine;
        GameObject& root = BuildLevel(plot);
        const DigForTreasureLevel& level = *root.GetComponent<DigForTreasureLevel>();
        EXPECT_EQ(level.LevelID(), plot.levelID);
        ASSERT_EQ(level.DigAreas().size(), plot.grounds.size());
        for (std::size_t i = 0; i < plot.grounds.size(); ++i) {
            const DiggableGround* ground = level.DigAreas()[i]->gameObject().GetComponent<DiggableGround>();
            ASSERT_NE(ground, nullptr);
            EXPECT_EQ(ground->GroundHardness(), plot.grounds[i].hardness);
            EXPECT_EQ(level.DigAreas()[i]->AreaId(), plot.grounds[i].areaId);
        }
        const auto& prePlaced = root.GetComponent<SaveStateController>()->prePlacedSavableObjects;
        const LevelTreasureContent& treasures = LevelTreasures::For(plot.levelID);
        const std::size_t gates = LevelGates::GateOf(plot) ? 1 : 0;
        EXPECT_EQ(prePlaced.size(),
                  plot.grounds.size() + plot.buried.size() + treasures.treasures.size() + gates);
        for (const Ref<SavableObject>& object : prePlaced) {
            ASSERT_TRUE(object);
            EXPECT_TRUE(object->objectSaveData.isPreplaced);
            EXPECT_TRUE(guids.insert(object->GetGuid()).second) << "guid used twice: " << object->GetGuid();
        }
        const auto buried = root.GetComponentsInChildren<UndergroundObject2>(true);
        ASSERT_EQ(buried.size(), plot.buried.size() + treasures.treasures.size());
        for (const UndergroundObject2* item : buried) {
            ASSERT_TRUE(item->ground);
            EXPECT_LT(item->transform().position().y, item->ground->position().y);
            EXPECT_TRUE(item->gameObject().GetComponent<CollectableItem>() ||
                        item->gameObject().GetComponent<Treasure>());
        }
        EXPECT_EQ(root.GetComponentsInChildren<Treasure>(true).size(), treasures.treasures.size());
        EXPECT_EQ(root.GetComponentsInChildren<SkippedTreasureSpawner>(true).size(),
                  treasures.skippedTreasurePoints.size());
        EXPECT_EQ(root.GetComponent<SkippedTreasureSpawnersController>() != nullptr,
                  !treasures.skippedTreasurePoints.empty());
        EXPECT_NE(root.GetComponentInChildren<LevelTransitionPoint>(), nullptr);
    }
}

// Nowhere on the level's area does the player fall through or walk on a floor over a ground: a ray from
// above meets ordinary floor at height 0 between the grounds and the ground itself over each of them.
TEST(DigSiteLevels, FloorLeavesOpeningsExactlyWhereTheGroundsLie) {
    for (const DigSiteLevel& plot : DigSiteLevels::All()) {
        SCOPED_TRACE(plot.name);
        TestEngine engine;
        BuildLevel(plot);
        engine.Step(2);
        const int mask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround);
        for (float z = DigSiteLevels::floorNearZ + 0.25f; z < DigSiteLevels::floorFarZ; z += 0.5f) {
            for (float x = -DigSiteLevels::floorHalfWidth + 0.25f; x < DigSiteLevels::floorHalfWidth;
                 x += 0.5f) {
                const bool overGround =
                    std::any_of(plot.grounds.begin(), plot.grounds.end(), [&](const auto& g) {
                        return std::abs(x - g.centre.x) < g.halfExtent &&
                               std::abs(z - g.centre.z) < g.halfExtent;
                    });
                RaycastHit hit;
                ASSERT_TRUE(Physics::Raycast(Vector3(x, 5.0f, z), Math::down, hit, 10.0f, mask))
                    << "no floor at " << x << ", " << z;
                EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << x << ", " << z;
                EXPECT_EQ(hit.collider->gameObject().layer(),
                          overGround ? PlayerLayers::diggableGround : PlayerLayers::normalGround)
                    << x << ", " << z;
            }
        }
    }
}
