#include <gtest/gtest.h>

#include "game/services/ads/GameAdvertisementManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "support/TestEngine.h"

namespace {

class GameAdvertisementManagerTest : public ::testing::Test {
protected:
    GameAdvertisementManagerTest() {
        gameAnalytics.writeToFile = false;
        appAnalytics.writeToFile = false;
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
        engine.Spawn<GameEventManager>("Events");
        ads = &engine.Spawn<GameAdvertisementManager>("Ads");
    }

    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
    TestEngine engine;
    GameAdvertisementManager* ads = nullptr;
};

TEST_F(GameAdvertisementManagerTest, WithNoAdvertisementLoadedAskingFailsAndShowingFailsAfterTheAfterShowSteps) {
    int ready = 0, notReady = 0;
    ads->HasRewarded([&] { ++ready; }, [&] { ++notReady; });
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(engine.log().Count("HasRewarded => false"), 1);
    ads->HasRewarded(nullptr, nullptr);  // the panels' pre-load: harmless without callbacks

    int shown = 0, failed = 0;
    bool eventBeforeFail = false;
    ads->ShowRewarded([&] { ++shown; }, [&] {
        ++failed;
        eventBeforeFail = !appAnalytics.events().empty();
    });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(eventBeforeFail);
    ASSERT_EQ(appAnalytics.events().size(), 1u);
    EXPECT_EQ(appAnalytics.events()[0]["name"], "RewardedAdShown");
    EXPECT_EQ(engine.log().Count("Rewarded Ad Failed, Because => "), 1);
}

TEST_F(GameAdvertisementManagerTest, ASecondManagerRemovesItself) {
    Ref<GameAdvertisementManager> second = engine.Spawn<GameAdvertisementManager>("Second");
    engine.Step();
    EXPECT_EQ(GameAdvertisementManager::Instance.Get(), ads);
    EXPECT_FALSE(second);
}

}  // namespace
