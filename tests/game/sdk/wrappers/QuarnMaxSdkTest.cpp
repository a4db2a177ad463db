/*
 * Runs the MAX provider against an AdMediationStandIn, from its start-up routine to the callbacks
 * and revenue reports of single ads. The fixture installs the service and the settings before it
 * creates the provider, and Start then runs the routine on a Runner while stepping the engine.
 * Loads and shows are answered in later frames, so the tests call, check what happened inside the
 * call, step two frames and check again. Heard collects what each pair of callbacks was told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/wrappers/QuarnMaxSdk.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "support/TestEngine.h"

namespace {

// Runs the provider's start the way the hub's mediation stage does.
class Runner final : public Behaviour {};

// What a pair of callbacks heard.
struct Heard {
    int successes = 0;
    // Every error text is kept, so a comparison with a one-element list also catches a failure
    // that is reported twice.
    std::vector<std::string> failures;

    // Both callbacks point back to this object, so it must outlive the frames in which they can be
    // called.
    QuarnCallback Success() {
        return [this] { ++successes; };
    }
    QuarnFailCallback Failure() {
        return [this](const std::string& error) { failures.push_back(error); };
    }
};

class QuarnMaxSdkTest : public ::testing::Test {
protected:
    QuarnMaxSdkTest() {
        mediation.log.writeToFile = false;
        IAdMediation::SetCurrent(&mediation);
        // The ready timeout of 1 second matters most here: the start-up tests choose their delays
        // and limits around it.
        settings->ApplyJson({{"maxsdk_applovinSdkKey", "secret-sdk-key"},
                             {"maxsdk_adUnitAndroidRewarded", "rewarded-unit"},
                             {"maxsdk_adUnitAndroidInterstitial", "interstitial-unit"},
                             {"maxsdk_adUnitAndroidBanner", "banner-unit"},
                             {"maxsdk_readyTimeout", 1.0}},
                            "test");
        Quarn::registry().QuarnConfigObject = settings;
        // Comes last because the service and the settings must be in place before the provider is
        // created.
        provider = &GameObject::Create("QuarnMaxSdk").AddComponent<QuarnMaxSdk>();
    }
    // Clears the global pointer before the mediation member is destroyed.
    ~QuarnMaxSdkTest() override { IAdMediation::SetCurrent(nullptr); }

    // The mediation stage: consent given; true when it ended within seconds.
    bool Start(double seconds = 3.0) {
        QuarnInitializationArguments arguments;
        arguments.funcPrivacyGetConsentByDpsTemplateIdOrName = [](const std::string&) { return true; };
        arguments.funcPrivacyGetUserId = [] { return std::string("user-1"); };
        const RoutineHandle stage = runner.StartRoutine(provider->InitializeAsync(arguments));
        for (double waited = 0.0; stage.IsRunning() && waited < seconds; waited += TestEngine::frameSeconds)
            engine.Step();
        return !stage.IsRunning();
    }

    AdMediationStandIn mediation;
    TestEngine engine;
    std::shared_ptr<QuarnConfigObject> settings = std::make_shared<QuarnConfigObject>();
    // Spawned by the engine, so it has to be declared after it: members are initialized in the
    // order they are declared.
    Runner& runner = engine.Spawn<Runner>("Runner");
    Ref<QuarnMaxSdk> provider;
};

TEST_F(QuarnMaxSdkTest, TheStageWaitsForTheReadyReportWithTheUsersConsentAndKey) {
    // Half a second is less than the 1 second timeout, so the stage has to end through the ready
    // report and not by giving up.
    mediation.initializeReply = {StandInReplyMode::AfterDelay, 0.5f, ""};
    ASSERT_TRUE(Start());
    EXPECT_TRUE(provider->initialized());
    EXPECT_TRUE(mediation.hasUserConsent());
    EXPECT_FALSE(mediation.doNotSell());
    EXPECT_EQ(mediation.sdkKey(), "secret-sdk-key");
    EXPECT_TRUE(engine.log().Contains("QuarnMaxSdk.OnSdkInitializedEvent"));
    EXPECT_TRUE(engine.log().Contains("QuarnMaxSdk.Initialize end"));
    EXPECT_FALSE(engine.log().Contains("secret-sdk-key"));
}

TEST_F(QuarnMaxSdkTest, AServiceThatNeverReportsReadyIsWaitedForOnlyUpToTheTimeOut) {
    mediation.initializeReply.mode = StandInReplyMode::Never;
    // The limit of 3 seconds is well above the timeout of 1 second. A true result therefore means
    // that the provider stopped waiting by itself, while initialized stays false.
    ASSERT_TRUE(Start(3.0));
    EXPECT_FALSE(provider->initialized());
    EXPECT_TRUE(engine.log().Contains("QuarnMaxSdk.Initialize the ad-mediation service did not report ready within 1 s"));
}

TEST_F(QuarnMaxSdkTest, HasRewardedAnswersAtOnceWhenReadyAndOnlyWhenTheLoadEndsOtherwise) {
    ASSERT_TRUE(Start());
    Heard first;
    provider->HasRewarded(first.Success(), first.Failure());
    EXPECT_EQ(first.successes, 0);  // loading
    engine.Step(2);
    EXPECT_EQ(first.successes, 1);
    EXPECT_TRUE(first.failures.empty());

    Heard second;
    provider->HasRewarded(second.Success(), second.Failure());
    EXPECT_EQ(second.successes, 1);  // ready: inside the call, no pair kept
    engine.Step(2);
    // The first pair was dropped after its one answer, so the second check does not call it again.
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(second.successes, 1);
}

TEST_F(QuarnMaxSdkTest, ARewardThenACloseSucceedsOnceAndACloseWithoutRewardFailsWithTheFailSafe) {
    ASSERT_TRUE(Start());
    // Both rounds use the same provider, so the second also shows that the reward of the first is
    // not remembered.
    for (const bool closedEarly : {false, true}) {
        SCOPED_TRACE(closedEarly ? "closed before the reward" : "watched to the end");
        // Has to be set before the show, which is where the ad is closed with or without a reward.
        mediation.rewarded.closeRightAway = closedEarly;
        Heard loaded;
        provider->HasRewarded(loaded.Success(), loaded.Failure());
        engine.Step(2);
        ASSERT_EQ(loaded.successes, 1);
        Heard shown;
        provider->ShowRewarded(shown.Success(), shown.Failure());
        engine.Step(2);
        if (closedEarly) {
            EXPECT_EQ(shown.successes, 0);
            EXPECT_EQ(shown.failures, (std::vector<std::string>{QuarnMaxSdk::hiddenBeforeRewardText}));
        } else {
            // One success for the reward and the close together: the close that follows a reward
            // must not add a second answer or a failure.
            EXPECT_EQ(shown.successes, 1);
            EXPECT_TRUE(shown.failures.empty());
        }
    }
}

TEST_F(QuarnMaxSdkTest, ASecondLoadCheckReplacesThePendingPairAndAShowWithoutAnAdFailsAtOnce) {
    ASSERT_TRUE(Start());
    Heard refused;
    // Nothing has been loaded yet, so the refusal comes inside the call; no frame is stepped
    // before the check.
    provider->ShowInterstitial(refused.Success(), refused.Failure());
    EXPECT_EQ(refused.failures,
              (std::vector<std::string>{"QuarnMaxSdk.ShowInterstitial end error: you must invoke HasInterstitial first!"}));
    EXPECT_EQ(refused.successes, 0);

    Heard first, second;
    provider->HasInterstitial(first.Success(), first.Failure());
    // Called while the first check is still loading. The new pair takes the place of the old one,
    // which hears nothing, not even a failure.
    provider->HasInterstitial(second.Success(), second.Failure());
    engine.Step(2);
    EXPECT_EQ(first.successes, 0);
    EXPECT_EQ(second.successes, 1);
    EXPECT_TRUE(first.failures.empty());
}

TEST_F(QuarnMaxSdkTest, LoadAndDisplayFailuresCarryTheErrorCodeNameAndMessage) {
    ASSERT_TRUE(Start());
    // Changed after the start; the load that HasRewarded asks for below uses it.
    mediation.rewarded.load = {StandInReplyMode::Fail, 0.0f, "no fill"};
    Heard loaded;
    provider->HasRewarded(loaded.Success(), loaded.Failure());
    engine.Step(2);
    ASSERT_EQ(loaded.failures.size(), 1u);
    // Only the end of the text is compared, since the error code and its name stand before the
    // message.
    EXPECT_NE(loaded.failures[0].find(" : no fill"), std::string::npos) << loaded.failures[0];
    EXPECT_TRUE(engine.log().Contains("QuarnMaxSdk.OnAdLoadFailedEventRewarded, code: "));
}

TEST_F(QuarnMaxSdkTest, EveryImpressionReachesTheBackEndAndTheAttributionProvider) {
    std::vector<QuarnAdRevenue> reported;
    std::vector<std::pair<std::string, double>> attributed;
    Quarn::registry().Quarnlytics.ActionQuarnlyticsOnAdRevenueEarnedMax = [&](const QuarnAdRevenue& revenue) {
        reported.push_back(revenue);
    };
    Quarn::registry().ActionAttributionAdRevenueEventMaxSdk = [&](const std::string& network, double revenue,
                                                                  const std::string& currency) {
        EXPECT_EQ(currency, "USD");
        attributed.emplace_back(network, revenue);
    };
    ASSERT_TRUE(Start());
    mediation.interstitial.revenue = 0.0125;
    // Only the load is wanted here, so the call must accept a pair of empty callbacks.
    provider->HasInterstitial(nullptr, nullptr);
    engine.Step(2);
    Heard shown;
    provider->ShowInterstitial(shown.Success(), shown.Failure());
    engine.Step(2);
    EXPECT_EQ(shown.successes, 1);  // an interstitial succeeds when it is closed

    AdInfo info;
    info.format = AdFormat::Banner;
    info.networkName = "net";
    // netA appears twice. The first latency is kept, so the report holds netA with 30 and netB
    // with 50, and the 70 is dropped.
    info.waterfall.networkResponses = {{"netA", 30}, {"netB", 50}, {"netA", 70}};
    // Raised directly on the notifications, so the banner and rewarded reports need no loaded ad.
    mediation.Notifications()->banner.revenuePaid.Invoke("banner-unit", info);
    // Has no waterfall and no network name; the impression must still be passed on, with an empty
    // latency list.
    AdInfo empty;
    empty.format = AdFormat::Rewarded;
    mediation.Notifications()->rewarded.revenuePaid.Invoke("rewarded-unit", empty);

    // In the order they were raised: the interstitial shown above, the banner, then the empty
    // rewarded one.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0].platform, "MAX");
    EXPECT_EQ(reported[0].adType, "INTER");
    EXPECT_DOUBLE_EQ(reported[0].revenue, 0.0125);
    EXPECT_EQ(reported[1].latencyNetwork, (std::vector<std::pair<std::string, std::int64_t>>{{"netA", 30}, {"netB", 50}}));
    EXPECT_TRUE(reported[2].latencyNetwork.empty());
    ASSERT_EQ(attributed.size(), 3u);
    EXPECT_DOUBLE_EQ(attributed[0].second, 0.0125);
    EXPECT_TRUE(engine.log().Contains("QuarnMaxSdk.OnAdRevenuePaidEventBanner adInfo:"));
}

}  // namespace
