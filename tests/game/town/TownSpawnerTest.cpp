/*
 * Checks that TownSpawner builds nothing while there is no GameDataManager, and then builds
 * exactly one of its two town templates, chosen by the worker flag in the game data. Each flag
 * value runs in an engine of its own. The outcome is read from the names of the scene's root
 * objects, so the templates themselves can be empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/town/TownSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "support/TestEngine.h"

namespace {

// Counts all matching roots instead of stopping at the first, so a town built twice shows up as 2.
int CountRoots(const std::string& name) {
    int count = 0;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->name == name) ++count;
    return count;
}

}  // namespace

TEST(TownSpawner, BuildsTheTownTheWorkerSettingAsksForOnceTheRemoteValuesAreIn) {
    for (const bool workerActive : {false, true}) {
        SCOPED_TRACE(workerActive);
        TestEngine engine;
        TownSpawner& spawner = engine.Spawn<TownSpawner>("TownSpawner");
        spawner.townWithoutWorker = Template("TownWithoutWorker", [](GameObject&) {});
        spawner.townWithWorker = Template("TownWithWorker", [](GameObject&) {});
        engine.Step(3);
        EXPECT_EQ(CountRoots("TownWithWorker") + CountRoots("TownWithoutWorker"), 0);  // no tuning yet
        GameData data;
        data.useRemoteConfigs = false;
        data.workerActive = workerActive;
        GameObject& manager = GameObject::Create("GameDataManager");
        manager.AddComponent<GameDataManager>(data);
        engine.Step(5);

        EXPECT_EQ(CountRoots("TownWithWorker"), workerActive ? 1 : 0);
        EXPECT_EQ(CountRoots("TownWithoutWorker"), workerActive ? 0 : 1);
    }
}
