/*
 * Plays dig levels against a key-value store that survives simulated restarts, and checks what a
 * level saves, restores or starts afresh. A templated level and its save scope are created in a
 * GameRun, started by an engine step, changed, and written by the controller's save cycle; a
 * restart then builds a new run on the same store. The order matters throughout: a level reads its
 * record when it starts, not when it is created, and destroyed objects leave at the end of a
 * frame. Other tests cover counter limits, the number of registered savers, and the gathering of
 * dig areas and skipped treasures.
 */
#include "game/flow/DigForTreasureLevel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/flow/LevelIDSaveDataEntry.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/ground/DigArea.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "support/SaveProbe.h"
#include "support/TestEngine.h"

namespace {

// The spawn ID equals the "gem" key in the level's spawn table, which is how a gem made during
// play can be made again on load. It has no authored guid and is not marked as pre-placed, unlike
// the rock and the crate.
Template GemTemplate() {
    return Template{"Gem", [](GameObject& root) {
                        root.AddComponent<SavableObject>().objectSaveData.objectSpawnID = "gem";
                        root.AddComponent<SaveProbe>();
                    }};
}

// A dig site as content authors it: a static rock and a crate that play may remove (both pre-placed with
// fixed guids), two dig areas (one behind an inactive object), three treasures and a spawn table for gems.
Template LevelTemplate(int levelID) {
    // The level ID is captured by value because the lambda runs later, when the template is
    // instantiated and this function's argument is gone.
    return Template{"Level" + std::to_string(levelID), [levelID](GameObject& root) {
                        auto& scope = root.AddComponent<SaveStateController>();
                        scope.objectSpawnInfos = {{"gem", Pools::Types::BlueGem, GemTemplate()}};
                        // The guids are the same for all level IDs, so records of one level would
                        // also fit the rock and crate of another. Keeping levels apart therefore
                        // rests on the stored level ID.
                        auto prePlaced = [&](const char* name, const char* guid, bool isStatic) {
                            GameObject& object = GameObject::Create(name, root.transform());
                            auto& savable = object.AddComponent<SavableObject>();
                            savable.objectSaveData.guid = guid;
                            savable.objectSaveData.isPreplaced = true;
                            savable.objectSaveData.isStatic = isStatic;
                            object.AddComponent<SaveProbe>();
                            scope.prePlacedSavableObjects.emplace_back(savable);
                        };
                        prePlaced("Rock", "0a1b2c3d-0000-4000-8000-00000000000a", true);
                        prePlaced("Crate", "0a1b2c3d-0000-4000-8000-00000000000b", false);

                        GameObject::Create("Ground3", root.transform()).AddComponent<DigArea>().areaId = 3;
                        GameObject& hidden = GameObject::Create("BehindGate", root.transform());
                        GameObject::Create("Ground4", hidden.transform()).AddComponent<DigArea>().areaId = 4;
                        hidden.SetActive(false);

                        const std::pair<const char*, TreasureID> treasures[] = {
                            {"YellowAmphora", TreasureID::YellowAmphora},
                            {"PlagueMask", TreasureID::PlagueMask},
                            {"DragonSkull", TreasureID::DragonSkull}};
                        for (const auto& [name, id] : treasures)
                            GameObject::Create(name, root.transform()).AddComponent<Treasure>().treasureID =
                                id;

                        // Added last, so the scope, the dig areas and the treasures are already
                        // below the root when the level component joins them.
                        root.AddComponent<DigForTreasureLevel>().levelID = levelID;
                    }};
}

// One run of the game over a store that outlives it, as the device's storage outlives the process.
struct GameRun {
    // Members are initialised in this order, and the constructor depends on it: the engine has to
    // exist before anything is spawned, and the store has to be current before the save manager
    // is.
    TestEngine engine;
    // The value itself carries nothing; its initialiser uses the comma operator to call SetCurrent
    // at the right point between the engine and the manager.
    bool storeInUse;
    SaveManager& manager;
    SaveController& controller;
    int reports = 0;
    // Declared last, so it is disconnected first when the run ends and no report can reach a
    // half-destroyed run.
    ScopedConnection reportCounter = EventManager::Get<SaveDataWrite>().Connect(this, &GameRun::OnWrite);

    explicit GameRun(KeyValueStore& store)
        : storeInUse((KeyValueStore::SetCurrent(&store), true)),
          manager(engine.Spawn<SaveManager>("SaveManager")),
          controller(engine.Spawn<SaveController>("SaveController")) {}

    // Creates the level without stepping the engine, so it has not loaded yet. Callers step once
    // to start it, or deliberately act before that.
    DigForTreasureLevel& CreateLevel(int levelID) {
        return *Instantiate(LevelTemplate(levelID)).GetComponent<DigForTreasureLevel>();
    }
    void OnWrite() { ++reports; }
};

class DigForTreasureLevelTest : public ::testing::Test {
protected:
    // Declared before the run, so it is destroyed after it; the run holds the store only by
    // reference.
    std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
    std::optional<GameRun> run{std::in_place, *store};

    // Ends the old run completely, then starts another on the same store. Levels, objects and
    // references obtained from the earlier run are invalid afterwards and have to be fetched
    // again.
    void Restart() {
        run.reset();
        run.emplace(*store);
    }

    // Looks at direct children only and returns null if none has the name; Ground4, one layer
    // deeper, would not be found.
    static GameObject* Child(const DigForTreasureLevel& level, const char* name) {
        const Transform& root = level.transform();
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (root.GetChild(i).gameObject().name == name) return &root.GetChild(i).gameObject();
        return nullptr;
    }
    // Keeps the scope's own order, so comparisons with this list check the order of the objects as
    // well as their presence.
    static std::vector<std::string> CurrentNames(const DigForTreasureLevel& level) {
        std::vector<std::string> names;
        for (const Ref<SavableObject>& object : level.SaveStateController()->CurrentSavableObjects())
            names.push_back(object->name());
        return names;
    }

    // Level 20 played for a while, then saved by a save cycle.
    void PlayAndSaveLevel20() {
        DigForTreasureLevel& level = run->CreateLevel(20);
        // Starts the level before anything is changed, since a cycle that runs before the start
        // keeps the stored record instead of taking the level's values.
        run->engine.Step();
        for (int i = 0; i < 3; ++i) level.IncreaseCollectedDirtAmount();
        level.IncreaseCollectedMoneyAmount(250);
        level.MoneyPileCollected();
        level.SetDigPowerUpOffered(3);
        level.WorkerOffered(3);
        level.SetUsedDynamiteID(7);

        // Nothing registers an object spawned during play here, so the test adds the gem to the
        // scope itself. The values 9 for the gem and 5 for the rock differ so that mixed-up
        // records would show.
        GameObject& gem = Instantiate(GemTemplate(), Vector3{2.0f, 0.5f, -1.0f}, Math::identity);
        gem.GetComponent<SaveProbe>()->value = 9;
        level.SaveStateController()->AddSavableObject(*gem.GetComponent<SavableObject>());
        Child(level, "Rock")->GetComponent<SaveProbe>()->value = 5;
        GameObject* crate = Child(level, "Crate");
        // Taken out of the scope before it is destroyed; the step afterwards lets the destruction
        // take effect ahead of the save.
        level.SaveStateController()->RemoveSavableObject(*crate->GetComponent<SavableObject>());
        Destroy(crate);
        run->engine.Step();

        run->controller.Save();
    }
};

TEST_F(DigForTreasureLevelTest, RestartRestoresTheSameLevelsObjectsCountersAndFlags) {
    PlayAndSaveLevel20();
    EXPECT_EQ(run->reports, 1) << "one write per save cycle";
    EXPECT_EQ(run->engine.log().Count("LEVEL SAVED!"), 1);
    // The count belongs to the store, not to the run, so it can be compared across the restart.
    const int writesBefore = store->writes();

    Restart();
    EXPECT_EQ(store->writes(), writesBefore) << "a restart alone writes nothing";
    DigForTreasureLevel& level = run->CreateLevel(20);
    EXPECT_FALSE(level.IsLoaded()) << "the level restores itself when it starts";
    run->engine.Step();
    ASSERT_TRUE(level.IsLoaded());

    EXPECT_EQ(level.CollectedDirtAmountInLevel(), 3);
    EXPECT_EQ(level.CollectedMoneyAmountInLevel(), 250);
    EXPECT_TRUE(level.IsMoneyPileCollected());
    // Offers are remembered per area: 3 was offered before the save and is refused now, while 4 is
    // still open.
    EXPECT_FALSE(level.CanShowDigPowerUpOffer(3));
    EXPECT_TRUE(level.CanShowDigPowerUpOffer(4));
    EXPECT_EQ(level.WorkerOfferedAreas(), std::vector<int>{3});
    EXPECT_TRUE(level.IsDynamiteUsed(7));
    EXPECT_FALSE(level.IsDynamiteUsed(8));

    // The template has just created the crate again, but the scope no longer lists it after
    // loading. The pre-placed rock comes first, then the respawned gem.
    EXPECT_EQ(CurrentNames(level), (std::vector<std::string>{"Rock", "Gem"}));
    // A further step, after which the recreated crate object itself has to be gone and not merely
    // unlisted.
    run->engine.Step();
    EXPECT_EQ(Child(level, "Crate"), nullptr) << "the crate had been removed before the save";
    EXPECT_EQ(Child(level, "Rock")->GetComponent<SaveProbe>()->loadedValue, 5);
    GameObject* gem = Child(level, "Gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetComponent<SaveProbe>()->loadedValue, 9);
    EXPECT_NEAR(glm::distance(gem->transform().position(), Vector3{2.0f, 0.5f, -1.0f}), 0.0f, 1e-5f);
    // The level is the one registered saver in this run; loading must not register it twice.
    EXPECT_EQ(run->controller.SaveRequestNumber(), 1);
}

TEST_F(DigForTreasureLevelTest, AnotherLevelStartsFreshAndTheEarlierOneComesBackFreshAfterIt) {
    PlayAndSaveLevel20();

    Restart();
    DigForTreasureLevel& level30 = run->CreateLevel(30);
    run->engine.Step(2);
    EXPECT_EQ(level30.CollectedDirtAmountInLevel(), 0);
    EXPECT_EQ(level30.CollectedMoneyAmountInLevel(), 0);
    EXPECT_FALSE(level30.IsMoneyPileCollected());
    EXPECT_TRUE(level30.CanShowDigPowerUpOffer(3));
    EXPECT_TRUE(level30.WorkerOfferedAreas().empty());
    EXPECT_FALSE(level30.IsDynamiteUsed(7));
    EXPECT_EQ(CurrentNames(level30), (std::vector<std::string>{"Rock", "Crate"})) << "authored content";
    EXPECT_EQ(Child(level30, "Gem"), nullptr);
    // An empty optional means the probe was never given data, which differs from having loaded a
    // zero. It shows that level 20's rock record was not applied despite the equal guid.
    EXPECT_FALSE(Child(level30, "Rock")->GetComponent<SaveProbe>()->loadedValue.has_value());

    run->controller.Save();
    // Refers to the entry inside the manager, so it must not be read after the restart below.
    const LevelIDSaveDataEntry& stored = run->manager.GetLevelSaveData();
    EXPECT_EQ(stored.levelID, 30);
    EXPECT_EQ(stored.collectedDirtAmount, 0);
    EXPECT_EQ(stored.levelSavableObjects.size(), 2u);

    // Only one level is kept: level 20 is fresh again once level 30 was saved.
    Restart();
    DigForTreasureLevel& level20 = run->CreateLevel(20);
    run->engine.Step(2);
    EXPECT_EQ(level20.CollectedDirtAmountInLevel(), 0);
    EXPECT_FALSE(level20.IsMoneyPileCollected());
    EXPECT_EQ(CurrentNames(level20), (std::vector<std::string>{"Rock", "Crate"}));
}

TEST_F(DigForTreasureLevelTest, ReplacingTheLevelKeepsTheSaverCountAndTheCycleStoresTheNewLevel) {
    // A Ref rather than a plain pointer, because the level it follows is destroyed and replaced in
    // the loop.
    Ref<DigForTreasureLevel> level = &run->CreateLevel(1);
    run->engine.Step();
    ASSERT_EQ(run->controller.SaveRequestNumber(), 1);

    // Ten changes, levels 2 to 11. The old level is still present when the new one is created, so
    // the count is read after the step; a level that failed to sign off would already give 2 at
    // the first change.
    for (int id = 2; id <= 11; ++id) {
        // As a level change does it: the old level goes at the end of the frame the new one is made in.
        Destroy(level->gameObject());
        level = &run->CreateLevel(id);
        run->engine.Step();
        EXPECT_EQ(run->controller.SaveRequestNumber(), 1) << "after the change to level " << id;
    }

    const int writesBefore = store->writes();
    run->controller.Save();
    EXPECT_EQ(run->reports, 1);
    // One cycle makes one store write, however many levels were created before it.
    EXPECT_EQ(store->writes(), writesBefore + 1);
    EXPECT_EQ(run->manager.GetLevelSaveData().levelID, 11);

    Destroy(level->gameObject());
    run->engine.Step();
    EXPECT_EQ(run->controller.SaveRequestNumber(), 0);
}

TEST_F(DigForTreasureLevelTest, SaveBeforeTheLevelStartedKeepsTheStoredLevel) {
    PlayAndSaveLevel20();
    Restart();
    // A copy on purpose: a reference would follow the cycle's changes and the comparison below
    // would then always hold.
    const LevelIDSaveDataEntry before = run->manager.GetLevelSaveData();
    ASSERT_EQ(before.levelID, 20);

    // A focus loss in the very frame the level is made: its scope has not read the records yet.
    DigForTreasureLevel& level = run->CreateLevel(20);
    // No step lies between creating the level and this call. Saving the level's still empty state
    // would replace the 3 dirt, the gem and the flags with nothing.
    run->controller.Save();
    EXPECT_EQ(run->reports, 1) << "the level still answers the cycle";
    EXPECT_EQ(run->manager.GetLevelSaveData(), before);

    run->engine.Step();
    EXPECT_EQ(level.CollectedDirtAmountInLevel(), 3);
    EXPECT_EQ(CurrentNames(level), (std::vector<std::string>{"Rock", "Gem"}));
}

TEST_F(DigForTreasureLevelTest, StoredEntryWithoutIdListsGivesEmptyListsThatAreSavedPresent) {
    // The optional ID lists stay unset, as in a record that has none, while both counters have
    // values.
    LevelIDSaveDataEntry entry;
    entry.levelID = 20;
    entry.collectedDirtAmount = 4;
    entry.collectedMoneyAmount = 60;
    // Assigned through the returned reference, so the level finds this entry when it starts; it
    // has to be in place before the step.
    run->manager.GetLevelSaveData() = entry;

    DigForTreasureLevel& level = run->CreateLevel(20);
    run->engine.Step();
    EXPECT_EQ(level.CollectedDirtAmountInLevel(), 4);
    EXPECT_EQ(level.CollectedMoneyAmountInLevel(), 60);
    EXPECT_TRUE(level.CanShowDigPowerUpOffer(3));
    EXPECT_TRUE(level.WorkerOfferedAreas().empty());
    EXPECT_FALSE(level.IsDynamiteUsed(0));
    EXPECT_EQ(CurrentNames(level), (std::vector<std::string>{"Rock", "Crate"}));

    level.SetUsedDynamiteID(2);
    run->controller.Save();
    const LevelIDSaveDataEntry& stored = run->manager.GetLevelSaveData();
    EXPECT_EQ(stored.collectedDirtAmount, 4);
    EXPECT_EQ(stored.usedDynamiteIds, std::optional<std::vector<int>>(std::vector<int>{2}));
    // An optional holding an empty vector is not equal to an unset one, so this requires the list
    // to be present even though nothing was offered.
    EXPECT_EQ(stored.digPowerUpOfferedAreaIds, std::optional<std::vector<int>>(std::vector<int>{}));
    EXPECT_EQ(stored.workerOfferedAreas, std::optional<std::vector<int>>(std::vector<int>{}));
}

TEST_F(DigForTreasureLevelTest, CountersAndFlags) {
    DigForTreasureLevel& level = run->CreateLevel(5);
    run->engine.Step();

    level.IncreaseCollectedMoneyAmount(INT_MAX);
    // INT_MAX plus 10 does not fit an int, and signed overflow is undefined, so the sum has to be
    // capped before it is formed.
    level.IncreaseCollectedMoneyAmount(10);
    EXPECT_EQ(level.CollectedMoneyAmountInLevel(), INT_MAX) << "saturates instead of wrapping";

    level.SetUsedDynamiteID(1);
    // Using the same dynamite twice has to leave a single entry, {1} and not {1, 1}.
    level.SetUsedDynamiteID(1);
    level.SetDigPowerUpOffered(3);
    level.WorkerOffered(4);
    run->controller.Save();
    const LevelIDSaveDataEntry& stored = run->manager.GetLevelSaveData();
    EXPECT_EQ(stored.usedDynamiteIds, std::optional<std::vector<int>>(std::vector<int>{1}));
    EXPECT_EQ(stored.digPowerUpOfferedAreaIds, std::optional<std::vector<int>>(std::vector<int>{3}));
    EXPECT_EQ(stored.workerOfferedAreas, std::optional<std::vector<int>>(std::vector<int>{4}));
    EXPECT_EQ(stored.collectedMoneyAmount, INT_MAX);
}

TEST_F(DigForTreasureLevelTest, GathersEveryDigAreaBelowItInactiveOnesIncluded) {
    DigForTreasureLevel& level = run->CreateLevel(5);
    std::vector<int> ids;
    // Read without any engine step, so the areas must be known as soon as the level is created.
    // Area 4 lies under the inactive BehindGate object.
    for (const Ref<DigArea>& area : level.DigAreas()) ids.push_back(area->AreaId());
    EXPECT_EQ(ids, (std::vector<int>{3, 4}));
}

TEST_F(DigForTreasureLevelTest, SkippedTreasuresAreThoseStillInTheLevelEachOnce) {
    run->manager.AddTreasureIDToSkippedTreasures(TreasureID::Crown);  // left behind in an earlier level
    DigForTreasureLevel& level = run->CreateLevel(5);
    run->engine.Step();

    // The plague mask goes to the museum and leaves the level.
    run->manager.AddTreasureIDToCollectedTreasures(TreasureID::PlagueMask);
    Destroy(Child(level, "PlagueMask"));
    run->engine.Step();

    level.SaveSkippedTreasures();
    // The second call must add nothing. The list keeps its older entry first: Crown, then the two
    // treasures left in the level in child order, without the plague mask.
    level.SaveSkippedTreasures();
    EXPECT_EQ(
        run->manager.GetAllSkippedTreasureIDs(),
        (std::vector<TreasureID>{TreasureID::Crown, TreasureID::YellowAmphora, TreasureID::DragonSkull}));
}

TEST_F(DigForTreasureLevelTest, TreasureSentInTheFrameOfTheLevelChangeIsNotSkipped) {
    DigForTreasureLevel& level = run->CreateLevel(5);
    run->engine.Step();
    // Destroyed this frame: still readable until the frame ends, but no longer in the level.
    Destroy(Child(level, "DragonSkull"));
    // No step follows the destruction, and the skull was never marked as collected, so its pending
    // destruction alone has to keep it off the list.
    level.SaveSkippedTreasures();
    EXPECT_EQ(run->manager.GetAllSkippedTreasureIDs(),
              (std::vector<TreasureID>{TreasureID::YellowAmphora, TreasureID::PlagueMask}));
}

}  // namespace
