#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/LockController.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/takers/MoneyCollectableTaker.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingUnlockController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "game/ui/offers/GenericPanelWithRewardedButton.h"
#include "platform/ui/Text.h"
#include "support/GameSession.h"
#include "support/TestEngine.h"

namespace {

using namespace GameSession;

BuildingUnlockController& Spot(const std::string& id) {
    for (BuildingUnlockController* spot : All<BuildingUnlockController>())
        if (spot->buildingUnlockControllerID == id) return *spot;
    throw std::runtime_error("no spot " + id);
}

int Money() {
    return SaveManager::Instance->GetCurrentCurrencyAmount();
}

void GiveDirt(int count) {
    CollectableItemData dirt;
    dirt.itemType = CollectableItemType::Dirt;
    dirt.poolType = Pools::Types::Dirt;
    dirt.value = 1;
    CollectableItemsCreator().CreateItems(
        std::vector<CollectableItemData>(static_cast<std::size_t>(count), dirt),
        *Player().GetComponent<PlayerStackController>()->CollectableStack());
}

SiftingBuilding* SecondSifting() {
    return dynamic_cast<SiftingBuilding*>(
        TownController::Instance->GetBuildingByBuildingID(BuildingID::Sifting, 1));
}

}  // namespace

// The second sifting building's spot, shown once its kind is revealed, takes the player's money unit by
// unit, faster as he stays (1, 2, then 3 a take); a partial payment is there again after a restart and
// the rest follows. Paid, the padlock opens and the building stands with sub ID 1 and upgrade target
// Sifting_1, in the town's registry, sifting on its own; after the next restart it is back with its
// output.
TEST(BuildingUnlock, ASpotPaidUnitByUnitGivesTheSecondBuildingWhichOutlivesRestarts) {
    TempDataDir data("unlock");
    // The sifting building is there: its step revealed it at the truck's first departure.
    Seed(data, [](SaveManager& save) { save.AddBuildingIDToRevealedBuildings(BuildingID::Sifting); });
    int spent = 0;
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 1.0);
        BuildingUnlockController& spot = Spot("SecondSiftingBuilding");
        ASSERT_TRUE(spot.visualsHolder->activeInHierarchy()) << "the kind is revealed";
        const int price = *spot.Price();
        EXPECT_EQ(spot.moneyTaker->remainingAmountText->text, std::to_string(price));

        SaveManager::Instance->IncreaseCurrentCurrencyAmount(5000);
        Teleport(spot.playerInteractionArea->transform().position());
        std::vector<int> takes;
        int before = Money();
        for (int f = 0; f < 90; ++f) {
            session.Step();
            if (Money() != before) takes.push_back(before - Money());
            before = Money();
        }
        Park();
        ASSERT_GE(takes.size(), 25u);
        EXPECT_TRUE(std::is_sorted(takes.begin(), takes.end())) << ::testing::PrintToString(takes);
        EXPECT_EQ(takes.front(), 1);
        EXPECT_EQ(takes.back(), 3);
        // A take every 0.05 s: ten in the first half second, ten more up to the second.
        EXPECT_NEAR(std::count(takes.begin(), takes.end(), 1), 10, 1);
        EXPECT_NEAR(std::count(takes.begin(), takes.end(), 2), 10, 1);
        spent = spot.moneyTaker->CurrentTakeAmount();
        EXPECT_EQ(Money(), 5000 - spent);
        EXPECT_EQ(spot.moneyTaker->remainingAmountText->text, std::to_string(price - spent));
        RunFor(session, 1.2);  // the last units land
        EXPECT_FALSE(spot.IsBuildingUnlocked());
    }
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 1.0);
        BuildingUnlockController& spot = Spot("SecondSiftingBuilding");
        const int price = *spot.Price();
        ASSERT_EQ(spot.moneyTaker->CurrentTakeAmount(), spent);
        EXPECT_EQ(spot.moneyTaker->remainingAmountText->text, std::to_string(price - spent));

        Teleport(spot.playerInteractionArea->transform().position());
        ASSERT_TRUE(RunUntil(
            session, [&] { return spot.IsBuildingUnlocked(); }, 90.0));
        EXPECT_EQ(Money(), 5000 - price);
        ASSERT_TRUE(RunUntil(
            session, [&] { return spot.UnlockedBuilding() != nullptr; }, 3.0))
            << "padlock opening";
        SiftingBuilding* second = SecondSifting();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(static_cast<Building*>(second), spot.UnlockedBuilding());
        EXPECT_EQ(second->gameObject().GetComponent<UpgradeTarget>()->UpgradeTargetID(), "Sifting_1");
        EXPECT_FALSE(spot.gameObject().activeSelf());

        Park();
        RunFor(session, 0.5);
        GiveDirt(3);
        Teleport(second->SiftingBuildingTankController()->playerInteractionArea->transform().position());
        EXPECT_TRUE(RunUntil(
            session, [&] { return second->CollectableStack()->ItemCount() >= 2; }, 10.0));
        Park();
        RunFor(session, 3.0);
    }
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    SiftingBuilding* second = SecondSifting();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(second->CollectableStack()->ItemCount(), 3) << "its output came back with its record";
    EXPECT_TRUE(Spot("SecondSiftingBuilding").IsBuildingUnlocked());
}

// Watching the advertisement while part of the price is paid unlocks the spot; what was paid stays
// paid, and the panel goes.
TEST(BuildingUnlock, TheAdvertisementUnlocksAPartlyPaidSpot) {
    TempDataDir data("unlock-ad");
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    BuildingUnlockController& spot = Spot("SecondSalesBuilding");
    SaveManager::Instance->IncreaseCurrentCurrencyAmount(100);
    Teleport(spot.playerInteractionArea->transform().position());
    RunFor(session, 0.5);
    EXPECT_TRUE(spot.unlockPanel->gameObject().activeSelf()) << "shown while the player stands there";
    const int money = Money();
    ASSERT_LT(money, 100);

    spot.unlockPanel->TransactionCompleted();
    EXPECT_TRUE(spot.IsBuildingUnlocked());
    EXPECT_FALSE(spot.unlockPanel->gameObject().activeSelf());
    RunFor(session, 2.5);
    EXPECT_EQ(Money(), money);
    Building* second = TownController::Instance->GetBuildingByBuildingID(BuildingID::Sale, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
}

namespace {

// A spot on a small town of its own, selling a plain building kind that is not revealed yet.
struct LoneSpot {
    explicit LoneSpot(bool withPadlock, bool withPriceRow) {
        engine.Spawn<SaveManager>("SaveManager");
        GameData tuning;
        tuning.useRemoteConfigs = false;
        if (withPriceRow) tuning.buildingUnlockControllerIDUnlockPriceEntries.push_back({"Lone", 40});
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(tuning);
        GameObject& townObject = GameObject::Create("Town");
        townObject.AddComponent<TownController>();

        GameObject& object = GameObject::Create("LoneSpot", townObject.transform());
        object.SetActive(false);
        savable = &object.AddComponent<SavableObject>();
        savable->objectSaveData.numOfFramesWaitingBeforeLoad = 0;
        GameObject& visuals = GameObject::Create("Visuals", object.transform());
        visuals.SetActive(false);
        GameObject& takerObject = GameObject::Create("Taker", object.transform());
        taker = &takerObject.AddComponent<MoneyCollectableTaker>();
        taker->canTake = true;
        spot = &object.AddComponent<BuildingUnlockController>();
        spot->buildingUnlockControllerID = "Lone";
        spot->buildingIDToUnlock = BuildingID::Museum;
        spot->buildingSubID = 2;
        spot->buildingTemplate = Template("LoneBuilding", [](GameObject& root) {
            root.AddComponent<UpgradeTarget>().upgradeTargetID = "Museum";
            root.AddComponent<Building>().buildingID = BuildingID::Museum;
        });
        spot->moneyTaker = *taker;
        spot->visualsHolder = visuals;
        if (withPadlock) {
            GameObject& padlock = GameObject::Create("Padlock", visuals.transform());
            spot->lockController = padlock.AddComponent<LockController>();
        }
        object.SetActive(true);
    }

    TestEngine engine;
    SavableObject* savable = nullptr;
    MoneyCollectableTaker* taker = nullptr;
    BuildingUnlockController* spot = nullptr;
};

}  // namespace

// Hidden until its kind is revealed; a saved payment equal to the price unlocks it at load (through its
// taker's completion): with a padlock the building follows the opening, without one it comes at once.
// The new building has the spot's sub ID and its kind's upgrade target with that sub ID.
TEST(BuildingUnlock, ASpotPaidInFullBeforeTheLoadUnlocksThenWithOrWithoutAPadlock) {
    for (const bool withPadlock : {true, false}) {
        SCOPED_TRACE(withPadlock ? "with padlock" : "without padlock");
        LoneSpot lone(withPadlock, true);
        lone.engine.Step(3);
        EXPECT_FALSE(lone.spot->visualsHolder->activeSelf());
        TownController::Instance->RevealBuilding(BuildingID::Museum, nullptr);
        lone.engine.Step();
        EXPECT_TRUE(lone.spot->visualsHolder->activeSelf());

        ObjectSaveData record = lone.savable->objectSaveData;
        record.SetGenericValue("isUnlocked", false);
        record.SetGenericValue("moneySpent", 40);
        lone.savable->Load(record);
        EXPECT_TRUE(lone.spot->IsBuildingUnlocked());
        if (withPadlock) {
            EXPECT_EQ(lone.spot->UnlockedBuilding(), nullptr) << "waits for the padlock";
            lone.engine.StepSeconds(2.1);
        }
        Building* built = lone.spot->UnlockedBuilding();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->BuildingSubID(), 2);
        EXPECT_EQ(built->gameObject().GetComponent<UpgradeTarget>()->UpgradeTargetID(), "Museum_2");
        EXPECT_EQ(TownController::Instance->GetBuildingByBuildingID(BuildingID::Museum, 2), built);
        EXPECT_FALSE(lone.spot->gameObject().activeSelf());
    }
}

// A spot whose id has no price row says so and stays locked: its taker takes nothing.
TEST(BuildingUnlock, ASpotWithoutAPriceRowStaysLocked) {
    LoneSpot lone(true, false);
    lone.engine.Step(3);
    EXPECT_TRUE(lone.engine.log().Contains("no price row with id 'Lone'"));
    EXPECT_FALSE(lone.taker->canTake);
    EXPECT_FALSE(lone.spot->IsBuildingUnlocked());
}
