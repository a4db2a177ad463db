#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/events/ScopedConnection.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/Time.h"
#include "support/TutorialStep.h"

namespace {

// A data folder of its own per test, removed afterwards.
struct TempDataDir {
    std::filesystem::path path;
    explicit TempDataDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("digsite-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

PlaySessionSettings Settings(const TempDataDir& data, bool autoplay) {
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    settings.autoplay = autoplay;
    return settings;
}

void RunFor(PlaySession& session, double seconds) {
    const long long frames = static_cast<long long>(seconds * 60.0);
    for (long long i = 0; i < frames; ++i) session.Step();
}

}  // namespace

// Five minutes of the driver's play earn money through at least one truck sale; the save left behind
// starts the next run with the same money and level.
TEST(Autoplay, FiveMinutesEarnMoneyThroughTheTruckAndTheSaveCarriesOn) {
    TempDataDir data("autoplay");
    int money = 0;
    int levelCounter = 0;
    {
        PlaySession session(Settings(data, true));
        ASSERT_TRUE(session.Start()) << session.error();
        EXPECT_FALSE(session.saveExisted());
        RunFor(session, 5.0 * 60.0);
        const PlayStatistics& stats = session.statistics();
        EXPECT_GT(stats.moneyEarned(), 0);
        EXPECT_GE(stats.truckSales(), 1);
        EXPECT_GT(stats.ingotsSold(), 0);
        EXPECT_GT(session.driver()->spotsDug(), 0);
        session.Close();
        const PlaySnapshot end = stats.Snapshot();
        money = end.money;
        levelCounter = end.levelCounter;
        EXPECT_GT(money, 0);
    }
    PlaySession again(Settings(data, false));
    ASSERT_TRUE(again.Start()) << again.error();
    EXPECT_TRUE(again.saveExisted());
    const PlaySnapshot resumed = again.statistics().Snapshot();
    EXPECT_EQ(resumed.money, money);
    EXPECT_EQ(resumed.levelCounter, levelCounter);
}

// The driver watches a tutorial to its end instead of touching it away: a timed step ends by its timer
// (the camera's second and its three), one that only a tap ends is tapped once the driver has watched
// it for tutorialTapSeconds; then the driver plays on.
TEST(Autoplay, TheDriverWatchesATutorialToItsEndAndTapsOneThatLasts) {
    TempDataDir data("autoplay-tutorial");
    PlaySession session(Settings(data, true));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 6.0);  // playing
    struct Ends {
        std::vector<float> at;
        void On(Tutorial*) { at.push_back(Time::unscaledTime()); }
    } ends;
    ScopedConnection connection = EventManager::Get<TutorialEnded>().Connect(&ends, &Ends::On);

    for (float duration : {3.0f, 0.0f}) {
        // Each its own step: a completed one would remove itself.
        TestTutorialStep& step = TestTutorialStep::Place(
            duration > 0.0f ? TutorialID::CollectMoney : TutorialID::DropDirtToSell, duration);
        session.Step();
        const float shownAt = Time::unscaledTime();
        step.Show();
        RunFor(session, 12.0);
        ASSERT_EQ(ends.at.size(), duration > 0.0f ? 1u : 2u) << duration;
        const float lasted = ends.at.back() - shownAt;
        if (duration > 0.0f) {
            EXPECT_NEAR(lasted, 1.0f + duration, 0.1f) << "ended by its timer, not by a touch";
        } else {
            EXPECT_NEAR(lasted, AutoplayDriver::tutorialTapSeconds, 0.1f) << "tapped once watched";
        }
        EXPECT_FALSE(TutorialManager::Instance->IsAnyTutorialActive());
    }
    const int dug = session.driver()->spotsDug();
    RunFor(session, 60.0);
    EXPECT_GT(session.driver()->spotsDug() + session.statistics().truckSales(), dug) << "and plays on";
}
