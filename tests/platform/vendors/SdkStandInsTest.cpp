#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/vendors/StandInSettings.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "platform/vendors/advertisingid/AdvertisingIdStandIn.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/attribution/AttributionStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "platform/vendors/storerating/StoreRatingOpenerStandIn.h"
#include "support/TestEngine.h"

namespace {

// Joins the recorded calls into one text, one JSON object per line with a line end after each, the
// last included. An empty log gives an empty string.
std::string Dumped(const StandInCallLog& log) {
    std::string text;
    for (const auto& call : log.calls()) text += call.dump() + "\n";
    return text;
}

TEST(SdkStandIns, AttributionRecordsItsCallsWithoutTokensAndHasADeviceIdOnlyWithConsent) {
    AttributionStandIn attribution;
    attribution.log.writeToFile = false;
    std::string said;
    AttributionConfig config;
    // Both tokens begin with the same word, so a single search of the log text finds either of
    // them.
    config.appToken = "SECRET-APP-TOKEN";
    config.environment = AttributionEnvironment::Sandbox;
    config.logLevel = AttributionLogLevel::Debug;
    config.logDelegate = [&](const std::string& line) { said += line; };
    attribution.Start(config);
    attribution.TrackEvent("SECRET-EVENT-TOKEN");
    // The question is itself recorded, with "answered":false, so it has to come before the log is
    // dumped.
    EXPECT_FALSE(attribution.GetAdid().has_value()) << "no measurement consent";
    EXPECT_EQ(
        Dumped(attribution.log),
        R"({"service":"attribution","call":"Start","environment":"Sandbox","logLevel":"Debug","measurementConsent":false})"
        "\n"
        R"({"service":"attribution","call":"TrackEvent"})"
        "\n"
        R"({"service":"attribution","call":"GetAdid","answered":false})"
        "\n");
    EXPECT_NE(said.find("Sandbox"), std::string::npos);
    EXPECT_EQ(said.find("SECRET"), std::string::npos);
    // The event token stays out of the log but is kept in a list of its own, where a test can
    // still check it.
    EXPECT_EQ(attribution.trackedEventTokens(), std::vector<std::string>{"SECRET-EVENT-TOKEN"});

    // A second Start takes the changed config, consent and log level alike. The text gathered so
    // far is cleared first, so that the emptiness check below speaks for this start alone.
    config.measurementConsent = true;
    config.logLevel = AttributionLogLevel::Error;
    said.clear();
    attribution.Start(config);
    EXPECT_EQ(attribution.GetAdid(), std::optional<std::string>(attribution.adid));
    EXPECT_TRUE(said.empty()) << "the start line is below the error level";
}

TEST(SdkStandIns, AdvertisingIdAnswersOrFailsAndTheRatingOpenerRecordsTheAddress) {
    AdvertisingIdStandIn advertisingId;
    advertisingId.log.writeToFile = false;
    EXPECT_EQ(advertisingId.GetAdvertisingIdInfo().id, advertisingId.info.id);
    // A non-empty failure text turns the next query into an exception. One query has succeeded by
    // then, so the search of the log below also covers a call that did return the id.
    advertisingId.failure = "service missing";
    EXPECT_THROW(advertisingId.GetAdvertisingIdInfo(), std::runtime_error);
    EXPECT_EQ(Dumped(advertisingId.log).find(advertisingId.info.id), std::string::npos);

    StoreRatingOpenerStandIn rating;
    rating.log.writeToFile = false;
    rating.OpenUrl("market://details?id=com.digsite.game");
    EXPECT_EQ(Dumped(rating.log),
              R"({"service":"storerating","call":"OpenUrl","address":"market://details?id=com.digsite.game"})"
              "\n");
}

// The game-analytics stand-in hears impressions on its own, and either side may go first.
TEST(SdkStandIns, GameAnalyticsRecordsImpressionsOfTheCurrentMediationService) {
    TestEngine engine;
    auto gameAnalytics = std::make_unique<GameAnalyticsStandIn>();
    gameAnalytics->writeToFile = false;
    {
        AdMediationStandIn mediation;
        mediation.log.writeToFile = false;
        IAdMediation::SetCurrent(&mediation);
        gameAnalytics->Initialize(false);
        gameAnalytics->SubscribeMaxImpressions();
        // The network name and the revenue of 0.01 expected below come with this AdInfo, not from
        // the analytics side. Interstitial is written as "INTER".
        AdInfo info = mediation.InfoFor("unit", AdFormat::Interstitial, "menu");
        mediation.Notifications()->interstitial.revenuePaid.Invoke("unit", info);
    }
    EXPECT_EQ(IAdMediation::Current(), nullptr);
    // The impression is the last of three records; the one between it and Initialize is counted
    // but its content is not compared.
    ASSERT_EQ(gameAnalytics->events().size(), 3u);
    EXPECT_EQ(gameAnalytics->events()[0].dump(),
              R"({"service":"gameanalytics","call":"Initialize","hasConsent":false})");
    EXPECT_EQ(
        gameAnalytics->events()[2].dump(),
        R"({"service":"gameanalytics","type":"impression","adNetwork":"max","adFormat":"INTER","adUnitId":"unit",)"
        R"("networkName":"StandInNetwork","placement":"menu","revenue":0.01})");
    // Destroyed here on purpose, with its mediation source already gone: letting go of the
    // subscription must cope with that.
    gameAnalytics.reset();
}

TEST(SdkStandIns, AppAnalyticsChecksItsDependenciesInTheNextFrame) {
    TestEngine engine;
    AppAnalyticsStandIn appAnalytics;
    appAnalytics.writeToFile = false;
    appAnalytics.dependencyStatus = AppAnalyticsDependencyStatus::UnavailableMissing;
    // Empty until the callback runs, so "not answered yet" cannot be mistaken for a status.
    std::optional<AppAnalyticsDependencyStatus> status;
    appAnalytics.CheckAndFixDependenciesAsync([&](AppAnalyticsDependencyStatus answer) { status = answer; });
    EXPECT_FALSE(status.has_value());
    engine.Step();
    EXPECT_EQ(status, AppAnalyticsDependencyStatus::UnavailableMissing);
}

TEST(SdkStandIns, SettingsScriptTheDeviceIdsAndSectionsOfTheirOwn) {
    AttributionStandIn attribution;
    AdvertisingIdStandIn advertisingId;
    bool consented = false;
    StandInTargets targets;
    targets.attribution = &attribution;
    targets.advertisingId = &advertisingId;
    // A section handler works in two stages: it checks its JSON at once and throws if that is
    // wrong, then returns the action that makes the change. Changes belong in the returned
    // function, or a later bad section could not stop them.
    targets.sections.emplace_back("own", [&](const nlohmann::json& section) -> std::function<void()> {
        if (!section.contains("yes")) throw std::runtime_error("'own.yes' is missing");
        return [&] { consented = true; };
    });
    // The advertisingId section is valid by itself, yet its failure text must stay empty because
    // "own" is refused.
    EXPECT_FALSE(
        StandInSettings::ApplyText(R"({"advertisingId": {"failure": "x"}, "own": {}})", "bad", targets));
    EXPECT_TRUE(advertisingId.failure.empty());
    ASSERT_TRUE(StandInSettings::ApplyText(
        R"({"attribution": {"adid": "device-7"}, "advertisingId": {"id": "id-1", "limitAdTracking": true},
            "own": {"yes": 1}})",
        "good", targets));
    EXPECT_EQ(attribution.adid, "device-7");
    EXPECT_EQ(advertisingId.info.id, "id-1");
    EXPECT_TRUE(advertisingId.info.limitAdTrackingEnabled);
    EXPECT_TRUE(consented);
}

}  // namespace
