/*
 * Checks how skipped treasures from the save are handed to a level's spawners. The fixture holds
 * an engine with a save manager and a registry of five treasure templates. A test first fills the
 * skipped list, then StartLevel builds a level, steps the engine and returns plain records of what
 * was spawned. The tests compare these with the skipped list, which must come through unchanged.
 */
#include "game/flow/SkippedTreasureSpawnersController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/SkippedTreasureSpawner.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "support/TestEngine.h"

namespace {

// Differs from the 250 of the first spawner, so a treasure's price shows which of the two was
// applied.
constexpr int templatePrice = 100;

Template TreasureTemplate(TreasureID id) {
    // The id is captured by value because the builder runs after this function has returned.
    return Template{"Treasure" + std::to_string(static_cast<int>(id)), [id](GameObject& root) {
                        auto& treasure = root.AddComponent<Treasure>();
                        treasure.treasureID = id;
                        treasure.sendToMuseumPrice = templatePrice;
                    }};
}

// Spawner i stands at x = i; the first one gives its treasure a price of its own.
Template LevelWithSpawners(int spawners) {
    return Template{"Level", [spawners](GameObject& root) {
                        for (int i = 0; i < spawners; ++i) {
                            GameObject& point = GameObject::Create("Spawner", root.transform());
                            point.transform().SetPosition(Vector3{static_cast<float>(i), 0.0f, 0.0f});
                            point.AddComponent<SkippedTreasureSpawner>().price = i == 0 ? 250 : 0;
                        }
                        root.AddComponent<SkippedTreasureSpawnersController>();
                    }};
}

struct SpawnedTreasure {
    TreasureID id;
    int spawnerIndex;
    int price;
};

class SkippedTreasureSpawnersControllerTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and the two
    // references below are made from the engine.
    TestEngine engine;
    SaveManager& manager = engine.Spawn<SaveManager>("SaveManager");
    TreasureManager& registry = MakeRegistry(engine);

    static TreasureManager& MakeRegistry(TestEngine& engine) {
        TreasureManager& registry = engine.Spawn<TreasureManager>("TreasureManager");
        // Only ids 1 to 5 get a row, so a test that needs every skipped treasure to be spawnable
        // can skip at most five.
        for (int id = 1; id <= 5; ++id)
            registry.treasureAndReplicas.push_back(
                {static_cast<TreasureID>(id), TreasureTemplate(static_cast<TreasureID>(id)), std::nullopt});
        return registry;
    }

    void SetSkipped(int count) {
        for (int id = 1; id <= count; ++id)
            manager.AddTreasureIDToSkippedTreasures(static_cast<TreasureID>(id));
    }

    // Plays the level's start and reports what came out of its spawners.
    std::vector<SpawnedTreasure> StartLevel(int spawners) {
        GameObject& level = Instantiate(LevelWithSpawners(spawners));
        // The treasures are looked for only after this step, which lets the controller do its
        // work.
        engine.Step();
        std::vector<SpawnedTreasure> spawned;
        // Values are copied out because the treasures go away with the level below. Spawner i
        // stands at x = i, so the x position cast to int gives the spawner's index.
        for (Treasure* treasure : level.GetComponentsInChildren<Treasure>())
            spawned.push_back({treasure->TreasureID(), static_cast<int>(treasure->transform().position().x),
                               treasure->sendToMuseumPrice});
        // One test calls this 40 times on the same engine, so the level is removed and the engine
        // stepped before the next one is built.
        Destroy(level);
        engine.Step();
        return spawned;
    }
};

struct SpawnCase {
    int skipped;
    int spawners;
};

// Adds the parameter to the shared fixture, so the plain TEST_F tests can use that fixture without
// one.
class SkippedTreasureSpawnCountTest : public SkippedTreasureSpawnersControllerTest,
                                      public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SkippedTreasureSpawnCountTest, EachSpawnerInOrderGetsADifferentSkippedTreasure) {
    const auto [skipped, spawners] = GetParam();
    SetSkipped(skipped);
    const std::vector<TreasureID> skippedBefore = manager.GetAllSkippedTreasureIDs();

    const std::vector<SpawnedTreasure> spawned = StartLevel(spawners);
    // The shorter side sets the count: 2 skipped with 3 spawners gives 2, and 5 skipped with 2
    // spawners also gives 2.
    const int expected = std::min(skipped, spawners);
    ASSERT_EQ(static_cast<int>(spawned.size()), expected);

    // Sets drop repeats, so a treasure spawned twice would leave ids smaller than expected.
    std::set<TreasureID> ids;
    std::set<int> usedSpawners;
    for (const SpawnedTreasure& treasure : spawned) {
        ids.insert(treasure.id);
        usedSpawners.insert(treasure.spawnerIndex);
        EXPECT_NE(std::find(skippedBefore.begin(), skippedBefore.end(), treasure.id), skippedBefore.end());
        EXPECT_EQ(treasure.price, treasure.spawnerIndex == 0 ? 250 : templatePrice)
            << "a spawner's price of 0 keeps the template's";
    }
    EXPECT_EQ(static_cast<int>(ids.size()), expected) << "no treasure twice";
    // With 2 skipped and 3 spawners this is {0, 1}, so a treasure at spawner 2 fails the
    // comparison.
    std::set<int> firstSpawners;
    for (int i = 0; i < expected; ++i) firstSpawners.insert(i);
    EXPECT_EQ(usedSpawners, firstSpawners) << "the spawners beyond the skipped treasures stay empty";
    EXPECT_EQ(manager.GetAllSkippedTreasureIDs(), skippedBefore) << "the saved list is only read";
}

// Fewer treasures than spawners, more, equally many, no treasures, and no spawners. The last two
// expect an empty result.
INSTANTIATE_TEST_SUITE_P(Cases, SkippedTreasureSpawnCountTest,
                         ::testing::Values(SpawnCase{2, 3}, SpawnCase{5, 2}, SpawnCase{3, 3}, SpawnCase{0, 2},
                                           SpawnCase{3, 0}));

TEST_F(SkippedTreasureSpawnersControllerTest, TheTreasuresOfferedAgainAreDrawnAtRandom) {
    SetSkipped(5);
    std::set<TreasureID> everPicked;
    std::set<int> firstSpawnerPicks;
    // Fixed seeds make each run draw the same way, so the result is repeatable.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        for (const SpawnedTreasure& treasure : StartLevel(2)) {
            everPicked.insert(treasure.id);
            if (treasure.spawnerIndex == 0) firstSpawnerPicks.insert(static_cast<int>(treasure.id));
        }
    }
    EXPECT_EQ(everPicked.size(), 5u);
    // Stricter than the check above: a draw that picked random treasures but handed them out in
    // ascending id order would never give the first spawner id 5.
    EXPECT_EQ(firstSpawnerPicks.size(), 5u);
}

TEST_F(SkippedTreasureSpawnersControllerTest, SkippedTreasureWithoutARegistryRowSpawnsNothing) {
    manager.AddTreasureIDToSkippedTreasures(TreasureID::Ufo);
    EXPECT_TRUE(StartLevel(2).empty());
    // The id stays in the saved list even though nothing was spawned for it.
    EXPECT_EQ(manager.GetAllSkippedTreasureIDs(), std::vector<TreasureID>{TreasureID::Ufo});
}

}  // namespace
