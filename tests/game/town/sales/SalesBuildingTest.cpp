/*
 * Drives a sales building through its cycle on simulated frames: goods go onto the truck, the
 * truck drives to the exchange point, the load turns into money, and the player collects it back
 * home. Most checks compare item counts, state names and the player's currency, which together
 * show that nothing is lost or paid twice. Restarts are played by destroying one run and building
 * another on the same key-value store, so whatever was not saved is gone. Other tests hand the
 * save a prepared record first and let the building restore from it, or call the exchange directly
 * to look at the payout alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/save/SavableObject.h"
#include "game/framework/statemachine/StateController.h"
#include "game/gameplay/collectables/MoneyStackCreator.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sales/SalesBuildingSaveController.h"
#include "game/town/sales/SalesTruckTailgateController.h"
#include "game/town/sales/WaitingForMoneyCollection.h"
#include "game/town/workers/WorkerCharacter.h"
#include "platform/paths/PathCreator.h"
#include "tests/game/town/sales/SalesScene.h"

using SalesScene::SalesRun;

namespace {

// Adds up the items' values, not their number, since one note can be worth more than 1. An empty
// pile gives 0.
int PileValue(const CollectableStack& pile) {
    int sum = 0;
    for (int i = 0; i < pile.ItemCount(); ++i) sum += pile.GetItemByIndex(i)->CollectableItemData().value;
    return sum;
}

// Makes copies of a single record worth 1, so the number of records is also their total value.
// Tests that need another worth overwrite the value afterwards.
std::vector<CollectableItemData> Records(Pools::Types pool, CollectableItemType type, int count) {
    CollectableItemData record;
    record.itemType = type;
    record.poolType = pool;
    record.value = 1;
    return std::vector<CollectableItemData>(static_cast<std::size_t>(count), record);
}

// The record a earlier run would have left, handed to the save before the town's load pass.
void StoreRecord(SalesRun& run, std::optional<std::string> state, std::vector<CollectableItemData> items,
                 bool money) {
    // The money flag decides where the items return: true puts them on the money pile, false on
    // the truck's load. The record is given no sub ID, and the tests find it under -1 as long as
    // the building has not restored it.
    run.save->AddBuildingSaveData(std::make_shared<SalesBuildingSaveData>(
        BuildingID::Sale, std::move(state), std::move(items), money, 0.0f, 0.0f));
}

}  // namespace

// The store belongs to the fixture and not to a run, so it outlives each run built on it.
// GoogleTest makes a new fixture for each test, so every test starts with an empty store.
class SalesCycle : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
};

// Follows one full load through the whole cycle, then starts a second run to see that the finished
// cycle was saved as finished: money credited, both stacks empty.
TEST_F(SalesCycle, LoadsOnePerPeriodLeavesWhenFullExchangesAtItsPointAndBringsMoneyThePlayerKeeps) {
    {
        // The first run lives in its own block, so it is gone before the next one opens the same
        // store.
        SalesRun run(*store);
        run.WaitForSetUp();
        ASSERT_TRUE(run.sales->IsSetUp());
        EXPECT_EQ(run.State(), "WaitingForSale");
        CollectableStack& load = *run.sales->SalesStack();
        ASSERT_EQ(load.StackCapacity(), 50);
        EXPECT_TRUE(run.sales->SalesTruckTailgateController()->IsTailgateOpen());

        // Exactly the load's capacity, so the truck fills up and the player ends with nothing left
        // over.
        run.GiveIngots(50);
        run.WalkTo(run.SaleArea());
        std::vector<int> arrivalFrames;
        int frame = 0;
        // The frame limit of 600 is 10 seconds, which ends the loop if the load never fills. Fifty
        // items at 0.05 s each need about 2.5 seconds, or 150 frames.
        while (load.HasCapacity() && frame < 600) {
            const int before = load.ItemCount();
            run.engine.Step();
            ++frame;
            ASSERT_LE(load.ItemCount() - before, 1) << "one item per period";
            if (load.ItemCount() > before) arrivalFrames.push_back(frame);
        }
        ASSERT_EQ(load.ItemCount(), 50);
        EXPECT_EQ(run.playerStack->ItemCount(), 0);
        for (std::size_t i = 1; i < arrivalFrames.size(); ++i)
            EXPECT_GE(arrivalFrames[i] - arrivalFrames[i - 1], 3) << "0.05 s apart at 60 frames a second";

        // Full: the truck goes 0.5 s later, not before.
        run.engine.Step();
        EXPECT_EQ(run.State(), "WaitingForTruckToReturn");
        EXPECT_FALSE(run.sales->SalesTruckTailgateController()->IsTailgateOpen());
        // The two steps lie on either side of the 0.5 s delay: 0.45 s is still short of it, and
        // 0.1 s more makes 0.55 s.
        run.engine.StepSeconds(0.45);
        EXPECT_FALSE(run.Truck().canMove);
        EXPECT_EQ(run.Truck().DistanceTravelled(), 0.0f);
        run.engine.StepSeconds(0.1);
        EXPECT_TRUE(run.Truck().canMove);

        // It stops halfway along its path and waits the exchange time with the goods still on.
        ASSERT_TRUE(run.StepUntil([&] { return run.Truck().IsExchangePointReached(); }, 20.0));
        const PathCreator& path = *run.Truck().salesTruckPath;
        EXPECT_GE(run.Truck().DistanceTravelled(), 0.5f * path.length());
        const Vector3 exchangePoint =
            path.GetPointAtDistance(0.5f * path.length(), EndOfPathInstruction::Stop);
        EXPECT_LT(glm::length(run.Truck().transform().position() - exchangePoint), 0.1f);
        EXPECT_EQ(run.sales->CurrentWaitingTimeForExchange(), 4.0f);
        // The same bracketing for the 4 s exchange: at 3.9 s the goods must still be on the truck,
        // at 4.1 s they must have turned into money and the truck must be moving again.
        run.engine.StepSeconds(3.9);
        EXPECT_EQ(load.ItemCount(), 50);
        EXPECT_FALSE(run.Truck().canMove);
        run.engine.StepSeconds(0.2);
        EXPECT_EQ(load.ItemCount(), 0);
        // Fifty items worth fifty in total means the load was paid in notes of 1.
        EXPECT_EQ(run.sales->MoneyStack()->ItemCount(), 50);
        EXPECT_EQ(PileValue(*run.sales->MoneyStack()), 50);
        EXPECT_TRUE(run.Truck().canMove);

        // Home again with the money; the player standing there takes all of it.
        ASSERT_TRUE(run.StepUntil([&] { return run.State() == "WaitingForMoneyCollection"; }, 20.0));
        // The distance returns to zero at home instead of staying at the path's full length, so
        // the next trip starts from the beginning of the path.
        EXPECT_EQ(run.Truck().DistanceTravelled(), 0.0f);
        EXPECT_EQ(run.Truck().transform().localPosition(), Vector3(0.0f));
        EXPECT_TRUE(run.sales->SalesTruckTailgateController()->IsTailgateOpen());
        ASSERT_TRUE(run.StepUntil([&] { return run.State() == "WaitingForSale"; }, 10.0));
        EXPECT_EQ(run.sales->MoneyStack()->ItemCount(), 0);
        EXPECT_EQ(run.save->GetCurrentCurrencyAmount(), 50);
        // Saved only after the money has reached the player, so the next run must find 50 in the
        // currency and nothing on either stack.
        run.saves->Save();
    }
    SalesRun next(*store);
    EXPECT_EQ(next.save->GetCurrentCurrencyAmount(), 50);
    next.WaitForSetUp();
    EXPECT_EQ(next.State(), "WaitingForSale");
    EXPECT_EQ(next.sales->SalesStack()->ItemCount(), 0);
    EXPECT_EQ(next.sales->MoneyStack()->ItemCount(), 0);
}

// Where in the cycle the game was closed.
enum class Phase { DrivingOut, WaitingAtExchange, DrivingHome, MoneyInFlight };

// One row per moment of closing the game. The state and load are what the restored building must
// show, and the name also becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct RestoreCase {
    const char* name;
    Phase phase;
    const char* state;
    int load;
    bool moving;  // the truck drives on within a frame after the restore
};

// Takes the parameter through WithParamInterface because SalesCycle already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class SalesRestore : public SalesCycle, public ::testing::WithParamInterface<RestoreCase> {};

// The first run is driven to the wanted phase, saved and destroyed; the second must come up in the
// same place and then finish the cycle. Since each run sells the same 50 ingots, a final currency
// of 50 rules out both lost and doubled money.
TEST_P(SalesRestore, PutsTheTruckBackAtTheSamePlaceAndStateAndLosesNoMoney) {
    const RestoreCase& c = GetParam();
    // These outlive the first run, so the second can be compared with it after it is gone.
    Vector3 truckPosition;
    float distance = 0.0f;
    int moneySaved = 0;
    int pileSaved = 0;
    {
        SalesRun run(*store);
        run.WaitForSetUp();
        run.GiveIngots(50);
        run.WalkTo(run.SaleArea());
        ASSERT_TRUE(run.StepUntil([&] { return run.State() == "WaitingForTruckToReturn"; }, 5.0));
        SalesTruckMovementController& truck = run.Truck();
        const float length = truck.salesTruckPath->length();
        switch (c.phase) {
            case Phase::DrivingOut:
                // The exchange point is at half the path, so a quarter is midway out and three
                // quarters, used further down, is midway home.
                ASSERT_TRUE(run.StepUntil([&] { return truck.DistanceTravelled() > 0.25f * length; }, 10.0));
                break;
            case Phase::WaitingAtExchange:
                ASSERT_TRUE(run.StepUntil([&] { return truck.IsExchangePointReached(); }, 10.0));
                run.engine.StepSeconds(1.5);
                break;
            case Phase::DrivingHome:
                ASSERT_TRUE(run.StepUntil([&] { return truck.DistanceTravelled() > 0.75f * length; }, 20.0));
                break;
            case Phase::MoneyInFlight:
                ASSERT_TRUE(run.StepUntil([&] { return run.sales->HasMoneyInFlight(); }, 30.0));
                break;
        }
        // Place, distance, currency and pile are read with no step between them and the save, so
        // they describe the same moment as the stored record.
        truckPosition = truck.transform().position();
        distance = truck.DistanceTravelled();
        run.saves->Save();
        moneySaved = run.save->GetCurrentCurrencyAmount();
        pileSaved = run.sales->MoneyStack()->ItemCount();
        if (c.phase == Phase::WaitingAtExchange) {
            auto record = std::dynamic_pointer_cast<SalesBuildingSaveData>(
                run.save->GetBuildingSaveDataByBuildingID(BuildingID::Sale, 0));
            ASSERT_TRUE(record);
            EXPECT_GT(record->TimePassedOnExchangeGoods, 1.4f);
            EXPECT_EQ(record->LastStateID, "WaitingForTruckToReturn");
        }
        // The run goes on a little after its last save, as a game does before it is closed.
        run.engine.StepSeconds(0.3);
    }

    SalesRun run(*store);
    // What the first run did in its last 0.3 s was not saved. When money was in flight it could
    // have credited more by then, but the new run must show the saved amount.
    EXPECT_EQ(run.save->GetCurrentCurrencyAmount(), moneySaved);
    run.WaitForSetUp();
    ASSERT_TRUE(run.sales->IsSetUp());
    EXPECT_EQ(run.State(), c.state);
    EXPECT_EQ(run.sales->SalesStack()->ItemCount(), c.load);
    SalesTruckMovementController& truck = run.Truck();
    // Compared before any further step, because a truck on its way home would already have driven
    // on.
    EXPECT_FLOAT_EQ(truck.DistanceTravelled(), distance);
    // At the exchange point the truck stood where its last move left it, one frame's drive short of it.
    EXPECT_LT(glm::length(truck.transform().position() - truckPosition), 0.1f);
    if (c.phase == Phase::WaitingAtExchange) {
        EXPECT_GT(run.sales->ExhangeTimer(), 1.4f);
        EXPECT_FALSE(truck.canMove);
        // About 1.5 s had passed before the save, so 2.4 s more makes roughly 3.9 s, just short of
        // the 4 s exchange.
        run.engine.StepSeconds(2.4);
        EXPECT_EQ(run.sales->SalesStack()->ItemCount(), 50) << "the wait goes on from where it was";
    }
    // A row with moving set to false merely skips this check; it does not assert that the truck
    // stands still.
    if (c.moving) {
        const float before = truck.DistanceTravelled();
        run.engine.Step(2);
        EXPECT_GT(truck.DistanceTravelled(), before);
    }
    if (c.phase == Phase::MoneyInFlight) {
        EXPECT_TRUE(run.sales->SalesTruckTailgateController()->IsTailgateOpen());
        EXPECT_GT(run.sales->MoneyStack()->ItemCount(), pileSaved)
            << "what was flying comes back on the pile";
    }

    // From any phase the cycle must still run to its end, with the player at the sale area to
    // collect the money.
    run.WalkTo(run.SaleArea());
    ASSERT_TRUE(run.StepUntil([&] { return run.State() == "WaitingForMoneyCollection"; }, 30.0));
    ASSERT_TRUE(run.StepUntil([&] { return run.State() == "WaitingForSale"; }, 10.0));
    EXPECT_EQ(run.save->GetCurrentCurrencyAmount(), 50) << "every ingot paid exactly once";
}

// The load is 50 in the rows before the exchange and 0 in those after it, when the goods have
// already become money. The last argument names each test after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Phases, SalesRestore,
    ::testing::Values(
        RestoreCase{"DrivingOut", Phase::DrivingOut, "WaitingForTruckToReturn", 50, false},
        RestoreCase{"WaitingAtExchange", Phase::WaitingAtExchange, "WaitingForTruckToReturn", 50, false},
        RestoreCase{"DrivingHome", Phase::DrivingHome, "WaitingForTruckToReturn", 0, true},
        RestoreCase{"MoneyInFlight", Phase::MoneyInFlight, "WaitingForMoneyCollection", 0, false}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// The level counter picks the notes, and the rows for 5 and 6 lie on either side of the change
// from ones to larger notes.
struct PayoutCase {
    int levelCounter;
    int pileCapacity;
    int items;  // money items on the pile for a load worth 137
};

class SalesPayout : public SalesCycle, public ::testing::WithParamInterface<PayoutCase> {};

// Calls the exchange directly, without a truck drive, and checks the pile with no step in between,
// so the payout has to be complete when the call returns.
TEST_P(SalesPayout, PaysTheWholeLoadInNotesOfTheLevelCounter) {
    const PayoutCase& c = GetParam();
    SalesRun run(*store);
    while (run.save->GetLevelCounter() < c.levelCounter) run.save->IncreaseLevelCounter();
    run.WaitForSetUp();
    CollectableItemData worth = Records(Pools::Types::Ingot, CollectableItemType::Ingot, 1).front();
    // A single item carries the whole worth, so the number of notes follows from the value of the
    // load and not from its item count.
    worth.value = 137;
    CollectableItemsCreator().CreateItems({worth}, *run.sales->SalesStack());
    run.sales->MoneyStack()->SetStackCapacity(c.pileCapacity);

    run.sales->ExchangeGoods();
    EXPECT_EQ(run.sales->SalesStack()->ItemCount(), 0);
    EXPECT_EQ(run.sales->MoneyStack()->ItemCount(), c.items);
    EXPECT_EQ(PileValue(*run.sales->MoneyStack()), 137);
    // Money on the pile is not yet the player's; the currency rises only when it is collected.
    EXPECT_EQ(run.save->GetCurrentCurrencyAmount(), 0);
}

// In the second row 137 is 100 + 3 x 10 + 5 + 2 x 1, which makes 7 notes. In the third the pile
// holds 137 items despite a capacity of 20, since value must not be dropped for lack of room.
INSTANTIATE_TEST_SUITE_P(Levels, SalesPayout,
                         ::testing::Values(PayoutCase{5, 2000, 137},  // one note of 1 per unit
                                           PayoutCase{6, 2000, 7},    // 100, 10, 10, 10, 5, 1, 1
                                           PayoutCase{5, 20, 137}));  // a pile too small still takes it all

// The two values add up to INT_MAX + 90, more than an int can hold, so the sum must stop at
// INT_MAX.
TEST_F(SalesCycle, TheSumOfALoadSaturatesInsteadOfWrapping) {
    SalesRun run(*store);
    run.WaitForSetUp();
    std::vector<CollectableItemData> load = Records(Pools::Types::Ingot, CollectableItemType::Ingot, 2);
    load[0].value = INT_MAX - 10;
    load[1].value = 100;
    CollectableItemsCreator().CreateItems(load, *run.sales->SalesStack());
    run.sales->moneyStack = Ref<CollectableStack>();  // no pile: the whole sum is credited at once
    run.sales->ExchangeGoods();
    EXPECT_EQ(run.save->GetCurrentCurrencyAmount(), INT_MAX) << "a wrapped sum would pay nothing";
}

TEST(SalesMoneyCollection, ItemsPerTakeFollowTheTimeAtThePile) {
    const std::vector<std::pair<float, int>> table{
        {0.0f, 1},  {0.5f, 1},   {0.51f, 2}, {1.0f, 2},   {1.01f, 7}, {2.0f, 7},   {2.01f, 12},
        {4.0f, 12}, {4.01f, 18}, {6.0f, 18}, {6.01f, 30}, {8.0f, 30}, {8.01f, 40}, {60.0f, 40}};
    for (const auto& [seconds, items] : table)
        EXPECT_EQ(WaitingForMoneyCollection::GetNByTime(seconds), items) << seconds << " s";
}

// The pile of 600 is large enough not to run out. Three seconds take about 10 x 1 + 10 x 2 + 20 x
// 7 + 20 x 12 = 410 items, so the last take is a full 12 and some money is left for the second
// visit.
TEST_F(SalesCycle, PlayerTakesMoreTheLongerHeStaysAndStartsOverAfterStepingOut) {
    SalesRun run(*store);
    StoreRecord(run, "WaitingForMoneyCollection",
                Records(Pools::Types::Money, CollectableItemType::Money, 600), true);
    run.WaitForSetUp();
    ASSERT_EQ(run.State(), "WaitingForMoneyCollection");
    CollectableStack& pile = *run.sales->MoneyStack();
    ASSERT_EQ(pile.ItemCount(), 600);
    EXPECT_TRUE(run.sales->SalesTruckTailgateController()->IsTailgateOpen());

    // Records how many items left the pile in each frame that took some; frames without a take are
    // skipped.
    const auto takesOver = [&](double seconds) {
        std::vector<int> takes;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            const int before = pile.ItemCount();
            run.engine.Step();
            if (pile.ItemCount() < before) takes.push_back(before - pile.ItemCount());
        }
        return takes;
    };
    run.player->transform().SetPosition(run.SaleArea() + Vector3(0.0f, 0.1f, 0.0f));
    const std::vector<int> takes = takesOver(3.0);
    ASSERT_GE(takes.size(), 40u);
    EXPECT_EQ(takes.front(), 1);
    EXPECT_EQ(takes.back(), 12);
    // Runs of equal takes are reduced to one entry each, so the comparison proves that the pace
    // only rises and leaves out no step.
    std::vector<int> kinds;
    for (int take : takes)
        if (kinds.empty() || kinds.back() != take) kinds.push_back(take);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 7, 12}));
    // Half a second at 0.05 s per take gives 10, and the range of 8 to 11 leaves room for whole
    // frames.
    const auto ones = std::count(takes.begin(), takes.end(), 1);
    EXPECT_GE(ones, 8);
    EXPECT_LE(ones, 11) << "about one per 0.05 s for the first 0.5 s";

    run.WalkTo(SalesScene::parkingPlace);
    run.WalkTo(run.SaleArea());
    // Had the pace carried on from the first visit, the first take here would be 12 instead of 1.
    const std::vector<int> again = takesOver(0.3);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), 1);
}

// One place is free on the load and two ingots come for it, one from the player and one from a
// worker, so one of them must be refused after it has left its carrier.
TEST_F(SalesCycle, AnItemTheFullLoadRefusesDropsLooseAndIsSavedWithTheTown) {
    SalesRun run(*store);
    StoreRecord(run, "WaitingForSale", Records(Pools::Types::Ingot, CollectableItemType::Ingot, 49), false);
    run.WaitForSetUp();
    ASSERT_EQ(run.sales->SalesStack()->ItemCount(), 49);
    run.GiveIngots(1);
    GameObject& worker = SalesScene::MakeCharacter<WorkerCharacter>("Worker", SalesScene::parkingPlace);
    CollectableStack& workerStack = *worker.GetComponentInChildren<CollectableStack>();
    CollectableItemsCreator().CreateItems(Records(Pools::Types::Ingot, CollectableItemType::Ingot, 1),
                                          workerStack);
    run.engine.Step();

    // Both step up in the same frame, so both hand over in the same later frame.
    run.player->transform().SetPosition(run.SaleArea() + Vector3(0.0f, 0.1f, 0.0f));
    worker.transform().SetPosition(run.sales->WorkerInteractionAreaForSale()->transform().position() +
                                   Vector3(0.0f, 0.1f, 0.0f));
    // Both carriers have to be empty before counting, so the refused ingot can no longer be on
    // either of them. Of 49 + 2 ingots, 50 must be on the load and one loose.
    ASSERT_TRUE(run.StepUntil(
        [&] { return run.playerStack->ItemCount() == 0 && workerStack.ItemCount() == 0; }, 1.0));

    EXPECT_EQ(run.sales->SalesStack()->ItemCount(), 50);
    const SaveStateController& townScope =
        *run.town->GetComponent<TownSaveController>()->SaveStateController();
    int loose = 0;
    // Entries can refer to objects that no longer exist, so each is tested before use. Only those
    // carrying a CollectableItem count, as the town may save other objects too.
    for (const Ref<SavableObject>& object : townScope.CurrentSavableObjects())
        if (object && object->GetComponent<CollectableItem>()) ++loose;
    EXPECT_EQ(loose, 1) << "the refused ingot is neither lost nor kept twice";
}

// Covers both ways of getting set up: a building with a stored record waits for the load pass,
// while one made later has no record and starts with empty stacks.
TEST_F(SalesCycle, ABuildingWithoutRecordStartsWaitingForSaleAndKeepsAStoredRecordUntilItIsRestored) {
    SalesRun run(*store);
    StoreRecord(run, "WaitingForMoneyCollection", Records(Pools::Types::Money, CollectableItemType::Money, 3),
                true);
    run.engine.Step();
    run.saves->Save();  // before the restore: the stored record must survive it
    // A building that is not set up yet has empty stacks. If the save wrote those out, the three
    // stored notes would be overwritten.
    auto stored = std::dynamic_pointer_cast<SalesBuildingSaveData>(
        run.save->GetBuildingSaveDataByBuildingID(BuildingID::Sale, -1));
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->CurrentStackItems);
    EXPECT_EQ(stored->CurrentStackItems->size(), 3u);
    run.WaitForSetUp();
    EXPECT_EQ(run.sales->MoneyStack()->ItemCount(), 3);

    // A second sales building made after the load pass sets itself up from defaults at once.
    GameObject& lateTown =
        Instantiate(Template("LateTown", [](GameObject& root) { BuildSalesBuilding(root); }));
    SalesBuilding& late = *lateTown.GetComponentInChildren<SalesBuilding>();
    // The sub ID is given before the first step, because the building sets itself up in that step.
    late.SetBuildingSubID(1);
    EXPECT_FALSE(late.IsSetUp());
    run.engine.Step();
    EXPECT_TRUE(late.IsSetUp());
    EXPECT_EQ(late.GetCurrentStateID(), "WaitingForSale");
    EXPECT_EQ(late.SalesStack()->ItemCount(), 0);
    EXPECT_EQ(late.MoneyStack()->ItemCount(), 0);
    EXPECT_EQ(late.SalesStack()->StackCapacity(), 50);
}

// Two sales buildings share one building ID and are told apart by their sub ID. The first holds
// money and the second ingots, so a mix-up would show in the flag as well as in the count.
TEST_F(SalesCycle, ASecondSalesBuildingKeepsItsOwnRecordAndLeavesTheFirstOnesAlone) {
    {
        SalesRun run(*store);
        StoreRecord(run, "WaitingForMoneyCollection",
                    Records(Pools::Types::Money, CollectableItemType::Money, 3), true);
        run.WaitForSetUp();
        ASSERT_EQ(run.sales->MoneyStack()->ItemCount(), 3);

        // Bought at an unlock spot during play: sub ID 1, saved from now on.
        GameObject& spot =
            Instantiate(Template("Bought", [](GameObject& root) { BuildSalesBuilding(root); }));
        SalesBuilding& bought = *spot.GetComponentInChildren<SalesBuilding>();
        bought.SetBuildingSubID(1);
        // Registers the new building's save controller with the town, which was loaded without it,
        // so that the save below writes its record too.
        run.town->GetComponent<TownSaveController>()->AddBuildingSaveController(
            *bought.GetComponent<SalesBuildingSaveController>());
        run.engine.Step();
        ASSERT_TRUE(bought.IsSetUp());
        CollectableItemsCreator().CreateItems(Records(Pools::Types::Ingot, CollectableItemType::Ingot, 5),
                                              *bought.SalesStack());
        run.saves->Save();

        const auto first = std::dynamic_pointer_cast<SalesBuildingSaveData>(
            run.save->GetBuildingSaveDataByBuildingID(BuildingID::Sale, 0));
        const auto second = std::dynamic_pointer_cast<SalesBuildingSaveData>(
            run.save->GetBuildingSaveDataByBuildingID(BuildingID::Sale, 1));
        ASSERT_TRUE(first && first->CurrentStackItems);
        ASSERT_TRUE(second && second->CurrentStackItems);
        EXPECT_TRUE(first->IsCurrentStackMoney);
        EXPECT_EQ(first->CurrentStackItems->size(), 3u);
        EXPECT_FALSE(second->IsCurrentStackMoney);
        EXPECT_EQ(second->CurrentStackItems->size(), 5u);
    }
    // No second building is made in this run, so nothing asks for the record under sub ID 1. The
    // first building's load must stay empty and not pick up those five ingots.
    SalesRun next(*store);
    next.WaitForSetUp();
    EXPECT_EQ(next.State(), "WaitingForMoneyCollection");
    EXPECT_EQ(next.sales->MoneyStack()->ItemCount(), 3) << "the first building's money is its own";
    EXPECT_EQ(next.sales->SalesStack()->ItemCount(), 0);
}

namespace {

// A state that does nothing and just reports an ID, enough to present a worker as busy with one
// task or another.
class NamedState final : public IState {
public:
    explicit NamedState(std::string id) : id(std::move(id)) {}
    // The view points into the member string, so it is valid only as long as the state object
    // lives.
    std::string_view StateID() const override { return id; }
    void OnEnter() override {}
    void UpdateState() override {}
    void FixedUpdateState() override {}
    void OnExit() override {}

private:
    std::string id;
};

}  // namespace

// A worker standing in the sale area hands over its ingots only while its state says it is
// selling. The player beside it must still be able to unload.
TEST_F(SalesCycle, AWorkerBusyElsewhereKeepsItsIngotsUntilItSells) {
    SalesRun run(*store);
    run.WaitForSetUp();
    GameObject& worker = SalesScene::MakeCharacter<WorkerCharacter>("Worker", SalesScene::parkingPlace);
    StateController& workerStates = worker.AddComponent<StateController>();
    workerStates.ChangeState(std::make_shared<NamedState>("GoToSifting"));
    CollectableStack& workerStack = *worker.GetComponentInChildren<CollectableStack>();
    CollectableItemsCreator().CreateItems(Records(Pools::Types::Ingot, CollectableItemType::Ingot, 3),
                                          workerStack);
    run.GiveIngots(3);
    run.engine.Step();

    // The worker steps up one frame before the player, so their timers do not fire together. The
    // order matters for the check on the player's stack further down.
    worker.transform().SetPosition(run.sales->WorkerInteractionAreaForSale()->transform().position() +
                                   Vector3(0.0f, 0.1f, 0.0f));
    run.engine.Step();
    run.player->transform().SetPosition(run.SaleArea() + Vector3(0.0f, 0.1f, 0.0f));
    run.engine.Step();
    ASSERT_EQ(run.sales->GetCurrentStateID(), "WaitingForSale");
    run.engine.StepSeconds(1.0);
    EXPECT_EQ(workerStack.ItemCount(), 3) << "a worker not selling keeps its ingots";
    EXPECT_EQ(run.playerStack->ItemCount(), 0) << "the player's timer fires in other frames, so he unloads";

    // The worker is not moved, only its state changes, so the state has to be looked at while it
    // stands there and not just when it enters. Three items need about 0.15 s, well within the
    // half second.
    workerStates.ChangeState(std::make_shared<NamedState>("SaleIngot"));
    run.engine.StepSeconds(0.5);
    EXPECT_EQ(workerStack.ItemCount(), 0);
    EXPECT_EQ(run.sales->SalesStack()->ItemCount(), 6);
}

// Hiding the building interrupts its restore after its record was fetched but before it was
// applied. A save in that gap must keep the record, and showing the building again must complete
// the restore.
TEST_F(SalesCycle, ABuildingHiddenBeforeItsLoadCompletedRestoresItselfWhenShownAgain) {
    SalesRun run(*store);
    StoreRecord(run, "WaitingForMoneyCollection", Records(Pools::Types::Money, CollectableItemType::Money, 3),
                true);
    const TownSaveController& townSave = *run.town->GetComponent<TownSaveController>();
    // Waits for the moment the town has gathered its save controllers, because hiding the building
    // earlier would not catch it in the middle of loading.
    ASSERT_TRUE(run.StepUntil([&] { return townSave.HasCollectedBuildingSaveControllers(); }, 1.0));
    ASSERT_FALSE(run.sales->IsSetUp());
    run.sales->gameObject().SetActive(false);
    run.engine.Step(2);  // hidden within the three frames, so its load never completes
    EXPECT_FALSE(run.sales->IsSetUp());
    run.saves->Save();  // the fetched record is all there is of the pile: it must be kept
    auto kept = std::dynamic_pointer_cast<SalesBuildingSaveData>(
        run.save->GetBuildingSaveDataByBuildingID(BuildingID::Sale, -1));
    ASSERT_TRUE(kept && kept->CurrentStackItems);
    EXPECT_EQ(kept->CurrentStackItems->size(), 3u);

    run.sales->gameObject().SetActive(true);
    // Five frames are more than the three a load takes, so the restore has time to start over and
    // finish.
    run.engine.Step(5);
    ASSERT_TRUE(run.sales->IsSetUp());
    EXPECT_EQ(run.State(), "WaitingForMoneyCollection");
    EXPECT_EQ(run.sales->MoneyStack()->ItemCount(), 3);
}
