/*
 * Follows the rate-us prompt from the treasure event to the end of the store's review flow, with
 * recording services for analytics and the store. RateUsScene installs the services first, then
 * the save, the game data and the managers, and runs one frame. The tests then raise the event or
 * call the review manager directly, step the engine through the delays and compare call counts.
 * Whether a prompt is due depends on the saved level counter and the saved flag, so both are set
 * before the event is raised.
 */
#include "game/services/rateus/RateUsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/services/rateus/GameAndroidReviewManager.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "platform/vendors/storereview/StoreReviewStandIn.h"
#include "support/TestEngine.h"

namespace {

constexpr int rateUsLevel = 4;

// Counts the prompts reported to analytics. An event without an "eventId" yields the empty default
// and is not counted.
int Prompts(const GameAnalyticsStandIn& service) {
    int n = 0;
    for (const auto& event : service.events()) n += event.value("eventId", "") == "RateUsShown" ? 1 : 0;
    return n;
}

// A running game with just the parts the prompt needs. The raw pointers refer to components that
// live in the engine, so they are valid only as long as the scene and must not be deleted here.
struct RateUsScene {
    explicit RateUsScene(int levelCounter) {
        gameAnalytics.writeToFile = false;
        appAnalytics.writeToFile = false;
        review.log.writeToFile = false;
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
        IStoreReview::SetCurrent(&review);
        save = &engine.Spawn<SaveManager>("SaveManager");
        // The level is in the save before RateUsManager exists, so the manager cannot see any
        // other value.
        save->state.levelCounter = levelCounter;
        GameData data;
        data.useRemoteConfigs = false;
        data.rateUsLevel = rateUsLevel;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        engine.Spawn<GameEventManager>("GameEventManager");
        rateUs = &engine.Spawn<RateUsManager>("RateUsManager");
        reviews = &engine.Spawn<GameAndroidReviewManager>("GameAndroidReviewManager");
        // One frame lets the spawned managers start before a test raises an event.
        engine.Step();
    }
    // This body runs before the members are destroyed, so neither analytics service is current any
    // more when the engine and the recorders go.
    ~RateUsScene() {
        IGameAnalytics::SetCurrent(nullptr);
        IAppAnalytics::SetCurrent(nullptr);
    }
    // Static because the event goes through the global EventManager; a scene must be alive for a
    // manager to hear it.
    static void Present() { EventManager::Get<TreasureDisplaySequenceCompleted>().Execute(); }

    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
    StoreReviewStandIn review;
    // Declared after the three services, so it is destroyed before them and they outlast the
    // objects it holds.
    TestEngine engine;
    SaveManager* save = nullptr;
    RateUsManager* rateUs = nullptr;
    GameAndroidReviewManager* reviews = nullptr;
};

}  // namespace

// At the rate-us level the first treasure presentation sets the saved flag at once and, 1.5 s later,
// reports the prompt and runs the store's review flow to its end; a second presentation does nothing.
// At any other level nothing happens.
TEST(RateUsManager, PromptsOncePerSaveAtTheRateUsLevel) {
    // Levels 3, 4 and 5: only an exact match is due, so a save already past the level gets no late
    // prompt.
    for (int level : {rateUsLevel - 1, rateUsLevel, rateUsLevel + 1}) {
        RateUsScene scene(level);
        RateUsScene::Present();
        const bool due = level == rateUsLevel;
        // Checked without a step in between: the flag has to be set inside the event call, not
        // when the prompt appears.
        EXPECT_EQ(scene.save->state.isRateUsShown, due) << level;
        scene.engine.StepSeconds(1.4);
        EXPECT_EQ(Prompts(scene.gameAnalytics), 0) << level;
        // Raised at 1.4 s, while the first prompt is still waiting. If it started a wait of its
        // own, that prompt would come at 2.9 s, within the 3.6 s this case runs, and the later
        // count would be 2.
        RateUsScene::Present();
        // Brings the total to 1.6 s, just past the 1.5 s delay.
        scene.engine.StepSeconds(0.2);
        EXPECT_EQ(Prompts(scene.gameAnalytics), due ? 1 : 0) << level;
        EXPECT_EQ(scene.review.requests(), due ? 1 : 0) << level;
        scene.engine.StepSeconds(2.0);
        EXPECT_EQ(Prompts(scene.gameAnalytics), due ? 1 : 0) << level;
        EXPECT_EQ(scene.review.launches(), due ? 1 : 0) << level;
        EXPECT_EQ(scene.review.flowsEnded(), due ? 1 : 0) << level;
        EXPECT_FALSE(scene.reviews->ReviewInfo().has_value()) << "cleared once the flow ended";
    }
}

// A save that has had its prompt never prompts again, here or after a restart.
TEST(RateUsManager, ASaveThatWasPromptedIsNotPromptedAgain) {
    RateUsScene scene(rateUsLevel);
    // The level still matches, so the flag alone has to hold the prompt back.
    scene.save->SetRateUsShown();
    RateUsScene::Present();
    scene.engine.StepSeconds(2.0);
    EXPECT_EQ(Prompts(scene.gameAnalytics), 0);
    EXPECT_EQ(scene.review.requests(), 0);
}

// The review sequence: a failed request or one without review information stops before the launch; a
// flow still running keeps its information until the store says it ended.
TEST(GameAndroidReviewManager, AFailedOrEmptyRequestStopsBeforeTheLaunch) {
    enum class Case { Fails, NoInfo, LaunchSlow };
    for (Case c : {Case::Fails, Case::NoInfo, Case::LaunchSlow}) {
        // Level 1 is not the rate-us level; the review manager is called directly, so only its own
        // sequence is under test.
        RateUsScene scene(1);
        if (c == Case::Fails) scene.review.requestReply.mode = StandInReplyMode::Fail;
        if (c == Case::NoInfo) scene.review.giveInfo = false;
        if (c == Case::LaunchSlow) {
            // The launch starts within the first 0.2 s and stays open for 1 s, so the first checks
            // find it running and the ones at 1.2 s find it ended.
            scene.review.launchReply.mode = StandInReplyMode::AfterDelay;
            scene.review.launchReply.delaySeconds = 1.0f;
        }
        scene.reviews->RequestAndShowReview();
        scene.engine.StepSeconds(0.2);
        EXPECT_EQ(scene.review.requests(), 1);
        // For the slow launch the count is already 1 while the flow is still open: it counts
        // launches started, not ended.
        EXPECT_EQ(scene.review.launches(), c == Case::LaunchSlow ? 1 : 0) << static_cast<int>(c);
        EXPECT_EQ(scene.reviews->ReviewInfo().has_value(), c == Case::LaunchSlow) << static_cast<int>(c);
        scene.engine.StepSeconds(1.0);
        EXPECT_FALSE(scene.reviews->ReviewInfo().has_value()) << static_cast<int>(c);
    }
}

// A second manager of either kind goes and leaves the first in place.
TEST(RateUsManager, ASecondManagerRemovesItself) {
    RateUsScene scene(1);
    GameObject& second = GameObject::Create("RateUsManager2");
    second.AddComponent<RateUsManager>();
    GameObject& secondReview = GameObject::Create("Review2");
    secondReview.AddComponent<GameAndroidReviewManager>();
    // Gives the removal of both duplicates a frame to take effect before the instances are
    // compared.
    scene.engine.Step();
    EXPECT_EQ(RateUsManager::Instance.Get(), scene.rateUs);
    EXPECT_EQ(GameAndroidReviewManager::Instance.Get(), scene.reviews);
}
