#include <gtest/gtest.h>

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
#include "content/autoplay/UnlockTargets.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/town/buildings/BuildingID.h"
#include "support/GameSession.h"

using namespace GameSession;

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

// From a save on the museum's level with the museum standing and holding its first treasure, the driver
// digs up a treasure lying near the surface, sends it to the museum, serves the visitors and collects
// their money off the pile.
TEST(Autoplay, SendsTheTreasuresItDigsUpAndCollectsTheMuseumsMoney) {
    TempDataDir data("autoplay-museum");
    Seed(data, [](SaveManager& save) {
        save.state.levelCounter = 4;
        save.SetLastLevelID(4);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Museum);
        save.AddTreasureIDToCollectedTreasures(TreasureID::HumanBust1);
    });
    PlaySession session(Settings(data, true));
    ASSERT_TRUE(session.Start()) << session.error();
    const PlayStatistics& stats = session.statistics();
    ASSERT_TRUE(RunUntil(
        session, [&] { return stats.treasuresSent() > 0 && stats.museumMoneyCollected() > 0; }, 12 * 60.0));
    EXPECT_EQ(session.driver()->treasuresSent(), stats.treasuresSent());
    EXPECT_GT(SaveManager::Instance->GetCollectedTreasureIDs().size(), 1u);
}

// From a save on the second level holding keys and money enough, the driver opens the level's key gate
// and goes in to dig behind it, and buys a building at an unlock spot, within a few game minutes; the
// statistics count both.
TEST(Autoplay, WithKeysAndMoneyEnoughTheDriverOpensTheGateDigsBehindItAndBuysABuilding) {
    TempDataDir data("autoplay-unlocks");
    Seed(data, [](SaveManager& save) {
        save.state.levelCounter = 2;
        save.state.lastLevelID = 2;
        save.state.gateUnlockedWithKey = true;
        save.state.currentGateKeyAmount = 3;
        save.state.currentCurrencyAmount = 4000;
    });
    PlaySession session(Settings(data, true));
    ASSERT_TRUE(session.Start()) << session.error();
    bool wentBehind = false;
    for (int frame = 0; frame < 60 * 60 * 4; ++frame) {
        session.Step();
        if (!UnlockTargets::IsGateLocked() && UnlockTargets::Lock() &&
            UnlockTargets::IsBehindGate(PlayStatistics::FindPlayer()->transform().position()))
            wentBehind = true;
        if (wentBehind && session.statistics().buildingsUnlocked() > 0) break;
    }
    EXPECT_EQ(session.statistics().gatesOpened(), 1);
    EXPECT_TRUE(wentBehind);
    EXPECT_GE(session.statistics().buildingsUnlocked(), 1);
}

// The driver watches a tutorial to its end instead of touching it away: a timed step ends by its timer
// (the camera's second and its three), one that only a tap ends is tapped once the driver has watched
// it for tutorialTapSeconds; then the driver plays on.
TEST(Autoplay, TheDriverWatchesATutorialToItsEndAndTapsOneThatLasts) {
    TempDataDir data("autoplay-tutorial");
    // Only the test's own steps run, under identifiers whose steps in the scene have nothing to react to
    // on the first level (and which hold the player's input only briefly, so a tap reaches them).
    const TutorialID timed = TutorialID::MuseumCollectMoney, tapped = TutorialID::JunkCapacityReached;
    Seed(data, [&](SaveManager& save) { CompleteTutorialsBut(save, {timed, tapped}); });
    PlaySession session(Settings(data, true));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 6.0);  // playing
    struct Ends {
        std::vector<float> at;
        std::string who;
        void On(Tutorial* step) {
            at.push_back(Time::unscaledTime());
            who += step ? std::string(NameOf(step->GetTutorialID()).value_or("?")) + " " : "none ";
        }
    } ends;
    ScopedConnection connection = EventManager::Get<TutorialEnded>().Connect(&ends, &Ends::On);

    for (float duration : {3.0f, 0.0f}) {
        // Each its own step: a completed one would remove itself.
        TestTutorialStep& step = TestTutorialStep::Place(duration > 0.0f ? timed : tapped, duration);
        session.Step();
        const float shownAt = Time::unscaledTime();
        step.Show();
        RunFor(session, 12.0);
        ASSERT_EQ(ends.at.size(), duration > 0.0f ? 1u : 2u) << duration << ": " << ends.who;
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
