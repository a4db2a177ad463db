/*
 * Runs the town controller with the save classes in a small engine and checks which buildings are
 * shown, how they are registered, and when they are saved and loaded. The fixture creates the
 * managers first and then a town whose buildings carry a recording save controller. Those
 * controllers write their calls into one shared list, while an event counter notes what the town
 * announces. The tests step past the town's short waits and then compare visibility, the
 * SaveManager's state, the call list and the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingSaveController.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "support/TestEngine.h"

namespace {

// One list serves all controllers, so the order of calls across buildings can be compared. Being
// static it outlives each test, which is why SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Gives texts such as "Sifting/1"; a kind without a name becomes "?".
std::string Key(const Building& building) {
    return std::string(NameOf(building.BuildingID()).value_or("?")) + "/" +
           std::to_string(building.BuildingSubID());
}

// Keeps one number per building in a sifting record and notes every call, in order.
class RecordingSaveController final : public BuildingSaveController {
public:
    // The number the next Save puts into the record; tests set it to tell buildings apart.
    float value = 0.0f;
    int loadCompleted = 0;

    void Save() override {
        const Building& b = *GetComponent<Building>();
        Calls().push_back("save " + Key(b));
        // Each save makes a new record under the building's own kind and sub ID, so even a Sale
        // building gets a sifting record here. The record is only left in buildingSaveData; this
        // class does not hand it to the SaveManager.
        buildingSaveData = std::make_shared<SiftingBuildingSaveData>(b.BuildingID(), b.BuildingSubID(),
                                                                     std::nullopt, std::nullopt, value);
    }
    void Load() override {
        const Building& b = *GetComponent<Building>();
        Calls().push_back("load " + Key(b));
        // Without a stored record the current data stays as it is, and the call has been noted
        // either way.
        if (auto found =
                SaveManager::Instance->GetBuildingSaveDataByBuildingID(b.BuildingID(), b.BuildingSubID()))
            buildingSaveData = found;
    }
    // Returns -1 when there is no record or it has another type, which keeps that case apart from
    // a stored 0.
    float LoadedValue() const {
        auto* record = dynamic_cast<const SiftingBuildingSaveData*>(BuildingSaveData().get());
        return record ? record->passedSiftingDuration : -1.0f;
    }

protected:
    // The count goes up through the LoadCompleted event, so it shows how often the load was really
    // finished, not how often Load was called.
    void Awake() override { LoadCompleted.Add(Delegate<void()>(this, &RecordingSaveController::OnLoaded)); }

private:
    void OnLoaded() { ++loadCompleted; }
};

// The defaults allow short lists: {Sifting} is sub ID 0 and active, {Sifting, 1, false} is a
// second, hidden one.
struct BuildingSetup {
    BuildingID id;
    int subID = 0;
    bool active = true;
};

// Counts the town's events for as long as it lives. The event manager is given this object's
// address, so the destructor has to remove each listener the constructor added, and the object
// must not be copied or moved.
struct Events {
    std::vector<BuildingID> revealed;
    int refreshes = 0;
    int saves = 0;
    int writes = 0;
    void OnRevealed(BuildingID id) { revealed.push_back(id); }
    void OnRefresh() { ++refreshes; }
    void OnSave() { ++saves; }
    void OnWrite() { ++writes; }
    Events() {
        EventManager::Get<BuildingRevealed>().AddListener(this, &Events::OnRevealed);
        EventManager::Get<RefreshNavmeshSurface>().AddListener(this, &Events::OnRefresh);
        EventManager::Get<::Save>().AddListener(this, &Events::OnSave);
        EventManager::Get<SaveDataWrite>().AddListener(this, &Events::OnWrite);
    }
    ~Events() {
        EventManager::Get<BuildingRevealed>().RemoveListener(this, &Events::OnRevealed);
        EventManager::Get<RefreshNavmeshSurface>().RemoveListener(this, &Events::OnRefresh);
        EventManager::Get<::Save>().RemoveListener(this, &Events::OnSave);
        EventManager::Get<SaveDataWrite>().RemoveListener(this, &Events::OnWrite);
    }
};

class TownTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }

    // Call this before MakeTown, so that the town finds the managers, the rows and the level in
    // place. The counter is raised one step at a time up to levelCounter; one that is already
    // there is left alone.
    void MakeManagers(std::vector<BuildingIDLevelToRevealEntry> rows, int levelCounter = 1) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        for (int level = save->GetLevelCounter(); level < levelCounter; ++level) save->IncreaseLevelCounter();
        saves = &engine.Spawn<SaveController>("SaveController");
        // Keeps timed saves out of the run, so the tests can count save cycles exactly.
        saves->saveFrequency = 0.0f;
        GameData data;
        data.useRemoteConfigs = false;
        data.buildingIDLevelToRevealEntries = std::move(rows);
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
    }

    GameObject& MakeTown(std::vector<BuildingSetup> setups, std::vector<BuildingID> initial = {}) {
        // The setups and initial kinds are captured by copy, so the template does not depend on
        // this function's arguments.
        return Instantiate(Template("Town", [setups, initial](GameObject& root) {
            root.AddComponent<SaveStateController>();
            root.AddComponent<TownSaveController>();
            root.AddComponent<TownController>().initialBuildings = initial;
            for (const BuildingSetup& setup : setups) {
                GameObject& object = GameObject::Create("Building", root.transform());
                Building& building = object.AddComponent<Building>();
                building.buildingID = setup.id;
                building.buildingSubID = setup.subID;
                object.AddComponent<RecordingSaveController>();
                // Comes last, so a hidden building still has its IDs and save controller in place.
                object.SetActive(setup.active);
            }
        }));
    }

    // Gives null for a kind and sub ID the town does not have. Shown and Controller use the result
    // unchecked, so ask them only for buildings that were set up.
    Building* Find(BuildingID id, int subID = 0) const {
        return TownController::Instance->GetBuildingByBuildingID(id, subID);
    }
    bool Shown(BuildingID id, int subID = 0) const { return Find(id, subID)->gameObject().activeSelf(); }
    RecordingSaveController& Controller(BuildingID id, int subID = 0) const {
        return *Find(id, subID)->GetComponent<RecordingSaveController>();
    }

    TestEngine engine;
    // Declared after the engine, so the listeners are removed before the engine is destroyed.
    Events events;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
};

}  // namespace

TEST_F(TownTest, NewSaveShowsInitialKindsAndLevelOneRowsSilently) {
    // At level 1 the rows for Sifting (1) and Museum (0) are due, while Shredder (3) is not.
    // Upgrade has neither a row nor a place among the initial kinds, so it ends up hidden too.
    MakeManagers({{BuildingID::Sifting, 1}, {BuildingID::Shredder, 3}, {BuildingID::Museum, 0}});
    MakeTown({{BuildingID::Sale},
              {BuildingID::Sifting},
              {BuildingID::Shredder},
              {BuildingID::Museum},
              {BuildingID::Upgrade}},
             {BuildingID::Sale});
    engine.Step(3);
    EXPECT_TRUE(Shown(BuildingID::Shredder));  // nothing is hidden before the 0.1 s wait
    engine.StepSeconds(0.15);

    EXPECT_TRUE(Shown(BuildingID::Sale));
    EXPECT_TRUE(Shown(BuildingID::Sifting));
    EXPECT_TRUE(Shown(BuildingID::Museum));
    EXPECT_FALSE(Shown(BuildingID::Shredder));
    EXPECT_FALSE(Shown(BuildingID::Upgrade));
    EXPECT_TRUE(save->IsBuildingRevealed(BuildingID::Sifting));
    EXPECT_TRUE(save->IsBuildingRevealed(BuildingID::Museum));
    EXPECT_FALSE(save->IsBuildingRevealed(BuildingID::Sale));  // initial kinds are not recorded
    // Showing buildings at the start is silent: no reveal event and no save request, just one
    // refresh of the navmesh for the whole pass.
    EXPECT_TRUE(events.revealed.empty());
    EXPECT_EQ(events.saves, 0);
    EXPECT_EQ(events.refreshes, 1);
}

TEST_F(TownTest, LaterSaveCatchesUpMissedRowsForEverySubID) {
    // At level 5 the rows of levels 2 and 3 are due and the one of level 6 is not. Sifting is
    // already recorded as revealed, whereas Shredder is due but unrecorded, the missed row that
    // has to be caught up.
    MakeManagers({{BuildingID::Sifting, 2}, {BuildingID::Shredder, 3}, {BuildingID::Worker, 6}}, 5);
    save->AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
    MakeTown({{BuildingID::Sifting},
              {BuildingID::Sifting, 1},
              {BuildingID::Shredder},
              {BuildingID::Shredder, 2},
              {BuildingID::Worker},
              {BuildingID::Worker, 1}});
    engine.StepSeconds(0.2);

    // A reveal holds for the kind, not for one building, so the second Sifting building is shown
    // along with the first, just as both Worker buildings stay hidden.
    EXPECT_TRUE(Shown(BuildingID::Sifting, 1));
    EXPECT_TRUE(Shown(BuildingID::Shredder));
    EXPECT_TRUE(save->IsBuildingRevealed(BuildingID::Shredder));
    EXPECT_FALSE(Shown(BuildingID::Worker));
    EXPECT_FALSE(Shown(BuildingID::Worker, 1));
    EXPECT_TRUE(events.revealed.empty());
    EXPECT_EQ(events.saves, 0);
}

TEST_F(TownTest, LevelChangeRevealsTheFirstRowOfThatLevelAndLeavesTheSecondForTheNextStart) {
    // Both rows name level 2, so their order in the list decides which kind the level change
    // reveals.
    MakeManagers({{BuildingID::Sifting, 2}, {BuildingID::Shredder, 2}});
    MakeTown({{BuildingID::Sale}, {BuildingID::Sifting}, {BuildingID::Shredder}}, {BuildingID::Sale});
    engine.StepSeconds(0.2);
    ASSERT_FALSE(Shown(BuildingID::Sifting));

    save->IncreaseLevelCounter();
    // The raised counter reveals nothing by itself here; the completed transition starts the 0.1 s
    // wait after which the reveal follows.
    EventManager::Get<LevelTransitionCompleted>().Execute();
    engine.Step();
    EXPECT_TRUE(events.revealed.empty());  // 0.1 s later
    engine.StepSeconds(0.1);

    EXPECT_EQ(events.revealed, std::vector<BuildingID>{BuildingID::Sifting});
    EXPECT_TRUE(Shown(BuildingID::Sifting));
    EXPECT_TRUE(save->IsBuildingRevealed(BuildingID::Sifting));
    EXPECT_FALSE(Shown(BuildingID::Shredder));
    // Unlike the start, a reveal at a level change asks for a save. The two refreshes are one from
    // the start and one from this reveal.
    EXPECT_EQ(events.saves, 1);
    EXPECT_EQ(events.refreshes, 2);

    // The next start of the town shows the second row's kind, silently.
    Destroy(TownController::Instance->gameObject());
    // The destroyed town must be gone before the next is made, because a second town removes
    // itself while the first is in charge.
    engine.Step();
    MakeTown({{BuildingID::Sale}, {BuildingID::Sifting}, {BuildingID::Shredder}}, {BuildingID::Sale});
    engine.StepSeconds(0.2);
    EXPECT_TRUE(Shown(BuildingID::Shredder));
    EXPECT_TRUE(save->IsBuildingRevealed(BuildingID::Shredder));
    // Still the single event from the level change, although Shredder is now shown and recorded.
    EXPECT_EQ(events.revealed.size(), 1u);
}

TEST_F(TownTest, KindRevealedByATutorialIsNotRevealedAgainAtItsLevel) {
    MakeManagers({{BuildingID::Sifting, 2}});
    MakeTown({{BuildingID::Sifting}});
    engine.StepSeconds(0.2);
    Tutorial& step = engine.Spawn<Tutorial>("Step");
    // The reveal event is raised inside this call, so it can be checked without stepping the
    // engine.
    TownController::Instance->RevealBuilding(BuildingID::Sifting, &step);
    ASSERT_EQ(events.revealed.size(), 1u);

    save->IncreaseLevelCounter();
    EventManager::Get<LevelTransitionCompleted>().Execute();
    engine.StepSeconds(0.3);
    // By now the level 2 row is due, but the kind is already recorded as revealed. The tutorial
    // and the level change together make one reveal and one save.
    EXPECT_EQ(events.revealed.size(), 1u);
    EXPECT_EQ(events.saves, 1);
}

TEST_F(TownTest, RegistryKeepsOneBuildingPerKindAndSubID) {
    MakeManagers({});
    GameObject& town = MakeTown({{BuildingID::Sifting}, {BuildingID::Sale}, {BuildingID::Sifting, 1, false}});
    // No step is needed first: the registry is already filled when MakeTown returns.
    TownController& controller = *TownController::Instance;
    Building* first = controller.GetBuildingByBuildingID(BuildingID::Sifting, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controller.GetBuildingByBuildingID(BuildingID::Sifting, 1)->BuildingSubID(),
              1);  // inactive too
    EXPECT_EQ(controller.GetBuildingByBuildingID(BuildingID::Museum, 0), nullptr);

    Building& duplicate = GameObject::Create("Duplicate", town.transform()).AddComponent<Building>();
    duplicate.buildingID = BuildingID::Sifting;
    // The duplicate keeps the default sub ID 0, so its key is the same as the first Sifting
    // building's. It is left out, and the first one stays registered.
    controller.AddBuildingToAllBuildings(duplicate);
    Building& bought = GameObject::Create("Bought", town.transform()).AddComponent<Building>();
    bought.buildingID = BuildingID::Sifting;
    bought.SetBuildingSubID(2);
    // Sub ID 2 is a new key, so this building is added at the end: the list of the kind becomes 0,
    // 1, 2.
    controller.AddBuildingToAllBuildings(bought);

    EXPECT_EQ(controller.GetBuildingByBuildingID(BuildingID::Sifting, 0), first);
    const std::vector<Building*> sifting = controller.GetBuildingsByBuildingID(BuildingID::Sifting);
    ASSERT_EQ(sifting.size(), 3u);
    EXPECT_EQ(sifting[0], first);
    EXPECT_EQ(sifting[1]->BuildingSubID(), 1);
    EXPECT_EQ(sifting[2], &bought);

    // A second town removes itself and leaves the first in charge.
    MakeTown({{BuildingID::Museum}});
    // The extra town gets a frame to remove itself. Its Museum must not have found its way into
    // the first town's registry.
    engine.Step();
    EXPECT_EQ(TownController::Instance.Get(), &controller);
    EXPECT_EQ(controller.GetBuildingByBuildingID(BuildingID::Museum, 0), nullptr);
}

TEST_F(TownTest, SaveWritesRecordsInListOrderBeforeTheTownObjectsWithOneReport) {
    MakeManagers({});
    MakeTown({{BuildingID::Sifting}, {BuildingID::Sifting, 1}, {BuildingID::Sale}});
    engine.StepSeconds(0.2);
    Controller(BuildingID::Sifting).value = 1.0f;
    Controller(BuildingID::Sifting, 1).value = 2.0f;
    // Drops the calls and log lines of the start, so that only the two save cycles below are
    // compared.
    Calls().clear();
    engine.log().Clear();

    saves->Save();
    // The second cycle shows that records are replaced by kind and sub ID: two cycles over three
    // buildings make six calls but leave three records.
    saves->Save();

    EXPECT_EQ(Calls(), (std::vector<std::string>{"save Sifting/0", "save Sifting/1", "save Sale/0",
                                                 "save Sifting/0", "save Sifting/1", "save Sale/0"}));
    EXPECT_EQ(events.writes, 2);                          // one per cycle, however many buildings
    ASSERT_EQ(save->state.buildingSaveDatas.size(), 3u);  // replaced, not added again
    auto* second = dynamic_cast<SiftingBuildingSaveData*>(
        save->GetBuildingSaveDataByBuildingID(BuildingID::Sifting, 1).get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->passedSiftingDuration, 2.0f);
    const auto& lines = engine.log().entries();
    std::vector<std::string> order;
    // Keeps only the two kinds of line that matter; rfind at position 0 tests for the prefix. Each
    // cycle gives three building lines and then the town line, so eight in all with the town at
    // indexes 3 and 7.
    for (const auto& line : lines)
        if (line.text.rfind("Building Saved => ", 0) == 0 || line.text == "TOWN SAVED!")
            order.push_back(line.text);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[3], "TOWN SAVED!");
    EXPECT_EQ(order[7], "TOWN SAVED!");
}

TEST_F(TownTest, LoadPassRestoresActiveBuildingsByKindAndSubID) {
    MakeManagers({});
    // Sub ID 1 is stored before sub ID 0, the reverse of the order in the town. Matching by
    // position would swap 7 and 3, so the loaded values prove that the IDs are used.
    save->AddBuildingSaveData(
        std::make_shared<SiftingBuildingSaveData>(BuildingID::Sifting, 1, std::nullopt, std::nullopt, 7.0f));
    save->AddBuildingSaveData(
        std::make_shared<SiftingBuildingSaveData>(BuildingID::Sifting, 0, std::nullopt, std::nullopt, 3.0f));
    MakeTown({{BuildingID::Sifting}, {BuildingID::Sifting, 1}, {BuildingID::Shredder, 0, false}});
    RecordingSaveController& hidden = Controller(BuildingID::Shredder);
    EXPECT_TRUE(Controller(BuildingID::Sifting).WillBeLoaded());
    EXPECT_FALSE(hidden.WillBeLoaded());  // not active below the town: the pass will leave it out

    engine.Step(2);  // the town starts, then one frame for the town objects, one for the buildings
    EXPECT_TRUE(Calls().empty());
    engine.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"load Sifting/0", "load Sifting/1"}));
    EXPECT_EQ(Controller(BuildingID::Sifting).LoadedValue(), 3.0f);
    EXPECT_EQ(Controller(BuildingID::Sifting, 1).LoadedValue(), 7.0f);
    // The record has been read, but the load is not complete until the restore has run, so the
    // building still counts as waiting for it.
    EXPECT_TRUE(Controller(BuildingID::Sifting).WillBeLoaded());

    // A save in the three frames before the restore keeps the stored records.
    saves->Save();
    // Still just the two load calls: the cycle did not ask either building to save.
    EXPECT_EQ(Calls().size(), 2u);
    engine.Step(3);
    EXPECT_EQ(Controller(BuildingID::Sifting).loadCompleted, 1);
    EXPECT_TRUE(Controller(BuildingID::Sifting).IsLoadCompleted());
    EXPECT_FALSE(Controller(BuildingID::Sifting).WillBeLoaded());

    // Revealed later, the hidden building is saved from then on but never loaded.
    TownController::Instance->RevealBuilding(BuildingID::Shredder, nullptr);
    EXPECT_FALSE(hidden.WillBeLoaded());
    engine.Step(5);
    EXPECT_EQ(hidden.loadCompleted, 0);
    Calls().clear();
    saves->Save();
    // Shredder comes last in the town's list, so its save is the last call of the cycle.
    EXPECT_EQ(Calls().back(), "save Shredder/0");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "load Shredder/0"), 0);
}

TEST_F(TownTest, SaveBeforeTheTownLoadedKeepsTheStoredTownObjects) {
    MakeManagers({});
    std::vector<ObjectSaveData> stored(2);
    stored[0].objectSpawnID = "Dirt";
    stored[1].objectSpawnID = "Money";
    // Puts two objects into the save as an earlier session would have left them. The town has not
    // created them yet, so a save taken now from its live objects would lose them.
    save->SaveTownObjects(stored);
    MakeTown({{BuildingID::Sifting}});
    engine.Step();  // started, not loaded yet

    saves->Save();
    ASSERT_EQ(save->LoadTownObjects().size(), 2u);
    EXPECT_EQ(save->LoadTownObjects()[1].objectSpawnID, "Money");
    // The building part is held back as well: no record is written before the load.
    EXPECT_TRUE(save->state.buildingSaveDatas.empty());
}

TEST_F(TownTest, WithoutATownABuildingExpectsNoLoad) {
    // There are no managers and no town here, so WillBeLoaded has to give its answer without a
    // TownController instance.
    GameObject& object = GameObject::Create("Alone");
    object.AddComponent<Building>();
    RecordingSaveController& controller = object.AddComponent<RecordingSaveController>();
    EXPECT_FALSE(controller.WillBeLoaded());
    EXPECT_FALSE(controller.IsLoadCompleted());
}

TEST_F(TownTest, RevealOfAKindTheTownLacksIsRecordedAndLetsTheStepGo) {
    MakeManagers({});
    MakeTown({{BuildingID::Sale}});
    engine.StepSeconds(0.2);
    struct Ended {
        int count = 0;
        void On(Tutorial*) { ++count; }
    } ended;
    EventManager::Get<TutorialEnded>().AddListener(&ended, &Ended::On);
    Tutorial& step = engine.Spawn<Tutorial>("Step");

    TownController::Instance->RevealBuilding(BuildingID::Museum, &step);
    // Removed straight after the call, before the local listener goes out of scope. The step must
    // therefore be ended within RevealBuilding itself to be counted.
    EventManager::Get<TutorialEnded>().RemoveListener(&ended, &Ended::On);

    EXPECT_EQ(ended.count, 1);
    EXPECT_TRUE(save->IsBuildingRevealed(BuildingID::Museum));
    // With no building to show there is no reveal event, yet the kind is recorded and the tutorial
    // step still ends.
    EXPECT_TRUE(events.revealed.empty());
}
