#include "game/gameplay/collectables/SkippedTreasureSpawner.h"

#include <gtest/gtest.h>

#include "content/treasures/TreasureTemplates.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

// A spawner's treasure lies at the spawner, under its parent, watching the spawner's ground: with the
// spawner's price when it has one, else the treasure's own; the random skipped one keeps its own price,
// and an empty skipped list spawns nothing.
TEST(SkippedTreasureSpawner, TheTreasureComesBackAtTheSpawnerWatchingItsGround) {
    TestEngine engine;
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    engine.Spawn<TreasureManager>("TreasureManager").treasureAndReplicas = TreasureTemplates::Registry();
    GameObject& level = GameObject::Create("Level");
    GameObject& ground = GameObject::Create("Ground", level.transform());
    GameObject& point = GameObject::Create("Spawner", level.transform());
    point.transform().SetPosition(Vector3(2.0f, -0.5f, 3.0f));
    SkippedTreasureSpawner& spawner = point.AddComponent<SkippedTreasureSpawner>();
    spawner.ground = ground.transform();

    spawner.SpawnRandomSkippedTreasure();
    EXPECT_TRUE(level.GetComponentsInChildren<Treasure>().empty());

    spawner.price = 750;
    spawner.Spawn(TreasureID::Crown);
    save.AddTreasureIDToSkippedTreasures(TreasureID::Sword);
    spawner.SpawnRandomSkippedTreasure();
    const auto spawned = level.GetComponentsInChildren<Treasure>();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0]->TreasureID(), TreasureID::Crown);
    EXPECT_EQ(spawned[0]->sendToMuseumPrice, 750);
    EXPECT_EQ(spawned[1]->TreasureID(), TreasureID::Sword);
    EXPECT_EQ(spawned[1]->sendToMuseumPrice, TreasureTemplates::SendPrice(TreasureID::Sword));
    for (const Treasure* treasure : spawned) {
        EXPECT_LT(glm::length(treasure->transform().position() - point.transform().position()), 1e-4f);
        EXPECT_EQ(treasure->GetComponent<UndergroundObject2>()->ground.Get(), &ground.transform());
    }
}
