/*
 * Checks how much dirt a dig throws, when it leaves the hole, how it flies and how a pooled item
 * behaves when thrown again. The first test asks the spawner for counts alone; the others run in a
 * built level, where a handler on the DirtSpawned event records the items and their upward speeds.
 * They request dirt by digging or by calling the spawner directly, advance the simulated time,
 * then compare those records with the items and the dig area.
 */
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Dirt.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/gameplay/ground/GroundLevelScene.h"

namespace {

TEST(DirtSpawnerCount, DigAmountMapsOntoTheItemRange) {
    TestEngine engine;
    const auto& spawner = engine.Spawn<DiggableGroundDirtSpawner>("Spawner");
    struct Case {
        float digAmount;
        int dirtAmount;
        int expected;
    };
    // The mapping is linear from 50..1500 onto 1..15, so 50.5 gives 0.5 * 14 / 1450 + 1 = 1.005,
    // which comes out as 1. A dirtAmount of 0 or below selects the mapping; a positive one
    // replaces it, except at the minimum dig.
    const Case cases[] = {
        {50.0f, 0, 0},     // at the minimum nothing is thrown
        {50.0f, 6, 0},     // not even a fixed amount
        {50.5f, 0, 1},     // just above: the smallest throw
        {775.0f, 0, 8},    // (775 - 50) * 14 / 1450 + 1
        {1500.0f, 0, 15},  // the largest dig
        {3000.0f, 0, 15},  // larger digs count as the largest
        {200.0f, 6, 6},    // a fixed amount wins over the mapping
        {3000.0f, -1, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spawner.DirtCountFor(c.digAmount, c.dirtAmount), c.expected)
            << c.digAmount << " / " << c.dirtAmount;
}

class DirtSpawnerTest : public ::testing::Test, protected GroundLevelScene::Fixture {
protected:
    std::vector<Ref<GameObject>> thrown;
    std::vector<float> upwardSpeeds;  // right after each throw
    // Declared after the two vectors, so they exist before the handler can run and are destroyed
    // after the connection.
    ScopedConnection connection =
        EventManager::Get<DirtSpawned>().Connect(this, &DirtSpawnerTest::OnDirtSpawned);

    void OnDirtSpawned(GameObject& object) {
        thrown.emplace_back(object);
        const Rigidbody* body = object.GetComponent<CollectablePhysicsController>()->CollectableRigidbody();
        // Sampled inside the event, because gravity and contacts change the speed in later steps.
        upwardSpeeds.push_back(body->velocity().y);
    }
    static CollectableItem& Item(const Ref<GameObject>& object) {
        return *object->GetComponent<CollectableItem>();
    }
    bool InLevelScope(GameObject& object) {
        const auto& current = Level().SaveStateController()->CurrentSavableObjects();
        return std::find(current.begin(), current.end(),
                         Ref<SavableObject>(object.GetComponent<SavableObject>())) != current.end();
    }
};

TEST_F(DirtSpawnerTest, ADigThrowsItsDirtOnceTheGroundHasSettledAndItLandsLooseOnTheArea) {
    DiggableGround& ground = Ground(GroundLevelScene::firstAreaId);
    ground.Dig(Vector3(0.0f), 100, 0.0f, 0, false);
    ASSERT_TRUE(Spawner().LastRequest().has_value());
    // Taken from the recorded request, so the test holds for whatever amount the dig works out.
    // The check above zero keeps the loops below from passing on an empty list.
    const int expected = Spawner().DirtCountFor(Spawner().LastRequest()->digAmount, 0);
    ASSERT_GT(expected, 0);
    engine.Step();
    EXPECT_TRUE(thrown.empty()) << "nothing leaves the hole while the ground settles";

    engine.StepSeconds(ground.digOperationDuration + 0.05);
    ASSERT_EQ(static_cast<int>(thrown.size()), expected);
    const DigArea& area = *ground.DigArea();
    EXPECT_EQ(static_cast<int>(area.Dirts().size()), expected);
    for (const Ref<GameObject>& object : thrown) {
        const CollectableItem& item = Item(object);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_FALSE(item.IsActive()) << "not collectable straight away";
        EXPECT_EQ(object->GetComponent<Dirt>()->OwnerDigAreaId(), GroundLevelScene::firstAreaId);
        EXPECT_TRUE(InLevelScope(*object));
        EXPECT_EQ(object->transform().parent(), &Level().transform());
        EXPECT_EQ(object->GetComponent<MeshRenderer>()->material().name, "MatRed");
        EXPECT_FALSE(object->GetComponent<Rigidbody>()->isKinematic());
    }

    engine.StepSeconds(2.0);
    for (const Ref<GameObject>& object : thrown) EXPECT_TRUE(Item(object).IsActive());

    engine.StepSeconds(3.0);
    for (const Ref<GameObject>& object : thrown) {
        // The bounds follow the small ground: 2 m from centre to edge, and 1 m of depth plus 0.2 m
        // of slack.
        const Vector3 p = object->transform().position();
        EXPECT_GT(p.y, -1.2f) << "rests on the dug ground, not below it";
        EXPECT_LT(p.y, 0.5f);
        EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 2.0f) << "stays on its ground";
        EXPECT_LT(glm::length(object->GetComponent<Rigidbody>()->velocity()), 0.5f);
    }
}

TEST_F(DirtSpawnerTest, DynamiteDirtFliesWithAHundredthOfTheImpulse) {
    const Vector3 above(0.0f, 0.5f, 0.0f);
    Spawner().SpawnDirt(above, 300.0f, 0.0f, 6, false);
    // With a delay of 0 one step is enough for a throw. Stepping between the requests keeps the
    // records in order: entries 0 to 5 ordinary, 6 to 11 dynamite.
    engine.Step();
    Spawner().SpawnDirt(above, 300.0f, 0.0f, 6, true);
    engine.Step();
    ASSERT_EQ(upwardSpeeds.size(), 12u);
    const float mass = thrown.front()->GetComponent<Rigidbody>()->mass();
    const DiggableGroundDirtSpawner& spawner = Spawner();
    for (std::size_t i = 0; i < upwardSpeeds.size(); ++i) {
        // Impulse divided by mass gives speed, so entry 6 must lie between forceAmountMin / 100 /
        // mass and forceAmountMax / 100 / mass, give or take 1%.
        const float divider = i < 6 ? 1.0f : 100.0f;
        EXPECT_GE(upwardSpeeds[i], spawner.forceAmountMin / divider / mass * 0.99f) << i;
        EXPECT_LE(upwardSpeeds[i], spawner.forceAmountMax / divider / mass * 1.01f) << i;
    }
}

// The first request is due at 0.5 s, the second, made at 0.25 s, at 0.75 s. The checks fall at
// 0.55 s and 0.8 s and find 2, then 2 + 3 = 5 items. If the second request replaced or restarted
// the first, the first check would find none.
TEST_F(DirtSpawnerTest, EachDigWaitsOnItsOwn) {
    Spawner().SpawnDirt(Vector3(0.0f, 0.5f, 0.0f), 300.0f, 0.5f, 2, false);
    engine.StepSeconds(0.25);
    Spawner().SpawnDirt(Vector3(0.5f, 0.5f, 0.0f), 300.0f, 0.5f, 3, false);
    engine.StepSeconds(0.3);
    EXPECT_EQ(thrown.size(), 2u);
    engine.StepSeconds(0.25);
    EXPECT_EQ(thrown.size(), 5u);
}

TEST_F(DirtSpawnerTest, PooledDirtGoesBackCleanAndWaitsAgainWhenThrownAnew) {
    Spawner().SpawnDirt(Vector3(0.0f, 0.5f, 0.0f), 300.0f, 0.0f, 1, false);
    engine.StepSeconds(2.1);
    ASSERT_EQ(thrown.size(), 1u);
    // A copy, not a reference: thrown grows with the later throws and may move its elements.
    const Ref<GameObject> first = thrown.front();
    ASSERT_TRUE(Item(first).IsActive());

    Item(first).ResetAndDespawn();
    const DigArea& area = *Ground(GroundLevelScene::firstAreaId).DigArea();
    EXPECT_FALSE(area.IsAnyDirtOnArea()) << "a dirt item in its pool lies on no area";
    EXPECT_EQ(first->GetComponent<Dirt>()->OwnerDigAreaId(), -1);
    EXPECT_EQ(first->GetComponent<MeshRenderer>()->material().name, "MatBrown") << "the template's look";
    EXPECT_EQ(Item(first).CollectableItemData().materialID, MaterialID::Default);

    // Two throws take both prepared instances, the reused one among them.
    Spawner().SpawnDirt(Vector3(0.0f, 0.5f, 0.0f), 300.0f, 0.0f, 2, false);
    engine.Step(2);
    ASSERT_EQ(thrown.size(), 3u);
    // Entry 0 is the first throw of this same object, so the search starts behind it.
    ASSERT_TRUE(std::find(thrown.begin() + 1, thrown.end(), first) != thrown.end());
    EXPECT_FALSE(Item(first).IsActive()) << "collectable only after its wait, like a fresh item";
    EXPECT_EQ(area.Dirts().size(), 2u);
    EXPECT_EQ(first->GetComponent<MeshRenderer>()->material().name, "MatRed");
}

}  // namespace
