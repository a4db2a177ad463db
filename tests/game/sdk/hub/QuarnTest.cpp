/*
 * Runs the hub's start pipeline frame by frame and checks the order of its stages, then calls the
 * public static operations directly. Providers take part by placing functions in
 * Quarn::registry(), and FrameCountingProvider does so from Awake to stand for one that needs
 * several frames. RegisterHubBoot prepares the boot scene: the first engine step builds it and the
 * second starts the pipeline, so listeners have to be added between the two. Order is observed
 * through plain string lists that callbacks append to, and through the engine's log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnInitializer.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "support/HubBoot.h"
#include "support/TestEngine.h"

namespace {

// An asynchronous analytics provider that is ready a number of frames after the hub asked it.
class FrameCountingProvider final : public Behaviour {
public:
    int frames = 3;
    // Assigned by the test after the component has been added, so Awake does not touch it; it must
    // be set before the pipeline calls Initialize.
    std::vector<std::string>* journal = nullptr;

protected:
    void Awake() override {
        // The registered function can be called after this component is gone, so it holds a Ref
        // that can be tested instead of a bare this. In that case it returns an empty Routine and
        // the hub has nothing to wait for.
        const Ref<FrameCountingProvider> self(this);
        Quarn::registry().ActionsAnalyticsInitAsync.push_back([self](QuarnInitializationArguments) {
            return self ? self->Initialize() : Routine();
        });
    }

private:
    Routine Initialize() {
        journal->push_back(name() + " start");
        // Gives control back for the set number of frames, so an end entry appears that many
        // frames after its start entry.
        co_await WaitFrames(frames);
        journal->push_back(name() + " end");
    }
};

// Records every notification of the hub into heard, in the order they are raised.
void ListenToAll(Quarn& hub, std::vector<std::string>& heard) {
    // Lists the att popup pair too, so a test that compares the whole of heard also proves that
    // those two were not raised.
    const std::pair<const char*, CallbackList<>*> all[] = {
        {"sdkStart", &hub.onSdkInitializationStart},
        {"privacyStart", &hub.onPrivacyInitializationStart},
        {"gdprStart", &hub.onPrivacyGdprPopupStart},
        {"gdprEnd", &hub.onPrivacyGdprPopupEnd},
        {"attStart", &hub.onPrivacyAttPopupStart},
        {"attEnd", &hub.onPrivacyAttPopupEnd},
        {"privacyEnd", &hub.onPrivacyInitializationEnd},
        {"attributionStart", &hub.onAttributionInitializationStart},
        {"attributionEnd", &hub.onAttributionInitializationEnd},
        {"socialsStart", &hub.onSocialsInitializationStart},
        {"socialsEnd", &hub.onSocialsInitializationEnd},
        {"mediationStart", &hub.onMediationInitializationStart},
        {"mediationEnd", &hub.onMediationInitializationEnd},
        {"remoteStart", &hub.onRemoteConfigInitializationStart},
        {"remoteEnd", &hub.onRemoteConfigInitializationEnd},
        {"analyticsStart", &hub.onAnalyticsInitializationStart},
        {"analyticsEnd", &hub.onAnalyticsInitializationEnd},
        {"sdkEnd", &hub.onSdkInitializationEnd},
    };
    for (const auto& [label, list] : all)
        list->Add([&heard, label = std::string(label)] { heard.push_back(label); });
}

TEST(QuarnPipeline, WithoutProvidersEveryStagePassesInOneFrameAndTheLoadingSceneFollows) {
    TestEngine engine;
    // Asked before the boot scene exists: with no provider the fallback comes back unchanged.
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<std::string>("key", "value"), "value");
    RegisterHubBoot(nullptr);
    engine.Step();  // the boot scene is built; the hub exists
    Quarn& hub = Quarn::Instance();
    EXPECT_EQ(hub.name(), "Quarn (singleton)");
    EXPECT_EQ(&Quarn::Instance(), &hub);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::vSyncCount(), 0);
    std::vector<std::string> heard;
    // Has to come before the next step, which raises sdkStart and everything after it within one
    // frame.
    ListenToAll(hub, heard);
    engine.Step();  // everything starts; the pipeline runs through at once
    EXPECT_EQ(heard, (std::vector<std::string>{"sdkStart", "privacyStart", "gdprStart", "gdprEnd", "privacyEnd",
                                               "analyticsStart", "analyticsEnd", "socialsStart", "socialsEnd",
                                               "attributionStart", "attributionEnd", "mediationStart",
                                               "mediationEnd", "remoteStart", "remoteEnd", "sdkEnd"}));
    EXPECT_TRUE(engine.log().Contains("QuarnInitializerOnSdkInitializationEnd"));
    // Leaves some frames for the change of scene that follows the end of the pipeline.
    engine.Step(5);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(&Quarn::Instance(), &hub);  // the hub outlives the boot scene
    // One start line in total, so arriving in the next scene did not run the pipeline again.
    EXPECT_EQ(engine.log().Count("Quarn (singleton).Start start"), 1);
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<int>("key", 4), 4);
}

TEST(QuarnPipeline, AsynchronousAnalyticsProvidersAreAwaitedOneAfterTheOtherAndLiveOnWithTheHub) {
    TestEngine engine;
    std::vector<std::string> journal;
    RegisterHubBoot([&journal](GameObject& initializer) {
        for (const char* name : {"First", "Second"}) {
            GameObject& child = GameObject::Create(name, initializer.transform());
            child.AddComponent<FrameCountingProvider>().journal = &journal;
        }
    });
    // Frame one builds the scene and frame two starts the pipeline, which stops at the first
    // provider. Had both been started together, "Second start" would already be in the journal.
    engine.Step(2);
    ASSERT_EQ(journal, (std::vector<std::string>{"First start"}));
    // First waits 3 frames, so it ends in the last of these steps and Second starts in that same
    // frame. The next 3 steps bring the end of Second, 6 frames of waiting in all.
    engine.Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"First start", "First end", "Second start"}));
    EXPECT_FALSE(engine.log().Contains("HandleAnalytics end"));
    engine.Step(3);
    EXPECT_EQ(journal.back(), "Second end");
    EXPECT_TRUE(engine.log().Contains("Quarn (singleton).HandleAnalytics end"));
    engine.Step(5);
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    Transform& hub = Quarn::Instance().transform();
    // The providers were created under the initializer in the boot scene and are now children of
    // the hub, which is how they survive the change of scene. Their order is kept.
    ASSERT_EQ(hub.childCount(), 2u);  // first child first
    EXPECT_EQ(hub.GetChild(0).gameObject().name, "First");
    EXPECT_EQ(hub.GetChild(1).gameObject().name, "Second");
}

TEST(QuarnPipeline, PublicOperationsFanOutInRegistrationOrderAndSkipEmptySlots) {
    TestEngine engine;
    QuarnRegistry& registry = Quarn::registry();
    std::vector<std::string> calls;
    registry.ActionsAnalyticsLevelStart.push_back([&calls](int level) { calls.push_back("a" + std::to_string(level)); });
    // An empty entry between two real ones: the call must pass over it and still reach the one
    // behind it.
    registry.ActionsAnalyticsLevelStart.push_back(nullptr);
    registry.ActionsAnalyticsLevelStart.push_back([&calls](int level) { calls.push_back("b" + std::to_string(level)); });
    registry.ActionsAnalyticsCustomEventDictionary.push_back(
        [&calls](const std::string& key, const QuarnDictionary& map) { calls.push_back(key + ":" + std::to_string(map.size())); });
    Quarn::ANALYTICS_LevelStart(4);
    // One entry in the dictionary, hence "dig:1" in calls.
    Quarn::ANALYTICS_CustomEvent("dig", QuarnDictionary{{"depth", 2.5f}});
    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b4", "dig:1"}));
    EXPECT_TRUE(engine.log().Contains("Quarn (singleton).ANALYTICS_LevelStart start level: 4"));
    EXPECT_TRUE(engine.log().Contains(R"(Quarn (singleton).ANALYTICS_CustomEvent start key: dig , parameters: {"depth":2.5})"));

    int answered = 0;
    // Both callbacks raise the same counter, so a call to either of them would be noticed.
    Quarn::MEDIATION_HasRewarded([&answered] { ++answered; }, [&answered](const std::string&) { ++answered; });
    Quarn::MEDIATION_ShowBanner();
    EXPECT_EQ(answered, 0);  // an empty slot calls neither callback
    EXPECT_TRUE(engine.log().Contains("Quarn (singleton).MEDIATION_HasRewarded end"));
    EXPECT_TRUE(engine.log().Contains("Quarn (singleton).MEDIATION_ShowBanner end"));
}

}  // namespace
