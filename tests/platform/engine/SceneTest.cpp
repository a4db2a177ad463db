#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CallRecorder.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEngine.h"

using Lines = std::vector<std::string>;

namespace {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        CallLog::Clear();
        SceneManager::RegisterScene(0, "Boot",
                                    [] { GameObject::Create("boot").AddComponent<Recorder>("boot"); });
        SceneManager::RegisterScene(2, "Game",
                                    [] { GameObject::Create("game").AddComponent<Recorder>("game"); });
        SceneManager::sceneUnloaded().Add([](Scene& scene) { CallLog::Note("Unloaded:" + scene.name()); });
        SceneManager::sceneLoaded().Add([](Scene& scene) { CallLog::Note("Loaded:" + scene.name()); });
    }
    TestEngine engine;
};

}  // namespace

TEST_F(SceneTest, FirstLoadRaisesItsOwnNotificationAfterAwakeAndBeforeStart) {
    SceneManager::LoadScene(0);
    EXPECT_TRUE(CallLog::lines().empty());  // activation waits for the end of the frame
    engine.Step();
    EXPECT_EQ(CallLog::lines(), (Lines{"boot.Awake", "boot.OnEnable", "Loaded:Boot"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    engine.Step();
    EXPECT_EQ(CallLog::lines()[3], "boot.Start(0)");
}

TEST_F(SceneTest, LoadUnloadsTheOldSceneFirstAndKeepsPersistentObjects) {
    SceneManager::LoadScene(0);
    engine.Step();
    Recorder& manager = MakeRecorder("manager");
    GameObject& managerChild = GameObject::Create("managerChild", manager.transform());
    DontDestroyOnLoad(manager.gameObject());
    DontDestroyOnLoad(managerChild);  // not a root: refused, the root already carries it
    Ref<GameObject> persistent(manager.gameObject());
    Ref<GameObject> child(managerChild);
    Ref<GameObject> boot(SceneManager::GetActiveScene().GetRootGameObjects().front());
    CallLog::Clear();

    SceneManager::LoadScene(2);
    engine.Step();
    EXPECT_TRUE(persistent);
    EXPECT_TRUE(child);
    EXPECT_FALSE(boot);
    EXPECT_EQ(persistent->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(engine.log().CountContaining("DontDestroyOnLoad only works for root objects: 'managerChild'"),
              1);
    const Lines hooks = CallLog::Starting("boot.OnD");
    EXPECT_EQ(hooks, (Lines{"boot.OnDisable", "boot.OnDestroy"}));
    EXPECT_EQ(CallLog::lines().back(), "Loaded:Game");
    EXPECT_EQ(CallLog::Starting("Unloaded"), (Lines{"Unloaded:Boot"}));
    EXPECT_EQ(CallLog::Starting("manager.OnD").size(), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1u);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene(0);
    engine.Step();
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(2);
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.Step();
        progress.push_back(load->progress());
    }
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");

    load->allowSceneActivation = true;
    engine.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneTest, RemovedCallbackIsNotCalledAgain) {
    int calls = 0;
    const auto handle = SceneManager::sceneLoaded().Add([&](Scene&) { ++calls; });
    SceneManager::LoadScene(0);
    engine.Step();
    SceneManager::sceneLoaded().Remove(handle);
    SceneManager::LoadScene(2);
    engine.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, UnknownBuildIndexIsLoggedAndIgnored) {
    SceneManager::LoadScene(7);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    engine.Step();
    EXPECT_EQ(engine.log().CountContaining("no scene has that build index"), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}
