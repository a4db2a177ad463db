/*
 * Steps a test engine through the loading scene and checks when the game scene becomes active.
 * Three things have to come together: the progress bar's course and a report from each of the two
 * config fetchers; a further second then passes before the scene is activated. The services are
 * set first, then the fetchers are spawned, and the controller is woken last with its references
 * filled in. Reports may be successes, failures or time-outs, since each of them releases the
 * wait.
 */
#include <gtest/gtest.h>

#include "game/flow/LoadingSceneController.h"
#include "game/services/remoteconfig/FirebaseRemoteConfigFetchController.h"
#include "game/services/remoteconfig/RemoteConfigFetchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/network/Reachability.h"
#include "platform/ui/Image.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "support/TestEngine.h"

namespace {

bool GameSceneActive() {
    return SceneManager::GetActiveScene().buildIndex() == LoadingSceneController::gameSceneIndex;
}

// The loading scene's objects, made between frames like a scene build; the game scene is an empty one.
class LoadingScene : public ::testing::Test {
protected:
    LoadingScene() {
        ICloudRemoteConfig::SetCurrent(&cloud);
        IAppAnalyticsRemoteConfig::SetCurrent(&appConfig);
        SceneManager::RegisterScene(LoadingSceneController::gameSceneIndex, "Game", [] {});
    }
    // Reachability is shared by the whole process, so the offline test would otherwise affect the
    // tests that run after it.
    ~LoadingScene() override { Reachability::SetInternetReachable(true); }

    // Kept apart from CreateController so that a test can look at the fetchers before a controller
    // exists.
    void CreateFetchers() {
        cloudFetcher = &engine.Spawn<RemoteConfigFetchController>("Cloud");
        appFetcher = &engine.Spawn<FirebaseRemoteConfigFetchController>("App");
    }
    void CreateController() {
        GameObject& object = GameObject::Create("Loading");
        // The controller must not wake before its bar and fetchers are assigned below.
        object.SetActive(false);
        controller = &object.AddComponent<LoadingSceneController>();
        bar = &GameObject::Create("Bar").AddComponent<Image>();
        bar->fillAmount = 0.0f;
        controller->progressBarFiller = bar;
        controller->remoteConfigFetchController = cloudFetcher;
        controller->firebaseRemoteConfigFetchController = appFetcher;
        object.SetActive(true);
    }

    // Members are destroyed in reverse order, so the services outlive the engine and the fetchers
    // living in it.
    CloudRemoteConfigStandIn cloud;
    AppAnalyticsRemoteConfigStandIn appConfig;
    TestEngine engine;
    RemoteConfigFetchController* cloudFetcher = nullptr;
    FirebaseRemoteConfigFetchController* appFetcher = nullptr;
    LoadingSceneController* controller = nullptr;
    Image* bar = nullptr;
};

}  // namespace

TEST_F(LoadingScene, QuickFetchersActivateTheGameAfterTheBarsCourseAndTheFullBarsSecond) {
    CreateFetchers();
    CreateController();
    engine.StepSeconds(1.0);
    EXPECT_TRUE(controller->IsRemoteFetchingDone());
    EXPECT_TRUE(controller->IsFirebaseRemoteFetchingDone());
    ASSERT_TRUE(controller->LoadOperation());
    // The load waits at 0.9 for as long as activation is held back.
    EXPECT_FLOAT_EQ(controller->LoadOperation()->progress(), 0.9f);
    EXPECT_FALSE(controller->IsFakeLoadingDone()) << "the bar runs 2.65 s whatever the load does";

    // StepSeconds takes a duration, so the difference moves the clock from 1.0 to 2.6, just short
    // of the bar's 2.65. The next step reaches 2.7.
    engine.StepSeconds(2.6 - 1.0);
    EXPECT_FALSE(controller->IsFakeLoadingDone());
    engine.StepSeconds(0.1);
    EXPECT_TRUE(controller->IsFakeLoadingDone());
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_FALSE(GameSceneActive());

    // The held second ends at about 2.65 + 1 = 3.65. The clock stops at 3.62 first and then passes
    // that point at 3.72.
    engine.StepSeconds(3.62 - 2.7);
    EXPECT_FALSE(GameSceneActive()) << "the full bar is held for 1 s";
    engine.StepSeconds(0.1);
    EXPECT_TRUE(GameSceneActive());
}

// One engine per case, so off the fixture: only one Engine may exist at a time.
TEST(LoadingSceneTable, EachMissingConditionHoldsTheGameSceneUntilItsFetcherTimesOut) {
    // A service that never answers: its fetcher's own time-out (5 s) is the report that releases the wait.
    struct Case {
        const char* name;
        bool cloudHangs;
        bool appHangs;
    };
    for (const Case& c : {Case{"cloud hangs", true, false}, Case{"app analytics hangs", false, true}}) {
        TestEngine run;
        CloudRemoteConfigStandIn cloudService;
        AppAnalyticsRemoteConfigStandIn appService;
        ICloudRemoteConfig::SetCurrent(&cloudService);
        IAppAnalyticsRemoteConfig::SetCurrent(&appService);
        SceneManager::RegisterScene(LoadingSceneController::gameSceneIndex, "Game", [] {});
        if (c.cloudHangs) cloudService.fetchReply.mode = StandInReplyMode::Never;
        if (c.appHangs) appService.fetchReply.mode = StandInReplyMode::Never;

        auto& cloudFetcher = run.Spawn<RemoteConfigFetchController>("Cloud");
        auto& appFetcher = run.Spawn<FirebaseRemoteConfigFetchController>("App");
        GameObject& object = GameObject::Create("Loading");
        object.SetActive(false);
        // No bar image is assigned here, and the bar's course still finishes on time.
        auto& loading = object.AddComponent<LoadingSceneController>();
        loading.remoteConfigFetchController = &cloudFetcher;
        loading.firebaseRemoteConfigFetchController = &appFetcher;
        object.SetActive(true);

        // At 4.5 s the bar's course and a full second after it are over, so only the silent
        // fetcher can be holding the scene.
        run.StepSeconds(4.5);
        EXPECT_TRUE(loading.IsFakeLoadingDone()) << c.name;
        // Both sides are bool, so unequal means that a fetcher is done exactly when its service
        // does not hang.
        EXPECT_NE(loading.IsRemoteFetchingDone(), c.cloudHangs) << c.name;
        EXPECT_NE(loading.IsFirebaseRemoteFetchingDone(), c.appHangs) << c.name;
        EXPECT_FALSE(GameSceneActive()) << c.name;

        run.StepSeconds(1.0);  // past the 5 s time-out: reported as a failure
        EXPECT_TRUE(loading.IsRemoteFetchingDone()) << c.name;
        EXPECT_TRUE(loading.IsFirebaseRemoteFetchingDone()) << c.name;
        EXPECT_FALSE(GameSceneActive()) << c.name << ": still the full bar's second";
        // The full bar's second starts with the last condition: the time-out at 5 s puts
        // activation near 6 s, between the checks at 5.5 and 6.6.
        run.StepSeconds(1.1);
        EXPECT_TRUE(GameSceneActive()) << c.name;
    }
}

TEST_F(LoadingScene, ReportsMadeBeforeTheControllerSubscribedCount) {
    Reachability::SetInternetReachable(false);  // offline both report failure while being created
    CreateFetchers();
    ASSERT_TRUE(cloudFetcher->HasReported());
    ASSERT_TRUE(appFetcher->HasReported());
    CreateController();
    // No engine step has run since the controller woke, so it must have picked up the earlier
    // reports while waking.
    EXPECT_TRUE(controller->IsRemoteFetchingDone());
    EXPECT_TRUE(controller->IsFirebaseRemoteFetchingDone());
    // Just past the 3.65 s of a normal start, so failed fetches cost no extra time.
    engine.StepSeconds(3.75);
    EXPECT_TRUE(GameSceneActive());
}

TEST_F(LoadingScene, SceneLoadHeldBackUntilTheConditionsHold) {
    // The answer at 3.5 s comes after the bar's 2.65 s, which makes the cloud fetch the last
    // condition to be met.
    cloud.fetchReply = StandInReply{StandInReplyMode::AfterDelay, 3.5f};
    CreateFetchers();
    CreateController();
    engine.StepSeconds(3.0);
    ASSERT_TRUE(controller->LoadOperation());
    EXPECT_FALSE(controller->LoadOperation()->allowSceneActivation);
    EXPECT_FALSE(controller->IsRemoteFetchingDone());
    // The clock is now at 4.0. The fetch is done, but the second that began at about 3.5 is still
    // running, so the scene follows only after the next step, to 5.0.
    engine.StepSeconds(1.0);
    EXPECT_TRUE(controller->IsRemoteFetchingDone());
    EXPECT_FALSE(GameSceneActive());
    engine.StepSeconds(1.0);
    EXPECT_TRUE(GameSceneActive());
}
