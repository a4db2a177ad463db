/*
 * Checks how upgrade levels and saved state shape the sales truck, its load and its exchange wait.
 * Each test opens an in-memory store that must outlive the SalesRun built on it, then calls
 * WaitForSetUp so the building has restored itself before anything is asserted. Starting levels go
 * in through the SalesRun constructor, while a saved building record has to be added between
 * construction and WaitForSetUp. After that, time passes only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/upgrades/Upgrade.h"
#include "platform/paths/PathCreator.h"
#include "tests/game/town/sales/SalesScene.h"

using SalesScene::SalesRun;

namespace {

struct SpeedCase {
    int exchangeSpeedLevel;
    float speed;
    // Index into truckFronts of the one front that should be active.
    int front;
    // Seconds the truck waits at the exchange point, where 0 means no wait.
    float exchangeWait;
};

class SalesTruckSpeed : public ::testing::TestWithParam<SpeedCase> {
protected:
    // Held by the fixture because SalesRun makes it the current store without owning it; the run
    // is a local of the test body, so it is destroyed first.
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
};

}  // namespace

TEST_P(SalesTruckSpeed, ExchangeSpeedLevelSetsSpeedFrontAndExchangeWait) {
    const SpeedCase& c = GetParam();
    SalesRun run(*store, 1, c.exchangeSpeedLevel);
    run.WaitForSetUp();
    SalesTruckMovementController& truck = run.Truck();
    EXPECT_FLOAT_EQ(truck.CurrentTruckSpeed(), c.speed);
    // Every front is checked, so a front left on from another level fails as well as a missing
    // one.
    for (int i = 0; i < static_cast<int>(truck.truckFronts.size()); ++i)
        EXPECT_EQ(truck.truckFronts[i]->activeSelf(), i == c.front) << "front " << i;
    EXPECT_FLOAT_EQ(run.sales->CurrentWaitingTimeForExchange(), c.exchangeWait);
}

// The first, middle and top levels. Per level above 1 the speed gains 0.75, the front moves on by
// one and the wait drops a second: level 3 gives 4 + 2 * 0.75 = 5.5, front 2 and 4 - 2 = 2
// seconds.
INSTANTIATE_TEST_SUITE_P(Levels, SalesTruckSpeed,
                         ::testing::Values(SpeedCase{1, 4.0f, 0, 4.0f}, SpeedCase{3, 5.5f, 2, 2.0f},
                                           SpeedCase{5, 7.0f, 4, 0.0f}));

TEST(SalesTruckBed, SellCapacityLevelStretchesTheBedMovesTheBumperAndGrowsTheLoad) {
    auto store = KeyValueStore::InMemory();
    SalesRun run(*store, 3, 1);
    run.WaitForSetUp();
    SalesTruckMovementController& truck = run.Truck();
    EXPECT_FLOAT_EQ(truck.truckBed->localScale().z, 1.0f + 0.75f);
    EXPECT_EQ(truck.truckBumperPartsHolder->localPosition(),
              truck.truckBackBumperUpgradePoints[1]->localPosition());
    CollectableStack& load = *run.sales->SalesStack();
    EXPECT_EQ(load.StackCapacity(), 72);  // 50 + (150 - 50) / 9 * 2, truncated
    EXPECT_EQ(load.GetDimensionLimit(VelkStack::StackDimension::Depth), 5 + 2);
    EXPECT_EQ(run.sales->MoneyStack()->GetDimensionLimit(VelkStack::StackDimension::Depth), 5 + 2);

    // A level bought while playing grows the bed over a quarter second.
    UpgradeTarget& target = *run.sales->gameObject().GetComponent<UpgradeTarget>();
    run.save->IncreaseUpgradeLevelByUpgradeType(UpgradeType::SalesBuildingSellCapacity, 1, target);
    // The event's upgrade carries a type and a maximum but no current level, so the saved level is
    // raised first.
    EventManager::Get<UpgradeApplied>().Execute(
        SalesScene::MakeUpgrade(UpgradeType::SalesBuildingSellCapacity, 10));
    // One frame must land strictly between the old and new scale, which rules out both a jump and
    // a growth that has not begun.
    run.engine.Step();
    EXPECT_GT(truck.truckBed->localScale().z, 1.75f);
    EXPECT_LT(truck.truckBed->localScale().z, 2.0f);
    run.engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(truck.truckBed->localScale().z, 2.0f);
    EXPECT_FLOAT_EQ(truck.truckBumperPartsHolder->localPosition().z,
                    truck.truckBackBumperUpgradePoints[2]->localPosition().z);
    // Level 4: 50 + 100 / 9 * 3 = 83.3, truncated.
    EXPECT_EQ(load.StackCapacity(), 83);
}

TEST(SalesTruckRestore, ADamagedDistanceLeavesTheTruckOnItsRoute) {
    auto store = KeyValueStore::InMemory();
    SalesRun run(*store);
    // NaN fails every ordered comparison, so a plain range check can let it through. The later
    // check against 0 would fail on a NaN too.
    run.save->AddBuildingSaveData(std::make_shared<SalesBuildingSaveData>(
        BuildingID::Sale, "WaitingForTruckToReturn", std::vector<CollectableItemData>{}, false, 0.0f,
        std::numeric_limits<float>::quiet_NaN()));
    run.WaitForSetUp();
    EXPECT_EQ(run.Truck().DistanceTravelled(), 0.0f);
    EXPECT_EQ(run.Truck().transform().localPosition(), Vector3(0.0f));
}

TEST(SalesTruckRestore, SavedAsItReachedTheExchangePointItWaitsThereWithTheGoods) {
    auto store = KeyValueStore::InMemory();
    SalesRun run(*store);
    SalesTruckMovementController& truck = run.Truck();
    // The exchange point is stored as a fraction of the path, so it is scaled by the length; the
    // extra 0.01 puts the truck just past it.
    const float distance = truck.exchangePointDistanceAlongPath * truck.salesTruckPath->length() + 0.01f;
    CollectableItemData ingot;
    ingot.itemType = CollectableItemType::Ingot;
    ingot.poolType = Pools::Types::Ingot;
    ingot.value = 1;
    // The wait had not counted a moment yet when the game saved.
    run.save->AddBuildingSaveData(std::make_shared<SalesBuildingSaveData>(
        BuildingID::Sale, "WaitingForTruckToReturn", std::vector<CollectableItemData>(50, ingot), false, 0.0f,
        distance));
    run.WaitForSetUp();
    ASSERT_EQ(run.State(), "WaitingForTruckToReturn");
    EXPECT_FALSE(truck.canMove);

    // At exchange speed level 1 the wait is 4 seconds: 3.8 stops short of it, and the next 0.4
    // reaches 4.2 and passes it.
    run.engine.StepSeconds(3.8);
    EXPECT_FLOAT_EQ(truck.DistanceTravelled(), distance) << "it does not drive on with the goods";
    EXPECT_EQ(run.sales->SalesStack()->ItemCount(), 50);
    run.engine.StepSeconds(0.4);
    EXPECT_EQ(run.sales->SalesStack()->ItemCount(), 0);
    EXPECT_EQ(run.sales->MoneyStack()->ItemCount(), 50);
    EXPECT_TRUE(truck.canMove);
}

TEST(SalesTruckRestore, AtDistanceZeroItStandsOnThePathStartAndTheEditorActionPutsItTenAlong) {
    auto store = KeyValueStore::InMemory();
    SalesRun run(*store);
    run.WaitForSetUp();
    SalesTruckMovementController& truck = run.Truck();
    const PathCreator& path = *truck.salesTruckPath;
    // Compares x and z only, so a height difference between truck and path does not count.
    const auto expectOnPathAt = [&](float distance) {
        const Vector3 point = path.GetPointAtDistance(distance, EndOfPathInstruction::Stop);
        EXPECT_NEAR(truck.transform().position().x, point.x, 1e-4f) << distance;
        EXPECT_NEAR(truck.transform().position().z, point.z, 1e-4f) << distance;
    };
    // Its place at the building is the path's start, so a jump home and a restore at 0 agree.
    expectOnPathAt(0.0f);
    truck.TeleportToPathPosition(0.0f, 0.0f);
    expectOnPathAt(0.0f);
    EXPECT_FALSE(truck.canMove);

    truck.TeleportToPathPositionTest();
    EXPECT_EQ(truck.DistanceTravelled(), 10.0f);
    expectOnPathAt(10.0f);
}
