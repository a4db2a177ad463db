/*
 * Runs workers built from the game's template through engine time and checks movement, pausing,
 * item collection and stack saving. The fixture prepares tuning, pools, a floor and a navigation
 * mesh; Hire then places a worker, and stepping the engine lets it start and build its state
 * machine. Events go through the shared EventManager, so the pause tests act on the movement flag
 * without calling the worker. The saving tests fill the save state before hiring, because a worker
 * rebuilds its stack from the entry under its ID.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/data/GameTuning.h"
#include "content/items/ItemTemplates.h"
#include "content/town/WorkerTemplates.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerCollectableItemMagnet.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/town/workers/WorkerPositionFixer.h"
#include "game/town/workers/WorkerStackController.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

// Dirt goes to the dirt pool and any other type falls through to the ingot pool, so a test using a
// third type would need its own mapping here.
CollectableItemData Record(CollectableItemType type) {
    CollectableItemData data;
    data.itemType = type;
    data.poolType = type == CollectableItemType::Dirt ? Pools::Types::Dirt : Pools::Types::Ingot;
    data.value = 1;
    return data;
}

// Workers from the game's own template on a 40 m floor with its navigation mesh, with the game's tuning,
// pools, save manager and save cycles.
class WorkerTest : public ::testing::Test {
protected:
    // Order matters: tuning is loaded before the managers are created, item materials are
    // registered before the pools are made, and the floor stands before the mesh is built over it.
    WorkerTest() {
        save = &engine.Spawn<SaveManager>("SaveManager");
        GameTuning::Load();
        GameTuning::CreateManagers();
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 0.0f;
        ItemTemplates::RegisterMaterials();
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());
        GameObject& floor = GameObject::Create("Floor");
        // The box is 1 m thick and centred at -0.5, which puts its top at height 0, the level at
        // which workers are hired.
        floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().SetSize(Vector3(40.0f, 1.0f, 40.0f));
        GameObject& surfaceObject = GameObject::Create("NavMeshSurface");
        surface = &surfaceObject.AddComponent<NavMeshSurface>();
        // The volume reaches 2 m past the floor on each side, 22 m against 20 m, so the floor's
        // edges lie inside it.
        surface->size = Vector3(44.0f, 6.0f, 44.0f);
        // A bit mask: the value 1 selects layer 0 alone.
        surface->layerMask = 1;
        surface->BuildNavMesh();
    }

    // Returns before the worker has started, so the ID and home position are set ahead of anything
    // it does at its start. Tests that need a running worker must step the engine first.
    Worker& Hire(const std::string& id, Vector3 at) {
        GameObject& object = Instantiate(WorkerTemplates::Worker(), at, Quaternion());
        Worker& worker = *object.GetComponent<Worker>();
        worker.SetWorkerID(id);
        worker.WorkerMovementController()->SetIdleTownPosition(at);
        return worker;
    }

    static CollectableStack& StackOf(Worker& worker) {
        return *worker.WorkerStackController()->CollectableStack();
    }

    // The type is written to the item as well as used to choose the pool, since the magnet test
    // depends on what the item itself holds. Physics and the active state are switched on by hand,
    // leaving the item lying free and ready to be collected.
    CollectableItem& LooseItem(CollectableItemType type, Vector3 at) {
        GameObject* object = PoolManager::Instance->Spawn(Record(type).poolType, at);
        CollectableItem& item = *object->GetComponent<CollectableItem>();
        item.CollectableItemData().itemType = type;
        object->GetComponent<CollectablePhysicsController>()->ActivatePhysics();
        item.SetActiveState(true, 0.0f);
        return item;
    }

    TestEngine engine;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(WorkerTest, BeginsIdleAQuarterSecondAfterItStartsAndWalksHome) {
    Worker& worker = Hire("worker_0", Vector3(0.0f, 0.0f, 0.0f));
    engine.Step();
    EXPECT_TRUE(worker.CurrentStateID().empty()) << "nothing runs before the machine is built";
    engine.StepSeconds(0.3);
    EXPECT_EQ(worker.CurrentStateID(), "WorkerIdle");

    // Sent away, the body follows the agent and walks back to its spawn point once idle again.
    WorkerMovementController& movement = *worker.WorkerMovementController();
    // The home is moved along with the destination; otherwise the idle worker would head back to
    // the origin. The way is about 7.2 m, the root of 36 plus 16, and 4 seconds must cover it.
    movement.SetIdleTownPosition(Vector3(6.0f, 0.0f, 4.0f));
    movement.SetDestination(Vector3(6.0f, 0.0f, 4.0f));
    engine.StepSeconds(4.0);
    const Vector3 at = movement.WorkerRigidbody()->position();
    EXPECT_NEAR(at.x, 6.0f, 0.4f);
    EXPECT_NEAR(at.z, 4.0f, 0.4f);
    EXPECT_NEAR(at.y, 0.0f, 0.05f) << "on the floor";
    EXPECT_FALSE(movement.IsWorkerMoving());
}

// One row of the pause sequence: an event to raise and the flag expected right after it. The name
// appears only in failure messages.
struct PauseCase {
    const char* name;
    std::function<void()> raise;
    bool mayMove;
};

TEST_F(WorkerTest, EveryPauseEventSetsTheFlagOutright) {
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    engine.StepSeconds(0.3);
    WorkerMovementController& movement = *worker.WorkerMovementController();
    ASSERT_TRUE(movement.IsWorkerActive());
    Tutorial& longStep = GameObject::Create("Upgrade").AddComponent<Tutorial>();
    // An ID outside the brief tutorials, so no two-second release can interfere with the expected
    // flags.
    longStep.tutorialID = TutorialID::UpgradeShovel;
    // The rows form one sequence and depend on their order, because the flag carries over. Two
    // reveals in a row are undone by a single tutorial end, which shows that pauses are not
    // counted. The start of a level change expects true only because the row before it left the
    // flag true, while its end releases the museum's pause.
    const std::vector<PauseCase> cases = {
        {"a tutorial starts", [&] { EventManager::Get<TutorialStarted>().Execute(&longStep); }, false},
        {"it ends", [&] { EventManager::Get<TutorialEnded>().Execute(&longStep); }, true},
        {"the museum is revealed", [] { EventManager::Get<BuildingRevealed>().Execute(BuildingID::Museum); }, false},
        {"another building is revealed",
         [] { EventManager::Get<BuildingRevealed>().Execute(BuildingID::Shredder); }, false},
        {"a tutorial ends after the reveal", [&] { EventManager::Get<TutorialEnded>().Execute(&longStep); }, true},
        {"a treasure is sent",
         [] { EventManager::Get<TreasureSentToMuseum>().Execute(TreasureID::HumanBust1, true); }, false},
        {"its display ends", [] { EventManager::Get<TreasureDisplaySequenceCompleted>().Execute(); }, true},
        {"a level change starts", [] { EventManager::Get<LevelTransitionStarted>().Execute(); }, true},
        {"the museum again", [] { EventManager::Get<BuildingRevealed>().Execute(BuildingID::Museum); }, false},
        {"the level change ends", [] { EventManager::Get<LevelTransitionCompleted>().Execute(); }, true},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_EQ(movement.IsWorkerActive(), c.mayMove);
        // The agent's stop state has to be the exact inverse of the flag, within the same call and
        // without an engine step.
        EXPECT_EQ(movement.WorkerAgent()->isStopped(), !c.mayMove);
    }
}

// Six IDs release the worker after two seconds. ReleaseToDig and ShredderReveal are in the list as
// the contrast, holding it until the tutorial ends.
TEST_F(WorkerTest, TheSixShortTutorialsHoldTheWorkerTwoSecondsOnly) {
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    engine.StepSeconds(0.3);
    WorkerMovementController& movement = *worker.WorkerMovementController();
    Tutorial& step = GameObject::Create("Step").AddComponent<Tutorial>();
    for (TutorialID id : {TutorialID::CollectSoil, TutorialID::DropDirtToSell, TutorialID::CollectMoney,
                          TutorialID::UnlockGate, TutorialID::MuseumCollectMoney, TutorialID::SiftingReveal,
                          TutorialID::ReleaseToDig, TutorialID::ShredderReveal}) {
        SCOPED_TRACE(static_cast<int>(id));
        step.tutorialID = id;
        EventManager::Get<TutorialStarted>().Execute(&step);
        // The two waits bracket the limit: at 1.9 seconds the worker is still held, and at 2.1
        // seconds a brief tutorial has let go.
        engine.StepSeconds(1.9);
        EXPECT_FALSE(movement.IsWorkerActive());
        engine.StepSeconds(0.2);
        const bool brief = id != TutorialID::ReleaseToDig && id != TutorialID::ShredderReveal;
        EXPECT_EQ(movement.IsWorkerActive(), brief);
        // Frees the worker after the two long tutorials, so every pass begins with an active
        // worker.
        EventManager::Get<TutorialEnded>().Execute(&step);
    }
}

TEST_F(WorkerTest, AWorkerHiredDuringATutorialMovesFromItsStart) {
    Tutorial& step = GameObject::Create("Step").AddComponent<Tutorial>();
    step.tutorialID = TutorialID::UpgradeShovel;
    // Raised before the worker exists, so it cannot hear the event. The flag turns true at its own
    // start although the tutorial is still running.
    EventManager::Get<TutorialStarted>().Execute(&step);
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    WorkerMovementController& movement = *worker.WorkerMovementController();
    EXPECT_FALSE(movement.IsWorkerActive()) << "not before it starts";
    engine.Step();
    EXPECT_TRUE(movement.IsWorkerActive());
    EventManager::Get<TutorialEnded>().Execute(&step);
    EXPECT_TRUE(movement.IsWorkerActive());
}

TEST_F(WorkerTest, ALevelChangePutsTheWorkerAtItsSpawnPointAndLeavesTheFlag) {
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    engine.StepSeconds(0.3);
    WorkerMovementController& movement = *worker.WorkerMovementController();
    movement.SetIdleTownPosition(Vector3(5.0f, 0.0f, -5.0f));
    // Pauses the worker first: the flag must still be false after the level change, which shows
    // that the move does not release it.
    EventManager::Get<BuildingRevealed>().Execute(BuildingID::Museum);
    EventManager::Get<LevelTransitionStarted>().Execute();
    // Read without a step in between, so the body is placed during the event itself. The agent is
    // given 0.2 m of tolerance.
    EXPECT_EQ(movement.WorkerRigidbody()->position(), Vector3(5.0f, 0.0f, -5.0f));
    EXPECT_NEAR(glm::distance(movement.WorkerAgent()->nextPosition(), Vector3(5.0f, 0.0f, -5.0f)), 0.0f, 0.2f);
    EXPECT_FALSE(movement.IsWorkerActive());
}

// The body is compared with the agent over the ground plane, and the limit is a distance
// numerically equal to the agent's speed.
TEST_F(WorkerTest, TheFixerSnapsAcrossTheGroundOnlyBeyondTheAgentsSpeed) {
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    engine.StepSeconds(0.5);
    WorkerMovementController& movement = *worker.WorkerMovementController();
    const float maxDistance = worker.GetComponent<WorkerPositionFixer>()->maxDistance;
    EXPECT_FLOAT_EQ(maxDistance, movement.WorkerAgent()->speed);
    // Standing, the movement itself puts a body that strayed back first; here only the fixer acts.
    movement.SetEnabled(false);
    Rigidbody& body = *movement.WorkerRigidbody();
    const Vector3 agentAt = movement.WorkerAgent()->nextPosition();

    // Two metres beyond the limit, but straight up. A distance measured in all three axes would
    // trigger the snap here.
    body.SetPosition(agentAt + Vector3(0.0f, maxDistance + 2.0f, 0.0f));
    engine.Step();
    EXPECT_EQ(engine.log().Count("SnapRigidbody"), 0) << "height alone never counts";

    // Half a metre beyond the limit sideways, enough for exactly one snap in the next step.
    body.SetPosition(agentAt + Vector3(maxDistance + 0.5f, 0.0f, 0.0f));
    engine.Step();
    EXPECT_EQ(engine.log().Count("SnapRigidbody"), 1);
    const Vector3 offset = body.position() - movement.WorkerAgent()->nextPosition();
    // Only x and z are measured, matching the plane in which the fixer acts.
    EXPECT_LT(std::hypot(offset.x, offset.z), 0.1f);
}

TEST_F(WorkerTest, AFullWorkerStillTakesWhatDoesNotStackButNeitherStackableDirtNorIngots) {
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    engine.StepSeconds(0.3);
    CollectableStack& stack = StackOf(worker);
    // Fills the stack to its exact capacity with copies of one dirt record, whatever capacity the
    // tuning gives. The parentheses matter: they select the vector constructor taking a count and
    // a value.
    CollectableItemsCreator().CreateItems(
        std::vector<CollectableItemData>(static_cast<std::size_t>(stack.StackCapacity()),
                                         Record(CollectableItemType::Dirt)),
        stack);
    ASSERT_FALSE(stack.HasCapacity());
    // The three items lie 0.5 m from the worker on different sides, so reach does not explain why
    // their outcomes differ.
    CollectableItem& dirt = LooseItem(CollectableItemType::Dirt, Vector3(0.5f, 0.2f, 0.0f));
    CollectableItem& ingot = LooseItem(CollectableItemType::Ingot, Vector3(-0.5f, 0.2f, 0.0f));
    CollectableItem& loose = LooseItem(CollectableItemType::Dirt, Vector3(0.0f, 0.2f, 0.5f));
    // Same type as the first dirt item, so this flag alone separates the one taken from the one
    // refused.
    loose.isStackable = false;
    ASSERT_TRUE(dirt.IsActive() && ingot.IsActive() && loose.IsActive());
    // One sweep by hand once the physics world holds the new items.
    WorkerCollectableItemMagnet& magnet = *worker.GetComponent<WorkerCollectableItemMagnet>();
    // Switched off before the steps, so that the single call below is the sweep being judged and
    // not one of the magnet's own updates.
    magnet.SetEnabled(false);
    engine.Step(3);
    magnet.CollectItemsInReach();
    // Both halves are needed: an item might still be active while already on its way to the
    // worker.
    EXPECT_TRUE(dirt.IsActive() && !dirt.IsFlyingToCollector());
    EXPECT_TRUE(ingot.IsActive() && !ingot.IsFlyingToCollector());
    EXPECT_FALSE(loose.IsActive()) << "collected: inactive from that moment";
}

TEST_F(WorkerTest, EachWorkerRestoresItsOwnStackAndSavesItUnderItsId) {
    // Filled before hiring, with different contents for the two IDs, so a stack restored from the
    // wrong entry would show up in the counts.
    save->state.workerIDStackDataEntries = {
        {"worker_0", {Record(CollectableItemType::Dirt), Record(CollectableItemType::Dirt)}},
        {"worker_1", {Record(CollectableItemType::Ingot)}},
    };
    Worker& first = Hire("worker_0", Vector3(0.0f));
    Worker& second = Hire("worker_1", Vector3(3.0f, 0.0f, 0.0f));
    engine.Step();
    EXPECT_EQ(StackOf(first).GetItemAmountByType(CollectableItemType::Dirt), 2);
    EXPECT_EQ(StackOf(first).GetItemAmountByType(CollectableItemType::Ingot), 0);
    EXPECT_EQ(StackOf(second).GetItemAmountByType(CollectableItemType::Ingot), 1);

    // Empties the second stack before saving. Its entry must remain with an empty list, while the
    // first keeps its two items.
    StackOf(second).GetLastItem(true)->ResetAndDespawn();
    saves->Save();
    ASSERT_EQ(save->state.workerIDStackDataEntries.size(), 2u);
    EXPECT_EQ(save->state.workerIDStackDataEntries[0].collectableItemDatas.size(), 2u);
    EXPECT_TRUE(save->state.workerIDStackDataEntries[1].collectableItemDatas.empty());
}

// Counts SaveDataWrite events for as long as it lives. The connection holds the object's address,
// so an instance must stay where it was created. Being declared last, it is initialised after the
// counter and released before it.
struct WriteCount {
    int writes = 0;
    void OnWrite() { ++writes; }
    ScopedConnection connection = EventManager::Get<SaveDataWrite>().Connect(this, &WriteCount::OnWrite);
};

TEST_F(WorkerTest, AWorkerHiredAndSavedInOneFrameReportsAndKeepsItsSavedStack) {
    save->state.workerIDStackDataEntries = {{"worker_0", {Record(CollectableItemType::Ingot)}}};
    // One step before the baseline is taken; the later counts are compared with that number and
    // not with a fixed one.
    engine.Step();
    const int saversBefore = saves->SaveRequestNumber();
    WriteCount reports;
    // No step follows before Save, so the worker is registered but its stack is still empty.
    // Writing that stack out would replace the saved ingot with nothing.
    Worker& worker = Hire("worker_0", Vector3(0.0f));
    EXPECT_EQ(saves->SaveRequestNumber(), saversBefore + 1) << "counted in before it can hear Save";
    saves->Save();
    EXPECT_EQ(reports.writes, 1);
    ASSERT_EQ(save->state.workerIDStackDataEntries.size(), 1u);
    EXPECT_EQ(save->state.workerIDStackDataEntries[0].collectableItemDatas.size(), 1u)
        << "the stack not rebuilt yet is not written as empty";
    // The first step after the hire rebuilds the stack, and the ingot is there because the save in
    // between left the entry alone.
    engine.Step();
    EXPECT_EQ(StackOf(worker).GetItemAmountByType(CollectableItemType::Ingot), 1);

    // Removing the worker must also take back its registration. The count is read after a step and
    // has to equal the baseline again.
    Destroy(worker.gameObject());
    engine.Step();
    EXPECT_EQ(saves->SaveRequestNumber(), saversBefore);
}

}  // namespace
