#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/data/GameTuning.h"
#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "content/town/TownTemplates.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/Helper.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveState.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingSaveController.h"
#include "game/town/buildings/BuildingSaveData.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/paths/PathCreator.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TestEngine.h"

namespace {

constexpr double frame = TestEngine::frameSeconds;
// The game's transfer periods: one item per character each period, on that character's own timer.
constexpr double dirtPeriod = 0.1;
constexpr double salePeriod = 0.05;
constexpr double departureDelay = 0.5;  // the full truck waits this long before it drives off

int Frames(double seconds) {
    return static_cast<int>(seconds / frame + 0.5);
}

int StackValue(const CollectableStack& stack) {
    int sum = 0;
    for (int i = 0; i < stack.ItemCount(); ++i) sum += stack.GetItemByIndex(i)->CollectableItemData().value;
    return sum;
}

// The frames between successive entries of frames.
std::vector<int> Gaps(const std::vector<int>& frames) {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    return gaps;
}

void ExpectEveryGapNear(const std::vector<int>& frames, double seconds, int tolerance, const char* what) {
    const std::vector<int> gaps = Gaps(frames);
    const bool near = std::all_of(gaps.begin(), gaps.end(),
                                  [&](int gap) { return std::abs(gap - Frames(seconds)) <= tolerance; });
    EXPECT_TRUE(near) << what << ": frames apart " << ::testing::PrintToString(gaps) << ", not "
                      << Frames(seconds) << " +- " << tolerance;
}

// One run of the game over store: the managers the game scene makes, the town without the worker
// building and the player, both from the game's own content.
struct Road {
    explicit Road(KeyValueStore& store) : storeInUse((KeyValueStore::SetCurrent(&store), true)) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        GameTuning::CreateManagers();
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 30.0f;
        saves->saveRequestGap = 10.0f;
        ItemTemplates::RegisterMaterials();
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());

        town = &Instantiate(TownTemplates::TownWithoutWorker());
        sales = town->GetComponentInChildren<SalesBuilding>(true);
        sifting = town->GetComponentInChildren<SiftingBuilding>(true);
        tank = town->GetComponentInChildren<SiftingBuildingTankController>(true);

        player = &Instantiate(Template("Player", PlayerBuilder::Build));
        playerStack = player->GetComponent<PlayerStackController>()->CollectableStack();
        Park();
    }

    // Until both buildings have restored themselves and the town has shown the revealed ones.
    void WaitForTown() {
        engine.StepSeconds(0.3);
        for (int i = 0; i < 60 && !(sales->IsSetUp() && sifting->IsSetUp()); ++i) engine.Step();
    }

    void Teleport(const Component& area) { TeleportTo(area.transform().position()); }
    // Near the town's start, clear of every area.
    void Park() { TeleportTo(Vector3(0.0f, 0.0f, -15.0f)); }
    // The probe is refreshed at once, or the standing player's next physics step would put him back
    // on the ground he left.
    void TeleportTo(Vector3 position) {
        player->transform().SetPosition(position);
        player->GetComponent<GroundCheckController>()->CheckGround();
    }

    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int i = 0; i < Frames(seconds); ++i) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }

    void GiveDirt(int count) {
        CollectableItemData dirt;
        dirt.itemType = CollectableItemType::Dirt;
        dirt.poolType = Pools::Types::Dirt;
        dirt.value = 1;
        CollectableItemsCreator().CreateItems(
            std::vector<CollectableItemData>(static_cast<std::size_t>(count), dirt), *playerStack);
    }

    int PlayerDirt() const { return playerStack->GetItemAmountByType(CollectableItemType::Dirt); }
    int PlayerIngots() const { return playerStack->GetItemAmountByType(CollectableItemType::Ingot); }
    // Dirt anywhere in the tank: landed or still jumping in.
    int TankDirt() const { return static_cast<int>(tank->GetTankItemsSaveDatas().size()); }
    CollectableStack& Output() const { return *sifting->CollectableStack(); }
    CollectableStack& Load() const { return *sales->SalesStack(); }
    SalesTruckMovementController& Truck() const { return *sales->SalesTruckMovementController(); }
    std::string State() const { return sales->GetCurrentStateID().value_or("none"); }
    const PlayerInteractionArea& SaleArea() const { return *sales->PlayerInteractionAreaForSale(); }

    TestEngine engine;
    bool storeInUse;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    GameObject* town = nullptr;
    SalesBuilding* sales = nullptr;
    SiftingBuilding* sifting = nullptr;
    SiftingBuildingTankController* tank = nullptr;
    GameObject* player = nullptr;
    CollectableStack* playerStack = nullptr;
};

// The player carries count dirt to the tank and stands there until his stack holds none: one item per
// 0.1 s of his own timer, none lost on its way into the tank.
void CarryDirtToTank(Road& road, int count, int ingotsBefore) {
    road.GiveDirt(count);
    road.engine.Step();
    ASSERT_EQ(road.PlayerDirt(), count);
    const int tankBefore = road.TankDirt();
    const int dirtPerIngot = road.sifting->DirtAmountNeededForSifting();
    const auto ingotsMade = [&] { return road.Output().ItemCount() - ingotsBefore; };

    road.Teleport(*road.tank->playerInteractionArea);
    std::vector<int> drops;
    for (int f = 1; f <= Frames(3.0) && road.PlayerDirt() > 0; ++f) {
        const int before = road.PlayerDirt();
        road.engine.Step();
        ASSERT_LE(before - road.PlayerDirt(), 1) << "one item per step at most, frame " << f;
        if (road.PlayerDirt() < before) drops.push_back(f);
        ASSERT_EQ(road.PlayerDirt() + road.TankDirt() + dirtPerIngot * ingotsMade(), count + tankBefore)
            << "dirt lost or counted twice, frame " << f;
    }
    ASSERT_EQ(road.PlayerDirt(), 0);
    ASSERT_EQ(static_cast<int>(drops.size()), count);
    // The entry is heard in the physics step of the first frame; the timer starts then.
    EXPECT_NEAR(drops.front(), Frames(dirtPeriod), 2);
    ExpectEveryGapNear(drops, dirtPeriod, 1, "dirt into the tank");
    road.Park();
}

// Stands by until count more ingots lie on the output, which should come one per sifting period.
void WaitForIngots(Road& road, int count) {
    // The first processing-speed level sifts at the tuning's base period.
    const double period = GameTuning::Current()->gameData.siftingBuildingData.baseSiftingFrequency;
    EXPECT_FLOAT_EQ(road.sifting->CurrentSiftingPeriod(), static_cast<float>(period));
    const int target = road.Output().ItemCount() + count;
    std::vector<int> arrivals;
    for (int f = 1; f <= Frames(count * 2.0 * period + 20.0) && road.Output().ItemCount() < target; ++f) {
        const int before = road.Output().ItemCount();
        road.engine.Step();
        ASSERT_LE(road.Output().ItemCount() - before, 1) << "frame " << f;
        if (road.Output().ItemCount() > before) arrivals.push_back(f);
    }
    ASSERT_EQ(road.Output().ItemCount(), target);
    // The first waits for dirt to land; from then on the tank never runs dry.
    ExpectEveryGapNear(arrivals, period, 2, "ingot after ingot");
}

// The player fills his stack at the output; returns the value he took.
int CollectIngots(Road& road, int count) {
    const int outputBefore = road.Output().ItemCount();
    const int valueBefore = StackValue(road.Output());
    road.Teleport(*road.sifting->playerInteractionArea);
    const bool done = road.StepUntil([&] { return road.PlayerIngots() == count; }, count * 1.0 + 1.0);
    EXPECT_TRUE(done) << "holds " << road.PlayerIngots() << " of " << count;
    road.Park();
    road.engine.Step(2);
    EXPECT_EQ(road.PlayerIngots(), count) << "no more than he had room for";
    EXPECT_EQ(road.Output().ItemCount(), outputBefore - count);
    const int taken = valueBefore - StackValue(road.Output());
    EXPECT_EQ(StackValue(*road.playerStack), taken) << "what left the output is on his stack";
    return taken;
}

// The player hands every ingot he carries to the truck, one per 0.05 s.
void SellIngots(Road& road) {
    const int carried = road.PlayerIngots();
    const int loadBefore = road.Load().ItemCount();
    road.Teleport(road.SaleArea());
    std::vector<int> arrivals;
    for (int f = 1; f <= Frames(3.0) && road.PlayerIngots() > 0; ++f) {
        const int before = road.Load().ItemCount();
        road.engine.Step();
        EXPECT_LE(road.Load().ItemCount() - before, 1) << "frame " << f;
        if (road.Load().ItemCount() > before) arrivals.push_back(f);
    }
    EXPECT_EQ(road.PlayerIngots(), 0);
    EXPECT_EQ(road.Load().ItemCount(), loadBefore + carried);
    if (arrivals.empty()) return;
    EXPECT_NEAR(arrivals.front(), Frames(salePeriod), 2) << "his own timer starts as he steps up";
    ExpectEveryGapNear(arrivals, salePeriod, 1, "ingot onto the truck");
}

// One full load from the player's dirt to the truck's departure; returns the load's value. The player
// carries at most his stack's capacity, so a load may take more than one walk.
int DeliverLoad(Road& road) {
    const int load = road.Load().StackCapacity();
    const int carry = road.playerStack->StackCapacity();
    EXPECT_GT(carry, 0);
    EXPECT_LE(load, road.Output().StackCapacity()) << "the output can hold a whole load";
    for (int given = 0; given < load;) {
        const int count = std::min(carry, load - given);
        CarryDirtToTank(road, count, road.Output().ItemCount());
        if (::testing::Test::HasFatalFailure()) return 0;
        given += count;
    }
    WaitForIngots(road, load - road.Output().ItemCount());
    if (::testing::Test::HasFatalFailure()) return 0;
    int value = 0;
    for (int sold = 0; sold < load;) {
        const int count = std::min(carry, load - sold);
        value += CollectIngots(road, count);
        EXPECT_EQ(road.State(), "WaitingForSale");
        SellIngots(road);
        sold += count;
    }
    EXPECT_EQ(road.Load().ItemCount(), load);
    EXPECT_EQ(StackValue(road.Load()), value);
    return value;
}

}  // namespace

// Dirt to the tank, ingots to the truck, money home to the counter and into the save; a restart while
// the truck is out puts it back where it was, and that trip pays too.
TEST(WholeRoad, DirtBecomesIngotsTheTruckSellsAndTheMoneyOutlivesARestartMidTrip) {
    ASSERT_TRUE(GameTuning::Load());  // the game's own files, whatever an earlier test loaded
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
    int firstPayout = 0;
    int secondLoadValue = 0;
    float savedDistance = 0.0f;
    Vector3 savedPosition(0.0f);
    {
        Road road(*store);
        road.save->AddBuildingIDToRevealedBuildings(BuildingID::Sifting);  // as its step does
        road.WaitForTown();
        ASSERT_TRUE(road.sifting->gameObject().activeInHierarchy()) << "revealed by the save";
        // Made away from it, the player is sent to the town's starting point and stays there.
        const Transform& start = *road.town->GetComponent<TownController>()->PlayerStartingPoint();
        EXPECT_LT(glm::length(road.player->transform().position() - start.position()), 0.01f);
        ASSERT_TRUE(road.sales->IsSetUp());
        ASSERT_TRUE(road.sifting->IsSetUp());
        ASSERT_EQ(road.State(), "WaitingForSale");
        ASSERT_EQ(road.save->GetCurrentCurrencyAmount(), 0);

        ASSERT_NO_FATAL_FAILURE(firstPayout = DeliverLoad(road));
        ASSERT_GT(firstPayout, 0);

        // Full: the truck goes half a second later, with the player still at its back.
        int departFrame = -1;  // counted from the frame the last ingot went on
        for (int f = 1; f <= Frames(2.0) && departFrame < 0; ++f) {
            road.engine.Step();
            if (road.Truck().canMove) {
                departFrame = f;
            } else {
                ASSERT_EQ(road.Truck().DistanceTravelled(), 0.0f) << "moved before it may, frame " << f;
            }
        }
        EXPECT_EQ(road.State(), "WaitingForTruckToReturn");
        EXPECT_NEAR(departFrame, Frames(departureDelay), 2);

        // It exchanges at its exchange point, after the building's waiting time, with the goods on.
        SalesTruckMovementController& truck = road.Truck();
        ASSERT_TRUE(road.StepUntil([&] { return truck.IsExchangePointReached(); }, 30.0));
        const PathCreator& path = *truck.salesTruckPath;
        const Vector3 exchangePoint =
            path.GetPointAtDistance(0.5f * path.length(), EndOfPathInstruction::Stop);
        EXPECT_LT(glm::length(truck.transform().position() - exchangePoint), 0.2f);
        EXPECT_EQ(road.Load().ItemCount(), road.Load().StackCapacity());
        int exchangeFrames = 0;
        while (road.Load().ItemCount() > 0 && exchangeFrames < Frames(20.0)) {
            road.engine.Step();
            ++exchangeFrames;
        }
        EXPECT_NEAR(exchangeFrames, Frames(road.sales->CurrentWaitingTimeForExchange()), 2);
        EXPECT_EQ(StackValue(*road.sales->MoneyStack()), firstPayout) << "the load paid in full";
        EXPECT_EQ(road.save->GetCurrentCurrencyAmount(), 0) << "nothing is paid before it is collected";

        // Home with the money; the player at the truck's back takes all of it.
        ASSERT_TRUE(road.StepUntil([&] { return road.State() == "WaitingForMoneyCollection"; }, 30.0));
        road.Teleport(road.SaleArea());
        ASSERT_TRUE(road.StepUntil([&] { return road.State() == "WaitingForSale"; }, 20.0));
        road.engine.StepSeconds(1.0);  // any note still on its way lands
        EXPECT_EQ(road.sales->MoneyStack()->ItemCount(), 0);
        EXPECT_EQ(road.save->GetCurrentCurrencyAmount(), firstPayout);
        road.Park();

        road.saves->Save();
        const std::optional<std::string> text = Helper::Decrypt(store->GetString(SaveManager::saveKey));
        ASSERT_TRUE(text);
        const std::optional<SaveState> saved = Helper::Deserialize<SaveState>(*text);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->currentCurrencyAmount, firstPayout);

        // A second load; the game is left while the truck is on its way out with it.
        ASSERT_NO_FATAL_FAILURE(secondLoadValue = DeliverLoad(road));
        ASSERT_TRUE(road.StepUntil([&] { return truck.canMove; }, 2.0));
        road.Park();
        ASSERT_TRUE(road.StepUntil([&] { return truck.DistanceTravelled() > 0.25f * path.length(); }, 20.0));
        road.saves->Save();
        savedDistance = truck.DistanceTravelled();
        savedPosition = truck.transform().position();
        road.engine.StepSeconds(0.3);  // the game runs on a little past its last save
    }

    Road road(*store);
    EXPECT_EQ(road.save->GetCurrentCurrencyAmount(), firstPayout) << "the saved record holds the money";
    road.WaitForTown();
    ASSERT_TRUE(road.sales->IsSetUp());
    EXPECT_EQ(road.State(), "WaitingForTruckToReturn");
    EXPECT_FLOAT_EQ(road.Truck().DistanceTravelled(), savedDistance);
    EXPECT_LT(glm::length(road.Truck().transform().position() - savedPosition), 0.1f);
    EXPECT_EQ(road.Load().ItemCount(), road.Load().StackCapacity());
    EXPECT_EQ(StackValue(road.Load()), secondLoadValue);

    ASSERT_TRUE(road.StepUntil([&] { return road.State() == "WaitingForMoneyCollection"; }, 40.0));
    EXPECT_EQ(StackValue(*road.sales->MoneyStack()), secondLoadValue);
    road.Teleport(road.SaleArea());
    ASSERT_TRUE(road.StepUntil([&] { return road.State() == "WaitingForSale"; }, 20.0));
    road.engine.StepSeconds(1.0);
    EXPECT_EQ(road.save->GetCurrentCurrencyAmount(), firstPayout + secondLoadValue)
        << "the restored trip pays once";
}

// Every building stands active in the town templates and the town hides what is not revealed yet, so
// the town's load pass reaches every building's record, also of one the town shows only after it.
TEST(WholeRoad, EveryBuildingOfTheTownTemplatesIsActiveWhenTheTownLoads) {
    ASSERT_TRUE(GameTuning::Load());  // the game's own files, whatever an earlier test loaded
    for (const bool withWorker : {false, true}) {
        SCOPED_TRACE(withWorker ? "with worker" : "without worker");
        TestEngine engine;
        SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
        const CollectableItemData ingot{CollectableItemType::Ingot, Pools::Types::Ingot, 8};
        save.AddBuildingSaveData(std::make_shared<SiftingBuildingSaveData>(
            BuildingID::Sifting, 0, std::vector<CollectableSaveDataWithTransformInfo>{},
            std::vector<CollectableItemData>{ingot}, 0.5f));
        GameTuning::CreateManagers();
        engine.Spawn<SaveController>("SaveController");
        ItemTemplates::RegisterMaterials();
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());

        GameObject& town =
            Instantiate(withWorker ? TownTemplates::TownWithWorker() : TownTemplates::TownWithoutWorker());
        const std::vector<Building*> buildings = town.GetComponentsInChildren<Building>(true);
        ASSERT_GE(buildings.size(), withWorker ? 3u : 2u);
        for (Building* building : buildings)
            EXPECT_TRUE(building->gameObject().activeSelf()) << building->gameObject().name;

        const TownSaveController& townSave = *town.GetComponent<TownSaveController>();
        engine.StepSeconds(0.3);
        ASSERT_TRUE(townSave.HasCollectedBuildingSaveControllers());
        for (BuildingSaveController* controller : town.GetComponentsInChildren<BuildingSaveController>(true))
            EXPECT_TRUE(controller->IsLoadCompleted()) << controller->gameObject().name;

        // Then the town hides what the first level has not revealed.
        const auto& reveals = GameTuning::Current()->gameData.buildingIDLevelToRevealEntries;
        for (Building* building : buildings) {
            const bool shown = building->BuildingID() == BuildingID::Sale ||
                               std::any_of(reveals.begin(), reveals.end(), [&](const auto& row) {
                                   return row.buildingID == building->BuildingID() && row.level <= 1;
                               });
            EXPECT_EQ(building->gameObject().activeSelf(), shown) << building->gameObject().name;
        }
        const SiftingBuilding& sifting = *town.GetComponentInChildren<SiftingBuilding>(true);
        ASSERT_EQ(sifting.CollectableStack()->ItemCount(), 1) << "its stored output came back";
        EXPECT_EQ(sifting.CollectableStack()->GetItemByIndex(0)->CollectableItemData().value, 8);
    }
}
