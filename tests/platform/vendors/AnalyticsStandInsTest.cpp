#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sdk/legacy/QuarnSdk.h"
#include "platform/engine/Application.h"
#include "platform/network/Reachability.h"
#include "platform/vendors/AnalyticsEventFile.h"
#include "platform/vendors/StandInSettings.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "support/TestEngine.h"

namespace {

class AnalyticsStandInsTest : public ::testing::Test {
protected:
    AnalyticsStandInsTest() {
        // The running test's name is part of the directory name, so two tests of this fixture do
        // not read each other's events.
        directory =
            std::filesystem::temp_directory_path() /
            ("digsite_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same seed and test name may have left; old lines
        // would otherwise upset the exact comparison of the file and the check that no file
        // exists.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        Application::SetPersistentDataPath(directory.string());
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
    }
    // The body runs before the members are destroyed. The path and the reachability flag are
    // process-wide and would leak into later tests, and the path has to leave the directory before
    // that is deleted.
    ~AnalyticsStandInsTest() override {
        Application::SetPersistentDataPath(".");
        Reachability::SetInternetReachable(true);
        std::filesystem::remove_all(directory);
    }

    // Returns the lines without their line ends. A file that cannot be opened gives an empty
    // vector, because the first getline already fails.
    std::vector<std::string> FileLines() const {
        std::ifstream file(AnalyticsEventFile::Path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    TestEngine engine;
    std::filesystem::path directory;
    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
};

TEST_F(AnalyticsStandInsTest, EventsGoToOneJsonLinesFileInSendingOrder) {
    // NaN stands for "no value": the gameanalytics line leaves the field out, while the
    // appanalytics line keeps it as null. Infinity counts as a value, and JSON has no number for
    // it, so it is written as null.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QuarnSdk::ANALYTICS_LevelStart(2);
    QuarnSdk::ANALYTICS_CustomEvent("RateUsShown", nan, true);
    // The last argument decides whether appanalytics hears the event too: RateUsShown passes true
    // and yields two lines, Speed passes false and yields one.
    QuarnSdk::ANALYTICS_CustomEvent("Speed", std::numeric_limits<float>::infinity(), false);

    const std::vector<std::string> expected = {
        R"({"service":"gameanalytics","type":"progression","status":"Start","progression01":"2"})",
        R"({"service":"appanalytics","name":"quarn_level_start","parameters":{"level":"2"}})",
        R"({"service":"gameanalytics","type":"design","eventId":"RateUsShown"})",
        R"({"service":"appanalytics","name":"RateUsShown","parameters":{"value":null}})",
        R"({"service":"gameanalytics","type":"design","eventId":"Speed","value":null})",  // infinity is a
                                                                                          // value
    };
    EXPECT_EQ(FileLines(), expected);
    // The memory list holds this service's events alone: of the five lines those at 0, 2 and 4 are
    // its own, so events()[2] matches expected[4].
    ASSERT_EQ(gameAnalytics.events().size(), 3u);
    EXPECT_EQ(gameAnalytics.events()[2].dump(), expected[4]);
    EXPECT_TRUE(engine.log().Contains("QuarnSdk.ANALYTICS_LevelStart level: 2"));
}

TEST_F(AnalyticsStandInsTest, ParameterMapKeepsOrderConvertsTypesAndSkipsTheRest) {
    struct Unsupported {};
    // Strings and char pointers both become JSON strings, and a bool becomes the text "False". The
    // long is 2 to the power 40, 1099511627776, which would not survive a 32-bit conversion. 0.5
    // and 2.25 are exact in binary, so their printed form is certain. The empty any and the
    // unknown type are dropped without losing the entries around them.
    QuarnSdk::ANALYTICS_CustomEvent("Mixed", QuarnSdkParameters{{"text", std::string("a")},
                                                                {"chars", "b"},
                                                                {"int", 7},
                                                                {"long", std::int64_t{1} << 40},
                                                                {"float", 0.5f},
                                                                {"double", 2.25},
                                                                {"flag", false},
                                                                {"absent", std::any()},
                                                                {"other", Unsupported{}}});
    // An empty map sends no event, but a map whose entries are all skipped still sends one with
    // empty parameters; hence two events from three calls.
    QuarnSdk::ANALYTICS_CustomEvent("Empty", QuarnSdkParameters{});
    QuarnSdk::ANALYTICS_CustomEvent("OnlyAbsent", QuarnSdkParameters{{"absent", std::any()}});

    ASSERT_EQ(appAnalytics.events().size(), 2u);
    EXPECT_EQ(
        appAnalytics.events()[0]["parameters"].dump(),
        R"({"text":"a","chars":"b","int":7,"long":1099511627776,"float":0.5,"double":2.25,"flag":"False"})");
    EXPECT_EQ(appAnalytics.events()[1].dump(),
              R"({"service":"appanalytics","name":"OnlyAbsent","parameters":{}})");
    // The overload that takes a map does not reach gameanalytics.
    EXPECT_TRUE(gameAnalytics.events().empty());
}

TEST_F(AnalyticsStandInsTest, FileOffKeepsOnlyTheMemoryList) {
    gameAnalytics.writeToFile = false;
    appAnalytics.writeToFile = false;
    QuarnSdk::ANALYTICS_LevelComplete(4);
    EXPECT_FALSE(std::filesystem::exists(AnalyticsEventFile::Path()));
    EXPECT_EQ(appAnalytics.events().size(), 1u);
}

TEST_F(AnalyticsStandInsTest, SettingsFileScriptsTheStandInsWholeOrNotAtAll) {
    CloudRemoteConfigStandIn cloud;
    AppAnalyticsRemoteConfigStandIn appConfig;
    GameAnalyticsRemoteConfigStandIn gaConfig;
    StandInTargets targets;
    // The targets hold plain pointers to these locals, which therefore have to outlive each Apply
    // call.
    targets.cloud = &cloud;
    targets.appAnalyticsRemoteConfig = &appConfig;
    targets.gameAnalyticsRemoteConfig = &gaConfig;

    // The value for "a" is valid and comes before the unknown reply word. That it is still absent
    // afterwards shows that nothing is applied until the whole text has been accepted.
    const std::string bad =
        R"({"cloudRemoteConfig": {"values": {"a": "1"}, "fetch": {"reply": "sometimes"}}})";
    EXPECT_FALSE(StandInSettings::ApplyText(bad, "bad.json", targets));
    EXPECT_FALSE(cloud.HasKey("a"));
    EXPECT_TRUE(engine.log().Contains("Stand-in settings bad.json"));
    EXPECT_FALSE(StandInSettings::ApplyText("{not json", "broken.json", targets));

    const std::string path = (directory / "standins.json").string();
    // The stream is a temporary, so it is closed at the end of this statement and the file is
    // complete before ApplyFile reads it.
    std::ofstream(path) << R"({
        "cloudRemoteConfig": {"signedIn": true, "origin": "Cached", "fetchOrigin": "Default",
                              "fetch": {"reply": "afterDelay", "delay": 1.5},
                              "values": {"money_pile_amounts": "100,200"}},
        "appAnalyticsRemoteConfig": {"fetch": {"reply": "fail", "error": "quota"}, "values": {"rw_activation_percentage": 25}},
        "gameAnalyticsRemoteConfig": {"ready": {"reply": "atOnce"}, "values": {"upgradegroup": "A", "flag": true}}
    })";
    ASSERT_TRUE(StandInSettings::ApplyFile(path, targets));
    EXPECT_TRUE(cloud.IsSignedIn());
    EXPECT_EQ(cloud.GetOrigin(), CloudConfigOrigin::Cached);
    EXPECT_EQ(cloud.fetchReply.mode, StandInReplyMode::AfterDelay);
    EXPECT_FLOAT_EQ(cloud.fetchReply.delaySeconds, 1.5f);
    EXPECT_EQ(cloud.GetString("money_pile_amounts"), "100,200");
    EXPECT_EQ(appConfig.fetchReply.mode, StandInReplyMode::Fail);
    // Values may be written as JSON numbers or booleans as well as strings, and are read back
    // through the matching getter.
    EXPECT_EQ(appConfig.GetNumber("rw_activation_percentage"), 25.0);
    EXPECT_TRUE(gaConfig.GetFlag("flag"));

    // The game-analytics service becomes ready a frame later, never inside the call.
    int readyCalls = 0;
    gaConfig.AddRemoteConfigsReadyListener([&] { ++readyCalls; });
    gaConfig.StartFetching();
    EXPECT_FALSE(gaConfig.IsRemoteConfigsReady());
    engine.Step();
    EXPECT_TRUE(gaConfig.IsRemoteConfigsReady());
    EXPECT_EQ(readyCalls, 1);

    // This setting acts on the global reachability flag and not on a target; the fixture's
    // destructor turns it back on.
    ASSERT_TRUE(StandInSettings::ApplyText(R"({"offline": true})", "offline.json", targets));
    EXPECT_FALSE(Reachability::IsInternetReachable());
}

TEST_F(AnalyticsStandInsTest, OfflineStandInFailsItsRequestsLater) {
    Reachability::SetInternetReachable(false);
    AppAnalyticsRemoteConfigStandIn appConfig;
    std::string answer = "none";
    // The callback writes to a local by reference. "none" surviving the call proves that the
    // failure is not reported from inside FetchAsync; the step below delivers it.
    appConfig.FetchAsync(0.0, [&](const std::string& error) { answer = error; });
    EXPECT_EQ(answer, "none");
    engine.Step();
    EXPECT_EQ(answer, standInOfflineError);
    EXPECT_EQ(appConfig.GetLastFetchStatus(), RemoteFetchStatus::Failure);
}

}  // namespace
