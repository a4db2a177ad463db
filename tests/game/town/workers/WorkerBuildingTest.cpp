/*
 * Drives the town's worker building through the global event channels and reads the outcome back
 * from the building, the save record, the current level and the log. The fixture sets up the
 * managers and one dig level first. A test then seeds a saved hire count if it needs one, calls
 * Build to instantiate the town and let its load finish, and raises events. Because loading
 * happens inside Build, anything the building should find in the save has to be stored before that
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/town/WorkerBuildingBuilder.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/workers/RewardedWorker.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/ui/tutorials/Tutorial.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/TestEngine.h"

namespace {

// The least a worker needs for the building: its behaviour, its movement and its agent.
Template BareWorker() {
    return Template("Worker", [](GameObject& root) {
        root.AddComponent<WorkerMovementController>();
        root.AddComponent<NavMeshAgent>();
        root.AddComponent<Worker>();
    });
}

// Carries the behaviour alone, with no movement component or agent, so the offered worker stays
// where a test puts its transform.
Template BareRewardedWorker() {
    return Template("RewardedWorker", [](GameObject& root) { root.AddComponent<RewardedWorker>(); });
}

// The town's worker building as the content builds it, in a town of its own, beside a level.
class WorkerBuildingTest : public ::testing::Test {
protected:
    // Runs before any town exists: the managers and the current level are in place by the time
    // Build instantiates the building.
    WorkerBuildingTest() {
        save = &engine.Spawn<SaveManager>("SaveManager");
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 0.0f;
        powerUps = &engine.Spawn<PowerUpsController>("PowerUps");
        tutorials = &engine.Spawn<TutorialManager>("Tutorials");

        GameObject& holder = GameObject::Create("LevelManager");
        // The holder stays inactive while the level list is filled, so the manager is never active
        // with an empty list. CreateDigForTreasureLevel(1) comes after reactivation and needs the
        // entry numbered 1.
        holder.SetActive(false);
        levels = &holder.AddComponent<LevelManager>();
        levels->moneyGateLevels.push_back(
            {1, Template("Level1", [](GameObject& root) { root.AddComponent<DigForTreasureLevel>(); })});
        holder.SetActive(true);
        levels->CreateDigForTreasureLevel(1);
    }

    // Call it before Build, which is where the record is read. The pair of building ID and index 0
    // is the key under which the hire test looks the record up again.
    void SaveHired(int hired, bool offerShowed = false) {
        save->AddBuildingSaveData(std::make_shared<WorkerBuildingSaveData>(BuildingID::Worker, 0, hired, offerShowed));
    }

    // Builds the town and runs it through its load.
    void Build() {
        // The worker templates are replaced while the town is being assembled, so the building
        // never runs with the content's own. The building variable in the lambda is a local one;
        // the fixture's member is set afterwards from the live instance.
        Instantiate(Template("Town", [](GameObject& root) {
            root.AddComponent<SaveStateController>();
            root.AddComponent<TownSaveController>();
            root.AddComponent<TownController>().initialBuildings = {BuildingID::Worker};
            BuildWorkerBuilding(root);
            WorkerBuilding& building = *root.GetComponentInChildren<WorkerBuilding>();
            building.workerTemplate = BareWorker();
            building.rewardedWorkerTemplate = BareRewardedWorker();
        }));
        building = TownController::Instance->GetComponentInChildren<WorkerBuilding>();
        // ASSERT macros need a function returning void, which rules out the constructor as a place
        // for this step.
        ASSERT_NE(building, nullptr);
        // The load does not finish within Instantiate. Tests read hire counts and log lines
        // straight after Build, so the wait belongs here.
        engine.StepSeconds(0.3);
    }

    // The index is not checked. With the three spawn points these tests expect, 0 to 2 are valid,
    // and Build must have run.
    Vector3 SpawnPoint(int idx) const { return building->workerInitializeTransforms[idx]->position(); }

    // Raises the activation event directly with a fresh power-up. The controller's list of active
    // power-ups is not touched here, so a call does not by itself set up the running power-up that
    // blocks offers.
    void Activate(PowerUpID id) {
        GameObject& object = GameObject::Create("PowerUp");
        PowerUp& powerUp = object.AddComponent<PowerUp>();
        powerUp.powerUpID = id;
        EventManager::Get<PowerUpActivated>().Execute(powerUp);
    }

    // Declared first, so it exists before the constructor body spawns into it and is destroyed
    // after the other members. The pointers below are plain references that the fixture never
    // deletes.
    TestEngine engine;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    PowerUpsController* powerUps = nullptr;
    TutorialManager* tutorials = nullptr;
    LevelManager* levels = nullptr;
    WorkerBuilding* building = nullptr;
};

TEST_F(WorkerBuildingTest, SavedWorkersComeBackInTheirSlots) {
    SaveHired(2, true);
    Build();
    // A count of exactly 1 also catches a load that completes twice.
    EXPECT_EQ(engine.log().Count("Load Completed => Worker Building \nIs Save Data Null => False"), 1);
    EXPECT_EQ(building->HiredWorkerCount(), 2);
    EXPECT_TRUE(building->WorkerOfferShowed());
    EXPECT_EQ(building->MaxWorkerCapacity(), 3);
    EXPECT_TRUE(building->HasWorkerCapacity());
    const std::vector<Worker*> workers = building->Workers();
    ASSERT_EQ(workers.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(workers[i]->WorkerID(), "worker_" + std::to_string(i));
        EXPECT_EQ(workers[i]->transform().position(), SpawnPoint(i));
        EXPECT_EQ(workers[i]->WorkerMovementController()->InitialTownPosition(), SpawnPoint(i));
        // The agent's priority follows the slot: worker_0 gets 0 and worker_1 gets 25.
        EXPECT_EQ(workers[i]->GetComponent<NavMeshAgent>()->avoidancePriority, 25 * i);
    }
}

TEST_F(WorkerBuildingTest, WithoutARecordNobodyIsHired) {
    Build();
    EXPECT_EQ(engine.log().Count("Load Completed => Worker Building \nIs Save Data Null => True"), 1);
    EXPECT_EQ(building->HiredWorkerCount(), 0);
    EXPECT_TRUE(building->Workers().empty());
}

// Seven saved hires against three spawn points give a count of 3, matching the number of workers
// created, and the mismatch is logged.
TEST_F(WorkerBuildingTest, ASavedCountAboveTheSpawnPointsIsCutToThem) {
    SaveHired(7);
    Build();
    EXPECT_EQ(building->HiredWorkerCount(), 3);
    EXPECT_EQ(building->Workers().size(), 3u);
    EXPECT_TRUE(engine.log().Contains("the save holds 7 workers but there are 3 spawn points"));
    EXPECT_FALSE(building->HasWorkerCapacity());
}

TEST_F(WorkerBuildingTest, AHireTakesTheNextSlotAndIsSavedAtOnce) {
    SaveHired(1);
    Build();
    building->CreateNewWorker();
    EXPECT_EQ(building->HiredWorkerCount(), 2);
    ASSERT_NE(building->LastCreatedWorker(), nullptr);
    EXPECT_EQ(building->LastCreatedWorker()->WorkerID(), "worker_1");
    // No save cycle is requested before this lookup, so the record can only have been updated by
    // the hire itself. The cast is needed because the lookup is by building, not by record type.
    const auto record = std::dynamic_pointer_cast<WorkerBuildingSaveData>(
        save->GetBuildingSaveDataByBuildingID(BuildingID::Worker, 0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->hiredWorkerCount, 2);

    building->CreateNewWorker();
    building->CreateNewWorker();  // no slot left
    EXPECT_EQ(building->HiredWorkerCount(), 3);
    EXPECT_EQ(building->Workers().size(), 3u);
}

// An area is used up when its event arrives without a blocker, even if no second worker appears
// because one is already waiting.
TEST_F(WorkerBuildingTest, EachDigAreaOffersAWorkerOnceAndOnlyOneWaits) {
    Build();
    DigForTreasureLevel& level = *levels->CurrentLevel();
    EventManager::Get<EnoughGroundDigged>().Execute(4);
    ASSERT_NE(building->RewardedWorker(), nullptr);
    const RewardedWorker* first = building->RewardedWorker();
    EXPECT_EQ(first->transform().position(), building->rewardedWorkerSpawnPos);
    EXPECT_TRUE(building->WorkerOfferShowed());

    EventManager::Get<EnoughGroundDigged>().Execute(5);
    // Repeating area 4 must neither replace the waiting worker nor add a duplicate: the list stays
    // 4, 5.
    EventManager::Get<EnoughGroundDigged>().Execute(4);
    EXPECT_EQ(building->RewardedWorker(), first);
    EXPECT_EQ(level.WorkerOfferedAreas(), (std::vector<int>{4, 5}));

    EventManager::Get<GateUnlocked>().Execute();
    EXPECT_EQ(building->RewardedWorker(), nullptr);
    engine.Step();
    // Area 5 never produced a worker of its own, yet it was recorded while the first one waited,
    // so it yields nothing now that the place is free.
    EventManager::Get<EnoughGroundDigged>().Execute(5);
    EXPECT_EQ(building->RewardedWorker(), nullptr);
}

TEST_F(WorkerBuildingTest, NoOfferWhileAPowerUpOrATutorialRunsAndTheAreaStaysOpen) {
    Build();
    GameObject& running = GameObject::Create("Running");
    // Put straight into the list without an activation event, so only the running state is being
    // tested.
    powerUps->activePowerUps.emplace_back(running.AddComponent<PowerUp>());
    EventManager::Get<EnoughGroundDigged>().Execute(4);
    EXPECT_EQ(building->RewardedWorker(), nullptr);
    // Cleared before the tutorial starts, so the next refusal can come from the tutorial alone.
    powerUps->activePowerUps.clear();

    Tutorial& tutorial = GameObject::Create("Tutorial").AddComponent<Tutorial>();
    tutorials->OnTutorialStarted(&tutorial);
    EventManager::Get<EnoughGroundDigged>().Execute(4);
    EXPECT_EQ(building->RewardedWorker(), nullptr);
    tutorials->OnTutorialEnded(&tutorial);

    // A refused offer leaves no trace. Had area 4 been recorded during either refusal, the last
    // event below would bring no worker.
    EXPECT_TRUE(levels->CurrentLevel()->WorkerOfferedAreas().empty());
    EXPECT_FALSE(building->WorkerOfferShowed());
    EventManager::Get<EnoughGroundDigged>().Execute(4);
    EXPECT_NE(building->RewardedWorker(), nullptr);
}

TEST_F(WorkerBuildingTest, AnAcceptedOfferHiresAtTheOfferedWorkerAndThePanelsCloseRemovesIt) {
    Build();
    EventManager::Get<EnoughGroundDigged>().Execute(4);
    ASSERT_NE(building->RewardedWorker(), nullptr);
    const Vector3 offeredAt(1.0f, 0.0f, 2.0f);
    // Moved away from its spawn position, so the hire must read the worker's present place. The
    // new worker appears there, while its home is still slot 0.
    building->RewardedWorker()->transform().SetPosition(offeredAt);

    // A power-up of another kind goes first to show that the hire depends on the ID and not on the
    // event alone.
    Activate(PowerUpID::DigPower);
    EXPECT_EQ(building->HiredWorkerCount(), 0);
    Activate(PowerUpID::Worker);
    EXPECT_EQ(building->HiredWorkerCount(), 1);
    Worker* hired = building->LastCreatedWorker();
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->transform().position(), offeredAt);
    EXPECT_EQ(hired->WorkerMovementController()->InitialTownPosition(), SpawnPoint(0));

    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    EXPECT_EQ(building->RewardedWorker(), nullptr);
}

TEST_F(WorkerBuildingTest, AWorkerPowerUpRestoredFromTheSaveHiresNobody) {
    SaveHired(1);
    Build();
    GameObject& object = GameObject::Create("PowerUp");
    PowerUp& restored = object.AddComponent<PowerUp>();
    restored.powerUpID = PowerUpID::Worker;
    // Must be marked before the event is raised, since the listener decides during Execute.
    restored.MarkRestored();
    EventManager::Get<PowerUpActivated>().Execute(restored);
    EXPECT_EQ(building->HiredWorkerCount(), 1) << "its hire is in the saved count already";
    EXPECT_EQ(building->Workers().size(), 1u);
}

TEST_F(WorkerBuildingTest, AWorkerPowerUpWithoutAFreeSlotHiresNobody) {
    SaveHired(3);
    Build();
    // All three slots are taken by the saved hires, so the event has to leave both the count and
    // the worker list at 3.
    Activate(PowerUpID::Worker);
    EXPECT_EQ(building->HiredWorkerCount(), 3);
    EXPECT_EQ(building->Workers().size(), 3u);
    EXPECT_TRUE(engine.log().Contains("a Worker power-up found no free spawn point; nobody hired"));
}

}  // namespace
