#include "game/services/ads/GameAdvertisementManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/services/analytics/GameEventManager.h"
#include "platform/engine/GameObject.h"
#include "support/LegacySdkScene.h"

namespace {

// The SDK started over the mediation stand-in, with the game's analytics and advertisement managers.
struct Ads {
    explicit Ads(const std::function<void(AdUnitScript&)>& script) {
        script(sdk.mediation.rewarded);
        sdk.BootStarted();
        sdk.engine.Spawn<GameEventManager>("GameEventManager");
        manager = &sdk.engine.Spawn<GameAdvertisementManager>("GameAdvertisementManager");
    }

    int Loads() const { return sdk.mediation.log.Count("LoadRewardedAd"); }
    int ShownEvents() const {
        int count = 0;
        for (const auto& event : sdk.appAnalytics.events())
            count += event.value("name", "") == "RewardedAdShown";
        return count;
    }
    int Lines(const std::string& line) { return sdk.engine.log().Count(line); }

    LegacySdkScene sdk;
    GameAdvertisementManager* manager = nullptr;
};

// What one feature's request saw: the answers inside HasRewarded, the show's callbacks, and whether
// the after-show steps had run when its callback came.
struct Request {
    int ready = 0, notReady = 0, granted = 0, failed = 0;
    bool eventBeforeCallback = false;
    bool loadBeforeCallback = false;

    void Ask(Ads& ads) {
        const int loadsBefore = ads.Loads();
        const int eventsBefore = ads.ShownEvents();
        ads.manager->HasRewarded([this] { ++ready; }, [this] { ++notReady; });
        const auto seen = [this, &ads, loadsBefore, eventsBefore] {
            eventBeforeCallback = ads.ShownEvents() > eventsBefore;
            loadBeforeCallback = ads.Loads() > loadsBefore + notReady;
        };
        // A feature shows after its ready answer; one that skips the question shows anyway.
        ads.manager->ShowRewarded(
            [this, seen] {
                ++granted;
                seen();
            },
            [this, seen] {
                ++failed;
                seen();
            });
    }
};

}  // namespace

// The answers come inside the calls; a display grants, a failure carries the mediation's text; after
// every show that ended, displayed or not, the next load is asked for and "RewardedAdShown" is sent,
// both before the feature's callback; a show that never answers calls nothing and sends nothing.
TEST(GameAdvertisementManager, RewardedRequestsOverTheMediationStandIn) {
    struct Case {
        const char* name;
        std::function<void(AdUnitScript&)> script;
        int requests;
        int ready, notReady, granted, failed;
        const char* failLine;  // the failure's log line, or none
        int loads;             // load requests the requests caused
        int events;            // "RewardedAdShown" sent
    };
    const Case cases[] = {
        {"ready", [](AdUnitScript&) {}, 1, 1, 0, 1, 0, nullptr, 1, 1},
        {"not ready", [](AdUnitScript& s) { s.load.mode = StandInReplyMode::Never; }, 1, 0, 1, 0, 1,
         "Rewarded Ad Failed, Because => ", 2, 1},
        {"display fails with a text",
         [](AdUnitScript& s) {
             s.show.mode = StandInReplyMode::Fail;
             s.show.error = "no fill";
         },
         1, 1, 0, 0, 1, "Rewarded Ad Failed, Because => no fill", 1, 1},
        {"no answer", [](AdUnitScript& s) { s.show.mode = StandInReplyMode::Never; }, 1, 1, 0, 0, 0, nullptr,
         0, 0},
        {"closed right after display", [](AdUnitScript& s) { s.closeRightAway = true; }, 1, 1, 0, 1, 0,
         nullptr, 1, 1},
        {"two in a row", [](AdUnitScript&) {}, 2, 2, 0, 2, 0, nullptr, 2, 2},
    };
    for (const Case& c : cases) {
        Ads ads(c.script);
        const int loadsBefore = ads.Loads();
        Request total;
        for (int i = 0; i < c.requests; ++i) {
            Request request;
            request.Ask(ads);
            EXPECT_EQ(request.ready + request.notReady, 1) << c.name << ": answered inside the call";
            ads.sdk.engine.Step(2);  // displayed, and the next one loaded
            total.ready += request.ready;
            total.notReady += request.notReady;
            total.granted += request.granted;
            total.failed += request.failed;
            if (request.granted + request.failed > 0) {
                EXPECT_TRUE(request.eventBeforeCallback) << c.name;
                EXPECT_TRUE(request.loadBeforeCallback) << c.name;
            }
        }
        ads.sdk.engine.StepSeconds(3.0);
        EXPECT_EQ(total.ready, c.ready) << c.name;
        EXPECT_EQ(total.notReady, c.notReady) << c.name;
        EXPECT_EQ(total.granted, c.granted) << c.name;
        EXPECT_EQ(total.failed, c.failed) << c.name;
        EXPECT_EQ(ads.Lines("HasRewarded => true"), c.ready) << c.name;
        EXPECT_EQ(ads.Lines("HasRewarded => false"), c.notReady) << c.name;
        EXPECT_EQ(ads.Lines("Rewarded Ad Shown!"), c.granted) << c.name;
        if (c.failLine) {
            EXPECT_EQ(ads.Lines(c.failLine), 1) << c.name;
        }
        EXPECT_EQ(ads.Loads() - loadsBefore, c.loads) << c.name;
        EXPECT_EQ(ads.ShownEvents(), c.events) << c.name;
    }
}

// The panels' pre-load: with nothing loaded one load request and the log line, nothing else.
TEST(GameAdvertisementManager, AskingWithoutCallbacksOnlyStartsALoad) {
    Ads ads([](AdUnitScript& s) { s.load.mode = StandInReplyMode::Never; });
    const int loadsBefore = ads.Loads();
    ads.manager->HasRewarded(nullptr, nullptr);
    EXPECT_EQ(ads.Loads(), loadsBefore + 1);
    EXPECT_EQ(ads.Lines("HasRewarded => false"), 1);
    EXPECT_EQ(ads.ShownEvents(), 0);
}

TEST(GameAdvertisementManager, ASecondManagerRemovesItself) {
    Ads ads([](AdUnitScript&) {});
    Ref<GameAdvertisementManager> second = ads.sdk.engine.Spawn<GameAdvertisementManager>("Second");
    ads.sdk.engine.Step();
    EXPECT_EQ(GameAdvertisementManager::Instance.Get(), ads.manager);
    EXPECT_FALSE(second);
}
