/*
 * Checks what the attribution provider sends to its service and what it passes on to the back end,
 * with an AttributionStandIn in place of the real service. Start fills the hub's registry with
 * settings, spawns the provider, calls the attribution stage through the registry and steps two
 * frames. The conversion report arrives within those frames, so a test that wants to see it must
 * call ListenAsTheBackEnd and script the report before Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/wrappers/QuarnAppsFlyer.h"
#include "platform/vendors/attribution/AttributionStandIn.h"
#include "support/TestEngine.h"

namespace {

class QuarnAppsFlyerTest : public ::testing::Test {
protected:
    // Runs after the members below are built, and before Start spawns the provider, so the
    // provider finds this service as the current one.
    QuarnAppsFlyerTest() {
        attribution.log.writeToFile = false;
        IInstallAttribution::SetCurrent(&attribution);
    }
    // The global pointer is cleared while the attribution member still exists, since members are
    // destroyed after this body.
    ~QuarnAppsFlyerTest() override { IInstallAttribution::SetCurrent(nullptr); }

    // The provider, started in the attribution stage with these settings and this consent.
    QuarnAppsFlyer& Start(bool consent, bool conversionData = true) {
        auto settings = std::make_shared<QuarnConfigObject>();
        settings->ApplyJson({{"appsflyer_devKey", "secret-dev-key"}, {"appsflyer_getConversionData", conversionData}},
                            "test");
        Quarn::registry().QuarnConfigObject = settings;
        QuarnAppsFlyer& provider = engine.Spawn<QuarnAppsFlyer>("QuarnAppsFlyer");
        QuarnInitializationArguments arguments;
        // One answer for whichever template is asked about; consent is captured by value because
        // the function may be kept after Start returns.
        arguments.funcPrivacyGetConsentByDpsTemplateIdOrName = [consent](const std::string&) { return consent; };
        arguments.funcPrivacyGetUserId = [] { return std::string("user-1"); };
        Quarn::registry().ActionAttributionInit(arguments);
        engine.Step(2);  // the conversion report comes in a later frame
        return provider;
    }

    // Reports that reached the back end's entry: (key, value, type).
    void ListenAsTheBackEnd() {
        Quarn::registry().Quarnlytics.ActionQuarnlyticsOnAttributionChangedAppsflyer =
            [this](const std::string& key, const std::string& value, const std::string& type) {
                reports.push_back({key, value, type});
            };
    }

    // Declared before the engine, so it is destroyed after the engine and the components living in
    // it.
    AttributionStandIn attribution;
    TestEngine engine;
    std::vector<std::vector<std::string>> reports;
};

TEST_F(QuarnAppsFlyerTest, ConversionAndAppOpenReportsReachTheBackEnd) {
    ListenAsTheBackEnd();
    attribution.conversionData = R"({"af_status":"Organic"})";
    Start(true);
    attribution.ReportAppOpen(R"({"link":"x"})");
    // Empty data with an error text takes the failure path, where the error text becomes the
    // reported value.
    attribution.ReportAppOpen("", "link expired");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"q_attribution_onConversionDataSuccess", R"({"af_status":"Organic"})",
                                                    "onConversionDataSuccess"}));
    EXPECT_EQ(reports[1][2], "onAppOpenAttribution");
    EXPECT_EQ(reports[2], (std::vector<std::string>{"q_attribution_onAppOpenAttributionFailure", "link expired",
                                                    "onAppOpenAttributionFailure"}));
    EXPECT_EQ(attribution.log.Count("SetCustomerUserId"), 1);
    EXPECT_EQ(attribution.log.Count("AnonymizeUser"), 0);
    EXPECT_FALSE(engine.log().Contains("secret-dev-key"));
    // The log records that a key was given, not the key itself.
    EXPECT_EQ(attribution.log.calls().front()["devKeyGiven"], true);
}

TEST_F(QuarnAppsFlyerTest, WithoutTheWishForConversionDataNoReportReachesTheBackEnd) {
    ListenAsTheBackEnd();
    // A back end is listening, so the empty list is due to the setting, which holds back app-open
    // reports as well as conversion data.
    Start(true, false);
    attribution.ReportAppOpen(R"({"link":"x"})");
    EXPECT_TRUE(reports.empty());
}

TEST_F(QuarnAppsFlyerTest, WithoutConsentTheUserIsAnonymousAndWithoutABackEndReportsOnlyLog) {
    // No listener is set in this test; the report must still reach the log.
    Start(false);
    EXPECT_EQ(attribution.log.Count("AnonymizeUser"), 1);
    EXPECT_EQ(attribution.log.Count("SetCustomerUserId"), 0);
    EXPECT_TRUE(engine.log().Contains("QuarnAppsFlyer.onConversionDataSuccess conversionData: "));
}

TEST_F(QuarnAppsFlyerTest, AnImpressionIsLoggedInTheAdRevenueModuleWithItsMediationType) {
    Start(true);
    Quarn::registry().ActionAttributionAdRevenueEventMaxSdk("NetworkA", 0.0125, "USD");
    Quarn::registry().ActionAttributionAdRevenueEventIronSource("NetworkB", 0.5, "USD");
    std::vector<nlohmann::ordered_json> logged;
    // The log also holds the calls made at start-up, so the revenue calls are picked out first.
    for (const auto& call : attribution.log.calls())
        if (call["call"] == "LogAdRevenue") logged.push_back(call);
    ASSERT_EQ(logged.size(), 2u);
    // Compared as text, so the order of the keys counts too. The two entry points differ in the
    // mediation number they send: 3 here and 2 for the IronSource one.
    EXPECT_EQ(logged[0].dump(),
              R"({"service":"installattribution","call":"LogAdRevenue","monetizationNetwork":"NetworkA",)"
              R"("mediationNetwork":3,"eventRevenue":0.0125,"revenueCurrency":"USD","additionalParameters":{}})");
    EXPECT_EQ(logged[1]["mediationNetwork"], 2);
    EXPECT_TRUE(engine.log().Contains(
        "QuarnAppsFlyer.SendEvent_AD_REVENUE_MAXSDK monetizationNetwork: NetworkA , eventRevenue: 0.0125 , "
        "revenueCurrency: USD"));
}

}  // namespace
