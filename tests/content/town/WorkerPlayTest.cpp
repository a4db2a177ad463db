#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/statemachine/StateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "game/town/workers/CollectDirt.h"
#include "game/town/workers/RewardedWorker.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/town/workers/WorkerStackController.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/TutorialID.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

// A save on the first level with the worker and sifting buildings revealed, every tutorial done (a
// tutorial would hold the worker) and one worker hired at the building, as its panel hires.
void SeedWithOneWorker(const TempDataDir& data) {
    Seed(data, [](SaveManager& save) {
        save.AddBuildingIDToRevealedBuildings(BuildingID::Worker);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Sifting);  // its step ran: the truck has left
        for (int id = 1; id <= 13; ++id) save.CompleteTutorial(static_cast<TutorialID>(id));
    });
    PlaySession session(Settings(data));
    if (!session.Start()) return;
    RunFor(session, 3.0);
    if (WorkerBuilding* building = First<WorkerBuilding>()) building->CreateNewWorker();
    RunFor(session, 1.0);
}

Worker* TheWorker() {
    WorkerBuilding* building = First<WorkerBuilding>();
    if (!building) return nullptr;
    const std::vector<Worker*> workers = building->Workers();
    return workers.empty() ? nullptr : workers.front();
}

CollectableStack& StackOf(Worker& worker) {
    return *worker.WorkerStackController()->CollectableStack();
}

int Count(const CollectableStack& stack, CollectableItemType type) {
    return stack.GetItemAmountByType(type);
}

DigForTreasureLevel& CurrentLevel() {
    return *LevelManager::Instance->CurrentLevel();
}

bool LevelHasDirt() {
    for (const Ref<DigArea>& area : CurrentLevel().DigAreas())
        if (area && area->IsAnyDirtOnArea()) return true;
    return false;
}

SiftingBuilding& Sifting() {
    return *dynamic_cast<SiftingBuilding*>(TownController::Instance->GetBuildingByBuildingID(BuildingID::Sifting, 0));
}

SalesBuilding& Sales() {
    return *dynamic_cast<SalesBuilding*>(TownController::Instance->GetBuildingByBuildingID(BuildingID::Sale, 0));
}

// A few strikes of the shovel on the first dig area: the ground throws its dirt onto the area.
void DigFirstArea(PlaySession& session) {
    DiggableGround& ground = *CurrentLevel().DigAreas().front()->gameObject().GetComponent<DiggableGround>();
    const Vector3 centre = ground.transform().position();
    for (int strike = 0; strike < 3; ++strike) {
        ground.Dig(centre + Vector3(0.8f * static_cast<float>(strike - 1), 0.0f, 0.0f), 99, 1.0f, 0, false);
        RunFor(session, 0.3);
    }
}

bool RunUntilState(PlaySession& session, Worker& worker, std::string_view state, double seconds) {
    return RunUntil(session, [&] { return worker.CurrentStateID() == state; }, seconds);
}

}  // namespace

// A hired worker on the game's own scene runs the whole chain alone: it picks up the dirt that digging
// threw onto an area, is unloaded at the sifting tank, fetches the ingots and is unloaded onto the
// truck; a restart while it carries ingots brings back the hired count and its stack under its id, and
// it goes on to the sale; with nothing left it rests at its spawn point.
TEST(WorkerPlay, AHiredWorkerRunsTheChainAloneAndCarriesOnAfterARestart) {
    TempDataDir data("worker-play");
    SeedWithOneWorker(data);
    Vector3 spawnPoint;
    int carriedIngots = 0;
    {
        PlaySession session(Settings(data));
        ASSERT_TRUE(session.Start()) << session.error();
        RunFor(session, 3.0);
        Park();
        WorkerBuilding* building = First<WorkerBuilding>();
        ASSERT_NE(building, nullptr);
        ASSERT_TRUE(building->gameObject().activeInHierarchy());
        EXPECT_EQ(building->HiredWorkerCount(), 1);
        Worker* found = TheWorker();
        ASSERT_NE(found, nullptr);
        Worker& worker = *found;
        EXPECT_EQ(worker.WorkerID(), "worker_0");
        EXPECT_EQ(worker.CurrentStateID(), "WorkerIdle") << "nothing to do yet";
        spawnPoint = worker.WorkerMovementController()->InitialTownPosition();

        DigFirstArea(session);
        ASSERT_TRUE(LevelHasDirt());
        ASSERT_TRUE(RunUntilState(session, worker, "CollectDirt", 2.0));
        ASSERT_TRUE(RunUntil(session, [&] { return Count(StackOf(worker), CollectableItemType::Dirt) > 0; }, 40.0))
            << "the magnet puts the dirt on its stack";
        ASSERT_TRUE(RunUntilState(session, worker, "DropSoil", 60.0));
        const int tankBefore = Sifting().SiftingBuildingTankController()->TankItemCount();
        ASSERT_TRUE(RunUntil(
            session, [&] { return Sifting().SiftingBuildingTankController()->TankItemCount() > tankBefore; }, 40.0))
            << "unloaded at the tank";
        ASSERT_TRUE(RunUntil(session,
                             [&] {
                                 return worker.CurrentStateID() == "CollectIngot" &&
                                        Count(StackOf(worker), CollectableItemType::Ingot) > 0;
                             },
                             120.0))
            << "takes ingots at the output";
        carriedIngots = Count(StackOf(worker), CollectableItemType::Ingot);
        session.Close();
    }

    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 1.0);
    Park();
    WorkerBuilding* building = First<WorkerBuilding>();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->HiredWorkerCount(), 1);
    Worker* found = TheWorker();
    ASSERT_NE(found, nullptr);
    Worker& worker = *found;
    EXPECT_EQ(worker.WorkerID(), "worker_0");
    EXPECT_EQ(Count(StackOf(worker), CollectableItemType::Ingot), carriedIngots) << "its stack under its id";

    const int loadBefore = Sales().SalesStack()->ItemCount();
    ASSERT_TRUE(RunUntilState(session, worker, "SaleIngot", 60.0));
    ASSERT_TRUE(RunUntil(
        session,
        [&] { return Sales().SalesStack()->ItemCount() > loadBefore || Sales().GetCurrentStateID() != "WaitingForSale"; },
        60.0))
        << "unloaded onto the truck";

    // Nothing left anywhere: it rests at its spawn point.
    ASSERT_TRUE(RunUntil(session,
                         [&] {
                             return worker.CurrentStateID() == "WorkerIdle" && !LevelHasDirt() &&
                                    StackOf(worker).ItemCount() == 0 && Sifting().CollectableStack()->ItemCount() == 0 &&
                                    Sifting().SiftingBuildingTankController()->TankItemCount() == 0 &&
                                    !worker.WorkerMovementController()->IsWorkerMoving();
                         },
                         240.0));
    RunFor(session, 3.0);
    const Vector3 at = worker.transform().position();
    EXPECT_NEAR(at.x, spawnPoint.x, 0.5f);
    EXPECT_NEAR(at.z, spawnPoint.z, 0.5f);
    EXPECT_EQ(worker.CurrentStateID(), "WorkerIdle");
}

namespace {

struct GuardCase {
    const char* name;
    const char* from;
    int dirt;  // on the worker's stack; -1: as much as it holds
    int ingots;
    int siftedIngots;  // waiting at the sifting building's output
    bool truckWaits;
    bool levelDirt;
    const char* to;  // after one frame
};

// Sets the world for one case between frames: the worker's stack, the sifting output, the truck's state
// and one dirt item on the level's first area, far from anyone.
class GuardWorld {
public:
    GuardWorld(Worker& worker) : worker(worker) {}

    void Set(const GuardCase& c) {
        Fill(StackOf(worker), c.dirt < 0 ? StackOf(worker).StackCapacity() - c.ingots : c.dirt, c.ingots);
        Fill(*Sifting().CollectableStack(), 0, c.siftedIngots);
        StateController& sales = *Sales().GetComponent<StateController>();
        sales.ChangeState(c.truckWaits ? sales.GetStateByID("WaitingForSale") : nullptr);
        SetLevelDirt(c.levelDirt);
        StateController& states = *worker.StateController();
        states.ChangeState(nullptr);
        states.ChangeState(states.GetStateByID(c.from));
    }

private:
    static void Fill(CollectableStack& stack, int dirt, int ingots) {
        while (CollectableItem* item = stack.GetLastItem(true)) item->ResetAndDespawn();
        std::vector<CollectableItemData> records;
        for (int i = 0; i < dirt + ingots; ++i) {
            CollectableItemData record;
            record.itemType = i < dirt ? CollectableItemType::Dirt : CollectableItemType::Ingot;
            record.poolType = i < dirt ? Pools::Types::Dirt : Pools::Types::Ingot;
            record.value = 1;
            records.push_back(record);
        }
        CollectableItemsCreator().CreateItems(records, stack);
    }

    void SetLevelDirt(bool present) {
        DigArea& area = *CurrentLevel().DigAreas().back();
        for (const Ref<DigArea>& each : CurrentLevel().DigAreas()) {
            if (!each) continue;
            const std::vector<Ref<Dirt>> lying = each->Dirts();
            for (const Ref<Dirt>& dirt : lying)
                if (dirt) dirt->ResetAndRemoveFromOwnArea();
        }
        if (!present) return;
        if (!lonelyDirt) {
            GameObject* object = PoolManager::Instance->Spawn(Pools::Types::Dirt, area.transform().position() +
                                                                                    Vector3(0.0f, 0.3f, 0.0f));
            lonelyDirt = object->GetComponent<CollectableItem>();
            lonelyDirt->SetActiveState(true, 0.0f);
        }
        Dirt& dirt = *lonelyDirt->gameObject().GetComponent<Dirt>();
        dirt.SetArea(&area);
        area.AddDirt(dirt);
    }

    Worker& worker;
    Ref<CollectableItem> lonelyDirt;
};

}  // namespace

// The guard cases worth naming, each from a freshly entered state, one frame on the game's own scene,
// the worker held still (guards are tested while it may not move).
TEST(WorkerPlay, GuardsChooseTheNextStateByStackOutputTruckAndLevel) {
    TempDataDir data("worker-guards");
    SeedWithOneWorker(data);
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 3.0);
    Park();
    Worker* found = TheWorker();
    ASSERT_NE(found, nullptr);
    Worker& worker = *found;
    ASSERT_EQ(worker.CurrentStateID(), "WorkerIdle");
    worker.WorkerMovementController()->SetCanMove(false);
    GuardWorld world(worker);

    const std::vector<GuardCase> cases = {
        {"a saved stack of dirt leaves idle to drop it", "WorkerIdle", 2, 0, 0, true, false, "DropSoil"},
        {"dirt and ingots while the truck waits go to the sale", "WorkerIdle", 2, 1, 0, true, false, "SaleIngot"},
        {"dirt and ingots while the truck is away go to the tank", "WorkerIdle", 2, 1, 0, false, false, "DropSoil"},
        {"with nothing anywhere an empty worker stays idle", "WorkerIdle", 0, 0, 0, true, false, "WorkerIdle"},
        {"ingots at the output come before level dirt", "WorkerIdle", 0, 0, 1, true, true, "CollectIngot"},
        {"level dirt draws an empty worker", "WorkerIdle", 0, 0, 0, true, true, "CollectDirt"},
        {"a full stack of dirt goes to the tank before enough", "CollectDirt", -1, 0, 0, true, true, "DropSoil"},
        {"equal dirt and ingots go to the tank", "CollectDirt", 2, 2, 0, true, false, "DropSoil"},
        {"more ingots than dirt go to the sale", "CollectDirt", 1, 2, 0, true, false, "SaleIngot"},
        {"room and dirt left keep it collecting", "CollectDirt", 1, 0, 0, true, true, "CollectDirt"},
        {"entered empty, DropSoil is done at once", "DropSoil", 0, 0, 0, true, false, "WorkerIdle"},
        {"done dropping with dirt on the level", "DropSoil", 0, 0, 0, true, true, "CollectDirt"},
        {"done dropping with ingots at the output", "DropSoil", 0, 0, 1, true, true, "CollectIngot"},
        {"the truck leaves: a full worker without dirt rests", "SaleIngot", 0, -1, 0, false, true, "WorkerIdle"},
        {"full of ingots, idle goes back when the truck waits", "WorkerIdle", 0, -1, 0, true, true, "SaleIngot"},
        {"the truck leaves while it carries dirt too", "SaleIngot", 1, 2, 0, false, true, "DropSoil"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        GuardCase resolved = c;
        // "-1 ingots": the rest of the stack is ingots.
        if (resolved.ingots < 0) resolved.ingots = StackOf(worker).StackCapacity() - std::max(resolved.dirt, 0);
        world.Set(resolved);
        ASSERT_EQ(worker.CurrentStateID(), c.from);
        session.Step();
        EXPECT_EQ(worker.CurrentStateID(), c.to);
    }

    // Entered with room for one, the round needs exactly one more dirt item.
    const int capacity = StackOf(worker).StackCapacity();
    world.Set({"room for one", "CollectDirt", capacity - 1, 0, 0, true, true, "CollectDirt"});
    const auto collecting = std::dynamic_pointer_cast<CollectDirt>(worker.StateController()->GetStateByID("CollectDirt"));
    ASSERT_NE(collecting, nullptr);
    EXPECT_EQ(collecting->DirtCountToNextState(), 1);
}

// Enough of a dig area dug out: the offered worker appears at its spawn point, walks up to the player
// and, once within a metre, opens the power-up offer for the Worker power-up; taking the offer hires a
// worker standing where the offered one stood (body and agent too), and the panel's close removes it.
TEST(WorkerPlay, TheOfferedWorkerWalksUpOffersItselfAndTheHireStandsWhereItStood) {
    TempDataDir data("worker-offer");
    Seed(data, [](SaveManager& save) {
        save.AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Worker);
        for (int id = 1; id <= 13; ++id) save.CompleteTutorial(static_cast<TutorialID>(id));
    });
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 3.0);
    Park();
    WorkerBuilding* found = First<WorkerBuilding>();
    ASSERT_NE(found, nullptr);
    WorkerBuilding& building = *found;
    const int area = CurrentLevel().DigAreas().front()->AreaId();
    EventManager::Get<EnoughGroundDigged>().Execute(area);
    ASSERT_NE(building.RewardedWorker(), nullptr);
    const Ref<RewardedWorker> offered(building.RewardedWorker());

    UIManager& ui = *UIManager::Instance;
    ASSERT_TRUE(RunUntil(
        session, [&] { return ui.GetTopPanelOrPopupType() == Panel::Type::PowerUpOfferPanel; }, 30.0))
        << "walks up and offers itself";
    ASSERT_TRUE(offered);
    EXPECT_LE(glm::distance(offered->transform().position(), Player().transform().position()), 1.2f);
    EXPECT_EQ(ui.powerUpOfferPanel->OfferedPowerUpID(), PowerUpID::Worker);
    EXPECT_EQ(ui.powerUpOfferPanel->OfferedSpecialOfferType(), SpecialOfferType::Worker);
    EXPECT_EQ(CurrentLevel().WorkerOfferedAreas(), std::vector<int>{area});

    // Taken: the power-up is granted and the building hires at once.
    const Vector3 stoodAt = offered->transform().position();
    EventManager::Get<PowerUpCollected>().Execute(PowerUpID::Worker, 0.0f);
    ASSERT_EQ(building.HiredWorkerCount(), 1);
    Worker& hired = *building.LastCreatedWorker();
    EXPECT_LT(glm::distance(hired.transform().position(), stoodAt), 0.01f);
    EXPECT_LT(glm::distance(hired.WorkerMovementController()->WorkerRigidbody()->position(), stoodAt), 0.01f);
    const Vector3 agentAt = hired.WorkerMovementController()->WorkerAgent()->nextPosition();
    EXPECT_LT(std::hypot(agentAt.x - stoodAt.x, agentAt.z - stoodAt.z), 0.3f);
    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    RunFor(session, 0.1);
    EXPECT_FALSE(offered) << "removed with the panel's close";

    // Its idle position is still its spawn point, where it goes with nothing to do.
    EXPECT_NE(hired.WorkerMovementController()->InitialTownPosition(), stoodAt);
    EventManager::Get<EnoughGroundDigged>().Execute(area);
    EXPECT_EQ(building.RewardedWorker(), nullptr) << "no second offer for that area";
}
