/*
 * Runs a level manager inside a test engine, with its progress stored through the save manager,
 * and checks which levels it gathers, which one it opens, what it saves and how it reads and
 * writes the text form of its order. The fixture spawns the save manager first; MakeManager then
 * builds the levels and a manager that wakes with its settings in place. Tests start a run with
 * CheckLevelChangesAndChangeLevel before they finish levels with ChangeToNextLevel. The last test
 * works without a save manager to show what the store does then.
 */
#include "game/flow/LevelManagerBase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/flow/SaveLevelOrderStore.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEngine.h"

namespace {

// The game's kind of manager: its progress lives in the save.
class SavedLevelManager : public LevelManagerBase {
protected:
    ILevelOrderStore& LevelOrderStore() override { return store; }

private:
    SaveLevelOrderStore store;
};

class LevelManagerScene : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so it can spawn here. The save has to
    // outlive a scene load because one test below replaces the active scene.
    LevelManagerScene() { DontDestroyOnLoad(engine.Spawn<SaveManager>("Save").gameObject()); }

    // A manager over levels 10, 20 and 30 placed under a container, 20 left inactive.
    SavedLevelManager& MakeManager(std::vector<LevelOrderIndex> order = {{10, "Beach"},
                                                                         {20, {}},
                                                                         {30, "Cave"}},
                                   bool useWithScenes = false) {
        GameObject& container = GameObject::Create("Levels");
        for (int id : {10, 20, 30}) {
            GameObject& level = GameObject::Create("Level" + std::to_string(id), container.transform());
            level.AddComponent<Level>().levelID = id;
            // An inactive level shows that gathering does not depend on the active flag, and that
            // opening level 20 really switches it on.
            if (id == 20) level.SetActive(false);
        }
        // Built inactive, so the settings are in place when it wakes.
        GameObject& object = GameObject::Create("LevelManager");
        object.SetActive(false);
        SavedLevelManager& manager = object.AddComponent<SavedLevelManager>();
        manager.levelOrder = std::move(order);
        manager.levelsContainer = &container.transform();
        manager.useWithScenes = useWithScenes;
        object.SetActive(true);
        return manager;
    }

    // An id without a gathered level also gives false, so a false result alone does not prove that
    // the level exists and is closed.
    static bool IsActive(const LevelManagerBase& manager, int levelID) {
        for (const Ref<Level>& level : manager.Levels())
            if (level->LevelID() == levelID) return level->gameObject().activeSelf();
        return false;
    }

    TestEngine engine;
};

TEST_F(LevelManagerScene, GathersItsLevelsAndOpensOnlyTheCurrentOne) {
    SavedLevelManager& manager = MakeManager();
    EXPECT_EQ(manager.Levels().size(), 3u);  // the inactive one too
    // The text is ready once the manager has woken. Level 20 has no name, so its entry is the bare
    // id without an underscore.
    EXPECT_EQ(manager.LevelOrderText(), "10_Beach,20,30_Cave");

    manager.CheckLevelChangesAndChangeLevel(false);
    EXPECT_EQ(manager.CurrentLevelID(), 10);
    EXPECT_TRUE(IsActive(manager, 30));  // not asked to open: nothing switched

    // Level 10 is finished and 20 follows it in the order. Opening 20 also closes 30, which was
    // active from the start.
    manager.ChangeToNextLevel(true);
    EXPECT_EQ(manager.CurrentLevelID(), 20);
    EXPECT_FALSE(IsActive(manager, 10));
    EXPECT_TRUE(IsActive(manager, 20));
    EXPECT_FALSE(IsActive(manager, 30));
}

TEST_F(LevelManagerScene, KeepsItsProgressInTheSave) {
    SavedLevelManager& manager = MakeManager();
    manager.CheckLevelChangesAndChangeLevel(false);
    manager.ChangeToNextLevel(false);
    // This refers to the live state, so the checks after the second manager below read the new
    // values through it.
    const SaveState& state = SaveManager::Instance->state;
    EXPECT_FALSE(state.isFirstPlay);
    EXPECT_EQ(state.lastLevelID, 20);
    EXPECT_EQ(state.previousLevelID, 10);
    EXPECT_EQ(state.levelCounter, 2);
    EXPECT_EQ(state.completedLevels, (std::vector<int>{10}));
    EXPECT_EQ(state.levelOrder, manager.levelOrder);

    // The next run of the game, with a level inserted before the current one.
    SavedLevelManager& next = MakeManager({{10, {}}, {30, {}}, {20, {}}});
    // Level 20 is resumed although it moved from the second to the third place. Of the two levels
    // now in front of it, 10 is completed and only 30 is still to be played, so only 30 is queued.
    next.CheckLevelChangesAndChangeLevel(false);
    EXPECT_EQ(next.CurrentLevelID(), 20);
    EXPECT_EQ(state.newOrOrderChangedLevels, (std::vector<int>{30}));
}

TEST_F(LevelManagerScene, TheTextFormReplacesTheOrderWithKnownLevelsOnly) {
    SavedLevelManager& manager = MakeManager();
    // Setting the text does not touch the order; the next call reads it. 99 is a number but no
    // gathered level has it, x is no number and causes the one log entry, and 30 and 10 stay in
    // the order of the text.
    manager.UpdateLevelOrderText("30_Cave,99,x_Bad,10");
    manager.UpdateLevelOrderFromLevelOrderText();
    EXPECT_EQ(manager.levelOrder, (std::vector<LevelOrderIndex>{{30, "Cave"}, {10, {}}}));
    EXPECT_EQ(engine.log().CountContaining("does not start with a level id"), 1);

    manager.UpdateLevelOrderText("98,99");  // nothing usable: the order stays
    manager.UpdateLevelOrderFromLevelOrderText();
    EXPECT_EQ(manager.levelOrder.size(), 2u);
    EXPECT_TRUE(engine.log().Contains("names no usable level; the order is kept"));

    manager.SetLevels({});  // without gathered levels every id counts
    // The text is still "98,99" from the step before, and this time both ids are accepted.
    manager.UpdateLevelOrderFromLevelOrderText();
    EXPECT_EQ(manager.levelOrder, (std::vector<LevelOrderIndex>{{98, {}}, {99, {}}}));
    EXPECT_EQ(manager.CreateLevelOrderText(), "98,99");
}

TEST_F(LevelManagerScene, WithScenesLoadsTheLevelsSceneWhenTheBuildHasOne) {
    int loaded = 0;
    SceneManager::RegisterScene(0, "Boot", [] {});
    // The level id serves as the build index: level 1 finds this scene, while level 7 has none.
    SceneManager::RegisterScene(1, "LevelOne", [&] { ++loaded; });
    SavedLevelManager& manager = MakeManager({{1, {}}, {7, {}}}, true);
    // The gathered levels are 10, 20 and 30, none of which the order names.
    manager.SetLevels({});

    manager.CheckLevelChangesAndChangeLevel(true);
    engine.Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "LevelOne");
    // The reference is used again below, so the test must stop here if the load destroyed the
    // manager.
    ASSERT_TRUE(Ref<SavedLevelManager>(manager));  // kept across the load
    manager.ChangeToNextLevel(true);
    EXPECT_TRUE(engine.log().Contains("Current Level Is Not In The Build Settings! LevelID => 7"));
}

TEST_F(LevelManagerScene, ExportsTheTextFormUnderTheNextFreeNumber) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("digsite-level-order-export-" + std::to_string(::getpid()));
    // A file left by an earlier run with the same process id would shift the numbers expected
    // below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder.string());
    SavedLevelManager& manager = MakeManager();

    EXPECT_EQ(manager.ExportLevelOrderAsTextFile().filename(), "LevelOrderText1.txt");
    // Number 1 is taken by the first export, so the second goes to 2 and leaves the first file in
    // place.
    const std::filesystem::path second = manager.ExportLevelOrderAsTextFile();
    EXPECT_EQ(second.filename(), "LevelOrderText2.txt");
    std::ifstream in(second);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "10_Beach,20,30_Cave");

    manager.levelOrder.clear();
    EXPECT_TRUE(manager.ExportLevelOrderAsTextFile().empty());
    EXPECT_TRUE(engine.log().Contains("there is no level order to export"));
    std::filesystem::remove_all(folder);
}

// This stays off the fixture because the fixture's constructor spawns a save manager.
TEST(SaveLevelOrderStore, WithoutASaveManagerKeepsNothingAndSaysSo) {
    TestEngine engine;
    SaveLevelOrderStore store;
    // The write is dropped, so the reads below give the fallback values 0 and false, not 20.
    store.SetLastLevelID(20);
    EXPECT_EQ(store.GetLastLevelID(), 0);
    EXPECT_FALSE(store.IsFirstPlay());
    EXPECT_TRUE(engine.log().Contains("SaveLevelOrderStore: no SaveManager"));
}

}  // namespace
