#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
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
