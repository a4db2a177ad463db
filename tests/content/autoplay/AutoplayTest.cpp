#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "game/town/buildings/BuildingID.h"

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

// From a save on the museum's level with the museum standing and holding its first treasure, the driver
// digs up a treasure lying near the surface, sends it to the museum, serves the visitors and collects
// their money off the pile.
TEST(Autoplay, SendsTheTreasuresItDigsUpAndCollectsTheMuseumsMoney) {
    TempDataDir data("autoplay-museum");
    {
        PlaySession fresh(Settings(data, false));
        ASSERT_TRUE(fresh.Start()) << fresh.error();
        RunFor(fresh, 1.0);  // the first level is chosen and started
        SaveManager& save = *SaveManager::Instance;
        save.state.levelCounter = 4;
        save.SetLastLevelID(4);
        save.AddBuildingIDToRevealedBuildings(BuildingID::Museum);
        save.AddTreasureIDToCollectedTreasures(TreasureID::HumanBust1);
    }
    PlaySession session(Settings(data, true));
    ASSERT_TRUE(session.Start()) << session.error();
    const PlayStatistics& stats = session.statistics();
    for (int second = 0;
         second < 12 * 60 && (stats.treasuresSent() == 0 || stats.museumMoneyCollected() == 0); ++second)
        RunFor(session, 1.0);
    EXPECT_GE(stats.treasuresSent(), 1);
    EXPECT_EQ(session.driver()->treasuresSent(), stats.treasuresSent());
    EXPECT_GT(stats.museumMoneyCollected(), 0);
    EXPECT_GT(SaveManager::Instance->GetCollectedTreasureIDs().size(), 1u);
}
