/*
 * Plays the whole start of the legacy SDK against simulated services and checks its order, its
 * waiting points and what each service receives. LegacySdkScene holds the services and the
 * settings text; a test sets their replies first, then boots and steps the engine through
 * simulated time. Consent answers come first, then mediation, then attribution and the analytics
 * services, and a step that gets no reply holds back those behind it. Results are read from the
 * services' call logs, from QuarnSdkBase::Instance() and from the order of lines in the engine's
 * log. The last test follows one paid advertisement to the services that record its revenue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "support/LegacySdkScene.h"

namespace {

// The place of the first line that starts with prefix, or -1.
int LineOf(const LogCapture& log, const std::string& prefix) {
    const auto& entries = log.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test that does not scan the rest of the line.
        if (entries[i].text.rfind(prefix, 0) == 0) return static_cast<int>(i);
    }
    return -1;
}

// The beginnings of the log lines a complete start writes, in the order they must first appear.
// Text after the prefix is ignored, so a line may carry values.
const char* const startUpOrder[] = {
    "QuarnSdkBase.InitializeMonetizationSdk",  "QuarnSdkBase.OnMonetizationSdkInitialized",
    "QuarnSdk.INIT_OnMonetizationSdkReady",    "QuarnSdkBase.InitializeAttributionSdk",
    "QuarnSdk.INIT_OnAttributionSdkReady",     "QuarnSdkBase.InitializeGameAnalytics",
    "QuarnSdkBase.CacheMetadata",              "QuarnSdk.INIT_OnQuarnSdkReady",
    "QuarnSdk.InitializeQuarnSdk completed",   "QuarnSdkBase.SendFirstLaunchEvent",
    "QuarnSdkInitializer.OnQuarnSdkInitialized",
};

TEST(QuarnSdkStartUp, RunsInOrderOnceTheMediationSdkIsReady) {
    LegacySdkScene sdk;
    // The reply arrives 2 seconds after the call. At 1.5 seconds the call has been made but not
    // answered; the further 1.0 second below passes that point.
    sdk.mediation.initializeReply = {StandInReplyMode::AfterDelay, 2.0f};
    sdk.Boot();
    sdk.engine.StepSeconds(1.5);
    EXPECT_EQ(sdk.mediation.log.Count("InitializeSdk"), 1);
    EXPECT_EQ(sdk.mediation.sdkKey(), "test-mediation-key");
    EXPECT_FALSE(sdk.attribution.started()) << "attribution waits for mediation";
    EXPECT_FALSE(sdk.gameAnalytics.initialized());

    sdk.engine.StepSeconds(1.0);
    ASSERT_TRUE(QuarnSdkBase::Instance().IsInitialized());
    // Starting at -1 lets the first line be at index 0. A line that is missing also gives -1,
    // which is never greater than previous, so absence fails the same check as a wrong order.
    int previous = -1;
    for (const char* line : startUpOrder) {
        const int at = LineOf(sdk.engine.log(), line);
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    EXPECT_EQ(sdk.attribution.config().appToken, "test-app-token");
    // Production and the Error level go with test mode being off; the test further down that
    // switches it on expects Sandbox and Debug.
    EXPECT_EQ(sdk.attribution.config().environment, AttributionEnvironment::Production);
    EXPECT_EQ(sdk.attribution.config().logLevel, AttributionLogLevel::Error);
    // After the start the mediation SDK made a banner and asked for one advertisement of each format.
    EXPECT_EQ(sdk.mediation.log.Count("CreateBanner"), 1);
    EXPECT_EQ(sdk.mediation.log.Count("LoadInterstitial"), 1);
    EXPECT_EQ(sdk.mediation.log.Count("LoadRewardedAd"), 1);
    EXPECT_EQ(sdk.mediation.log.Count("ShowMediationDebugger"), 0) << "test mode is off";
}

TEST(QuarnSdkStartUp, StaysAtTheMediationStepWhenItsSdkNeverReports) {
    LegacySdkScene sdk;
    // Ten seconds pass without a reply and the start neither gives up nor goes on, so there is no
    // timeout within that time.
    sdk.mediation.initializeReply = {StandInReplyMode::Never};
    sdk.Boot();
    sdk.engine.StepSeconds(10.0);
    EXPECT_FALSE(QuarnSdkBase::Instance().IsInitialized());
    // Started and initialized are separate marks: while the start is waiting, the first is set and
    // the second is not.
    EXPECT_TRUE(QuarnSdkBase::Instance().IsInitializationStarted());
    EXPECT_FALSE(sdk.attribution.started());
    EXPECT_TRUE(sdk.attribution.trackedEventTokens().empty()) << "no first-launch event";
    EXPECT_EQ(LineOf(sdk.engine.log(), "QuarnSdkInitializer.OnQuarnSdkInitialized"), -1);
}

// A mediation SDK that reports itself ready inside its initialise call is heard: the start subscribes
// first.
TEST(QuarnSdkStartUp, HearsAReadyReportRaisedInsideTheInitialiseCall) {
    LegacySdkScene sdk(R"({"max_testModeEnabled": true, "adjust_testModeEnabled": true})");
    // The ready report comes before the initialise call has returned. A handler added after that
    // call would miss it, and the start would wait for good.
    sdk.mediation.initializeInsideTheCall = true;
    sdk.Boot();
    sdk.engine.Step(2);
    EXPECT_TRUE(QuarnSdkBase::Instance().IsInitialized());
    EXPECT_EQ(sdk.mediation.log.Count("ShowMediationDebugger"), 1) << "test mode opens the debugger";
    EXPECT_EQ(sdk.attribution.config().environment, AttributionEnvironment::Sandbox);
    EXPECT_EQ(sdk.attribution.config().logLevel, AttributionLogLevel::Debug);
}

TEST(QuarnSdkStartUp, ASecondStartReloadsTheSettingsWarnsAndNeverCallsBack) {
    LegacySdkScene sdk;
    sdk.BootStarted();
    bool called = false;
    // The callback given to a second start is dropped, so a caller must not wait for it.
    QuarnSdk::InitializeQuarnSdk([&] { called = true; });
    sdk.engine.StepSeconds(1.0);
    EXPECT_FALSE(called);
    // One load from the first start and one from this call: the settings are read again even
    // though nothing else is repeated.
    EXPECT_EQ(sdk.engine.log().Count("QuarnSdkData.RefreshQuarnSdkData loaded test settings"), 2);
    // Once a start has completed, the warning shows started as False and initialized as True, so
    // the started mark alone does not reveal an earlier start.
    EXPECT_EQ(sdk.engine.log().Count("QuarnSdkBase.InitializeQuarnSdk already started: False , initialized: True"),
              1);
    EXPECT_EQ(sdk.mediation.log.Count("InitializeSdk"), 1);
}

// Nothing that can track starts before the consent answers are known; then each service gets the answer
// under its own identifier (the attribution SDK the attribution provider's).
TEST(QuarnSdkStartUp, WaitsForTheConsentAnswersAndPassesEachServiceItsOwn) {
    LegacySdkScene sdk;
    sdk.consent.answersKnown = false;
    sdk.Boot(true, true);
    // The consent source has no answers yet, so after 2 seconds no service may have been called at
    // all, not even to prepare itself.
    sdk.engine.StepSeconds(2.0);
    EXPECT_TRUE(sdk.mediation.log.calls().empty());
    EXPECT_TRUE(sdk.attribution.log.calls().empty());
    EXPECT_FALSE(sdk.gameAnalytics.initialized());
    EXPECT_TRUE(sdk.appAnalytics.events().empty());

    // The answers are mixed on purpose. With the same answer everywhere, a service that was handed
    // its neighbour's consent would go unnoticed.
    sdk.consent.consents = {{QuarnSdkConsentSource::adMediationId, true},
                            {QuarnSdkConsentSource::gameAnalyticsId, false},
                            {QuarnSdkConsentSource::appAnalyticsId, true},
                            {QuarnSdkConsentSource::attributionId, false}};
    sdk.consent.answersKnown = true;
    sdk.engine.StepSeconds(0.5);
    ASSERT_TRUE(QuarnSdkBase::Instance().IsInitialized());
    EXPECT_TRUE(sdk.mediation.hasUserConsent());
    EXPECT_FALSE(sdk.gameAnalytics.hasConsent());
    EXPECT_TRUE(sdk.appAnalytics.consentGranted());
    EXPECT_TRUE(sdk.appAnalytics.collectionEnabled());
    EXPECT_FALSE(sdk.attribution.config().measurementConsent);
    // Without consent for attribution the identifier is an empty optional, not an empty text.
    EXPECT_FALSE(QuarnSdk::METADATA_GetAdjustId().has_value());
    // Stops the test if the manager is gone, because the next line goes through the pointer.
    ASSERT_TRUE(QuarnSdkFirebaseManager::Instance);
    EXPECT_EQ(QuarnSdkFirebaseManager::Instance->FirebaseApp(), std::optional<std::string>("[DEFAULT]"));
}

// One token for each of two runs on the same store, and the number of events each run has to send.
struct FirstLaunchCase {
    const char* firstToken;
    const char* secondToken;
    int firstRunEvents;
    int secondRunEvents;
};

// The once-per-install event over two runs on one store.
TEST(QuarnSdkStartUp, FirstLaunchEventIsSentOncePerStoreAndOnlyWithAToken) {
    // With a token in both runs the first sends the event and the second stays quiet. With no
    // token at first nothing is sent and nothing is marked, so the second run still sends it.
    const FirstLaunchCase cases[] = {
        {"launch-token", "launch-token", 1, 0},
        {"", "launch-token", 0, 1},
    };
    for (const FirstLaunchCase& c : cases) {
        // Created outside the loop over the runs, so it outlives both scenes and carries the mark
        // from one to the next. A new one for each case keeps the cases apart.
        const std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
        int events[2] = {0, 0};
        const char* tokens[2] = {c.firstToken, c.secondToken};
        for (int run = 0; run < 2; ++run) {
            // A new scene for each run plays the part of the game being started again: everything
            // in it is fresh and the store alone remembers.
            LegacySdkScene sdk(std::string(R"({"adjust_eventFirstLaunchToken": ")") + tokens[run] + "\"}");
            // Must come before the boot, so that the start reads and writes its first-launch mark
            // in the shared store.
            KeyValueStore::SetCurrent(store.get());
            sdk.BootStarted();
            events[run] = static_cast<int>(sdk.attribution.trackedEventTokens().size());
            if (events[run] == 1) {
                EXPECT_EQ(sdk.attribution.trackedEventTokens()[0], "launch-token");
            }
            if (run == 0) {
                // -1 is the fallback for an absent key. It shows that a run without a token did
                // not write the mark, not even as 0.
                EXPECT_EQ(store->GetInt(QuarnSdkBase::_quarnsdkAdjustEventFirstLaunch, -1), c.firstRunEvents ? 1 : -1);
            }
        }
        // SetCurrent was given a bare pointer, and the store is destroyed at the end of this
        // round, so the pointer is withdrawn first.
        KeyValueStore::SetCurrent(nullptr);
        EXPECT_EQ(events[0], c.firstRunEvents) << c.firstToken;
        EXPECT_EQ(events[1], c.secondRunEvents) << c.secondToken;
        // Holds in both cases, because one of the two runs sends the event and records it.
        EXPECT_GE(store->writes(), 1);
    }
}

// One paid impression: attribution once, app analytics twice with the six parameters in order, and
// game analytics through its own subscription.
TEST(QuarnSdkStartUp, AnImpressionsRevenueReachesEveryService) {
    LegacySdkScene sdk;
    // Set before the boot, so the advertisement loaded during the start already carries this
    // revenue and network.
    sdk.mediation.rewarded.revenue = 0.0125;
    sdk.mediation.rewarded.networkName = "Network A";
    sdk.Boot(true, true);
    sdk.engine.StepSeconds(0.5);
    ASSERT_TRUE(QuarnSdkBase::Instance().IsInitialized());
    // Drops the events the start itself produced, so that what is counted below comes from the
    // advertisement shown next.
    sdk.appAnalytics.ClearEvents();
    sdk.gameAnalytics.ClearEvents();

    QuarnSdk::REWARDED_ShowRewarded({}, {});
    sdk.engine.Step(2);

    std::vector<nlohmann::ordered_json> revenue;
    for (const auto& call : sdk.attribution.log.calls())
        if (call["call"] == "TrackAdRevenue") revenue.push_back(call);
    // Stops on any other count, since the first entry is read right after.
    ASSERT_EQ(revenue.size(), 1u);
    // The dumped text is compared, so the order of the keys is checked along with their values,
    // and an empty placement has to be present as an empty text.
    EXPECT_EQ(revenue[0].dump(),
              R"({"service":"attribution","call":"TrackAdRevenue","source":"applovin_max_sdk","revenue":0.0125,)"
              R"("currency":"USD","adRevenueNetwork":"Network A","adRevenueUnit":"rewarded-unit","adRevenuePlacement":""})");

    std::vector<std::string> names;
    for (const auto& event : sdk.appAnalytics.events()) {
        // Entries without a name are passed over; looking the name up in a constant object that
        // lacks it would not be allowed.
        if (!event.contains("name")) continue;
        names.push_back(event["name"]);
        EXPECT_EQ(event["parameters"].dump(),
                  R"({"ad_platform":"applovin_max","ad_source":"Network A","ad_unit_name":"rewarded-unit",)"
                  R"("ad_format":"Rewarded Video","value":0.0125,"currency":"USD"})");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));

    int impressions = 0;
    // The comparison gives true or false and adds 1 or 0. The default of an empty text covers
    // events that have no type.
    for (const auto& event : sdk.gameAnalytics.events()) impressions += event.value("type", "") == "impression";
    EXPECT_EQ(impressions, 1);
}

}  // namespace
