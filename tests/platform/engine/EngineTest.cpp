/*
 * Checks what one engine leaves behind when it goes, and how a frame treats posted work and hooks.
 * A test builds a TestEngine on the stack, drives frames with Step and, where teardown matters,
 * lets an inner block end so that the engine is destroyed before the checks. Much of the state is
 * reached through static calls, so it must not leak into the next engine. CallLog is static as
 * well, so tests that read it clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/CallRecorder.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "support/TestEngine.h"

using Lines = std::vector<std::string>;

namespace {

// The static count spans engines while uses belongs to one instance, so together they tell a
// destroyed and rebuilt service from a reused one.
struct CountingService {
    static inline int alive = 0;
    CountingService() { ++alive; }
    ~CountingService() { --alive; }
    int uses = 0;
};

}  // namespace

TEST(Engine, TeardownDestroysEveryObjectPersistentOnesLast) {
    CallLog::Clear();
    // Declared outside the block to outlive the engine: the reference must then read as empty, not
    // as a stale object.
    Ref<Recorder> survivor;
    {
        TestEngine engine;
        Recorder& manager = MakeRecorder("manager");
        DontDestroyOnLoad(manager.gameObject());
        MakeRecorder("scene");
        GameObject& sleeping = GameObject::Create("sleeping");
        sleeping.SetActive(false);
        // Added to an inactive object, this recorder never wakes, so teardown gives it no
        // OnDisable or OnDestroy line.
        sleeping.AddComponent<Recorder>("sleeping");
        survivor = manager;
        engine.Step();
        CallLog::Clear();
    }
    EXPECT_FALSE(survivor);
    // The manager was created first but goes last, because DontDestroyOnLoad took it out of the
    // scene's objects.
    EXPECT_EQ(CallLog::lines(),
              (Lines{"scene.OnDisable", "scene.OnDestroy", "manager.OnDisable", "manager.OnDestroy"}));
}

TEST(Engine, NextEngineStartsClean) {
    {
        TestEngine engine;
        SceneManager::RegisterScene(0, "Old", [] {});
        TemplateRegistry::Register(Template("Old", nullptr));
        SceneManager::sceneLoaded().Add([](Scene&) {});
        engine.engine().AddHook(FrameHook::Input, [] {});
        Application::SetTargetFrameRate(60);
        Application::SetFocus(false);
        MainThreadDispatcher::Post([] {});
        engine.engine().Service<CountingService>().uses = 5;
        engine.Step();
    }
    // Counted before the second engine exists, so it speaks for the first one alone.
    EXPECT_EQ(CountingService::alive, 0);
    TestEngine engine;
    EXPECT_FALSE(SceneManager::IsRegistered(0));
    EXPECT_FALSE(TemplateRegistry::Contains("Old"));
    EXPECT_EQ(SceneManager::sceneLoaded().size(), 0u);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    // Must come before the next line, since Service creates the instance that FindService only
    // looks for.
    EXPECT_EQ(engine.engine().FindService<CountingService>(), nullptr);
    EXPECT_EQ(engine.engine().Service<CountingService>().uses, 0);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u);
}

TEST(Engine, WorkPostedFromOtherThreadsRunsAtTheStartOfTheFrame) {
    TestEngine engine;
    CallLog::Clear();
    Recorder& recorder = MakeRecorder("r");
    engine.Step();
    CallLog::Clear();
    recorder.onUpdate = [](Recorder&) { MainThreadDispatcher::Post([] { CallLog::Note("posted"); }); };
    engine.Step();
    recorder.onUpdate = nullptr;
    // The post made in the previous frame's Update runs here, ahead of this frame's Update.
    engine.Step();
    EXPECT_EQ(CallLog::lines(), (Lines{"r.Update", "r.LateUpdate", "posted", "r.Update", "r.LateUpdate"}));
}

TEST(Engine, HooksRunInTheOrderAddedAndStopWhenRemoved) {
    TestEngine engine;
    std::string trace;
    const auto first = engine.engine().AddHook(FrameHook::Tweens, [&] { trace += "1"; });
    engine.engine().AddHook(FrameHook::Tweens, [&] { trace += "2"; });
    engine.Step();
    engine.engine().RemoveHook(first);
    engine.Step();
    // The first frame adds "12", the second only "2".
    EXPECT_EQ(trace, "122");
}

TEST(Engine, ApplicationReportsHostSettings) {
    TestEngine engine;
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::platform(), "Linux");
    Application::SetPersistentDataPath("/tmp/digsite-test");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/digsite-test");
    Application::SetVSyncCount(0);
    EXPECT_EQ(Application::vSyncCount(), 0);
}
