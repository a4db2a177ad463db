#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/network/Reachability.h"
#include "platform/vendors/StandInSettings.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"
#include "support/TestEngine.h"

namespace {

// Everything the stand-in raised, in order, as "format.notification" texts.
struct Heard {
    std::vector<std::string> names;
    // The text of the latest load or display failure. Clearing names leaves it alone, so it can
    // still hold an earlier failure.
    std::string lastError;

    explicit Heard(AdMediationStandIn& mediation) {
        AdMediationNotifications& n = *mediation.Notifications();
        n.sdkInitialized.Add([this] { names.push_back("sdkInitialized"); });
        Listen(n.rewarded, "rewarded");
        Listen(n.interstitial, "interstitial");
        Listen(n.banner, "banner");
    }

    // The format is captured by value: the reference is bound to a temporary string made from the
    // literal in the constructor, gone long before a notification comes.
    void Listen(AdFormatNotifications& f, const std::string& format) {
        f.loaded.Add(
            [this, format](const std::string&, const AdInfo&) { names.push_back(format + ".loaded"); });
        f.loadFailed.Add([this, format](const std::string&, const AdError& error) {
            names.push_back(format + ".loadFailed");
            lastError = error.message;
        });
        f.displayed.Add(
            [this, format](const std::string&, const AdInfo&) { names.push_back(format + ".displayed"); });
        f.displayFailed.Add([this, format](const std::string&, const AdError& error, const AdInfo&) {
            names.push_back(format + ".displayFailed");
            lastError = error.message;
        });
        f.revenuePaid.Add([this, format](const std::string&, const AdInfo& info) {
            names.push_back(format + ".revenuePaid " + info.networkName + " " + std::to_string(info.revenue));
        });
        f.receivedReward.Add([this, format](const std::string&, const AdReward& reward, const AdInfo&) {
            names.push_back(format + ".receivedReward " + reward.label + " " + std::to_string(reward.amount));
        });
        f.hidden.Add(
            [this, format](const std::string&, const AdInfo&) { names.push_back(format + ".hidden"); });
    }
};

class AdMediationStandInTest : public ::testing::Test {
protected:
    // File logging is switched off before the first call, so initialisation isn't written either.
    // The step delivers sdkInitialized, which is then cleared so that tests start from an empty
    // list.
    AdMediationStandInTest() {
        mediation.log.writeToFile = false;
        mediation.InitializeSdk();
        engine.Step();
        heard.names.clear();
    }
    // Reachability is static state, and the last load case leaves it offline, so it is restored
    // for the tests that follow.
    ~AdMediationStandInTest() override { Reachability::SetInternetReachable(true); }

    TestEngine engine;
    AdMediationStandIn mediation;
    Heard heard{mediation};
};

struct LoadCase {
    const char* name;
    StandInReply load;
    bool offline;
    double notYetAt;    // seconds after the request when it must not be ready yet; 0: no such check
    double checkAfter;  // seconds after the request
    bool readyThen;
    std::vector<std::string> heard;
    std::string error;
};

TEST_F(AdMediationStandInTest, LoadsAsScriptedAndNeverInsideTheCall) {
    const LoadCase cases[] = {
        {"at once", {StandInReplyMode::AtOnce}, false, 0.0, 0.02, true, {"rewarded.loaded"}, ""},
        {"after a delay",
         {StandInReplyMode::AfterDelay, 1.5f},
         false,
         1.4,
         1.6,
         true,
         {"rewarded.loaded"},
         ""},
        {"never", {StandInReplyMode::Never}, false, 0.0, 10.0, false, {}, ""},
        {"failing",
         {StandInReplyMode::Fail, 0.0f, "no fill"},
         false,
         0.0,
         0.02,
         false,
         {"rewarded.loadFailed"},
         "no fill"},
        {"offline",
         {StandInReplyMode::AtOnce},
         true,
         0.0,
         0.02,
         false,
         {"rewarded.loadFailed"},
         standInOfflineError},
    };
    int unit = 0;
    for (const LoadCase& c : cases) {
        // A new unit for each case, so an advertisement made ready by an earlier one can't satisfy
        // this one.
        const std::string adUnitId = "unit-" + std::to_string(unit++);
        heard.names.clear();
        heard.lastError.clear();
        mediation.rewarded.load = c.load;
        Reachability::SetInternetReachable(!c.offline);
        mediation.LoadRewardedAd(adUnitId);
        // Even a reply scripted as AtOnce must wait for a step; a caller never gets its answer
        // while still inside the call.
        EXPECT_TRUE(heard.names.empty()) << c.name;
        EXPECT_FALSE(mediation.IsRewardedAdReady(adUnitId)) << c.name;
        if (c.notYetAt > 0.0) {
            engine.StepSeconds(c.notYetAt);
            EXPECT_FALSE(mediation.IsRewardedAdReady(adUnitId)) << c.name;
        }
        // Steps just the remaining time. The 1.5 second delay is bracketed this way: not ready
        // after 1.4, then 1.6 - 1.4 = 0.2 more and ready.
        engine.StepSeconds(c.checkAfter - c.notYetAt);
        EXPECT_EQ(mediation.IsRewardedAdReady(adUnitId), c.readyThen) << c.name;
        EXPECT_EQ(heard.names, c.heard) << c.name;
        EXPECT_EQ(heard.lastError, c.error) << c.name;
    }
}

struct ShowCase {
    const char* name;
    StandInReply show;
    bool closeRightAway;
    std::vector<std::string> heard;
};

TEST_F(AdMediationStandInTest, ShowsAsScriptedWithTheImpressionsRevenueAndTheReward) {
    mediation.rewarded.reward = {"Coins", 5};
    mediation.rewarded.revenue = 0.5;
    mediation.rewarded.networkName = "Net";
    // Built with the same std::to_string as in Heard, so both sides read 0.500000.
    const std::string paid = "rewarded.revenuePaid Net " + std::to_string(0.5);
    // Revenue follows the display, so it is paid even when the user closes early; the reward is
    // what gets lost then. A failed display brings neither revenue nor hidden.
    const ShowCase cases[] = {
        {"watched",
         {StandInReplyMode::AtOnce},
         false,
         {"rewarded.displayed", paid, "rewarded.receivedReward Coins 5", "rewarded.hidden"}},
        {"closed right after display",
         {StandInReplyMode::AfterDelay, 0.5f},
         true,
         {"rewarded.displayed", paid, "rewarded.hidden"}},
        {"display fails", {StandInReplyMode::Fail, 0.0f, "video broken"}, false, {"rewarded.displayFailed"}},
        {"never answers", {StandInReplyMode::Never}, false, {}},
    };
    int unit = 0;
    for (const ShowCase& c : cases) {
        const std::string adUnitId = "unit-" + std::to_string(unit++);
        mediation.rewarded.show = c.show;
        mediation.rewarded.closeRightAway = c.closeRightAway;
        mediation.LoadRewardedAd(adUnitId);
        engine.Step();
        heard.names.clear();
        mediation.ShowRewardedAd(adUnitId, "placement", "");
        mediation.ShowRewardedAd(adUnitId, "placement", "");  // ignored while the first is on its way
        EXPECT_TRUE(heard.names.empty()) << c.name;
        // Longer than the 0.5 second delay, so a second show that wasn't ignored would have time
        // to appear in the list.
        engine.StepSeconds(1.0);
        EXPECT_EQ(heard.names, c.heard) << c.name;
    }
    // Left by the failing case; the one after it never answers and so doesn't overwrite it.
    EXPECT_EQ(heard.lastError, "video broken");

    heard.names.clear();
    mediation.ShowInterstitial("never-loaded", "", "");
    engine.Step();
    EXPECT_EQ(heard.names, std::vector<std::string>{"interstitial.displayFailed"});
    EXPECT_EQ(heard.lastError, "no advertisement is ready");
}

TEST_F(AdMediationStandInTest, RefusesLoadsBeforeInitialisationAndOfAnEmptyUnitAndKeepsTheKeyOutOfItsLog) {
    AdMediationStandIn fresh;
    fresh.log.writeToFile = false;
    Heard freshHeard(fresh);
    fresh.SetSdkKey("SECRET-KEY");
    fresh.LoadInterstitial("unit");
    engine.Step();
    EXPECT_EQ(freshHeard.names, std::vector<std::string>{"interstitial.loadFailed"});
    EXPECT_EQ(freshHeard.lastError, "the SDK is not initialised");

    mediation.LoadRewardedAd("");
    engine.Step();
    EXPECT_EQ(heard.lastError, "the ad unit id is empty");

    EXPECT_EQ(fresh.sdkKey(), "SECRET-KEY");
    // The whole entry is compared: the log names the call but records no argument, although the
    // object itself keeps the key.
    EXPECT_EQ(fresh.log.calls()[0].dump(), R"({"service":"admediation","call":"SetSdkKey"})");
    for (const auto& call : fresh.log.calls()) EXPECT_EQ(call.dump().find("SECRET"), std::string::npos);
}

TEST_F(AdMediationStandInTest, BannerLoadsWhenCreatedAndPaysWhenShown) {
    mediation.CreateBanner("banner", AdBannerPosition::BottomCenter);
    engine.Step();
    EXPECT_EQ(heard.names, std::vector<std::string>{"banner.loaded"});
    EXPECT_FALSE(mediation.IsBannerShowing("banner"));
    mediation.ShowBanner("banner");
    engine.Step();
    EXPECT_TRUE(mediation.IsBannerShowing("banner"));
    // The list wasn't cleared after loading, so 2 means the loaded entry plus exactly one raised
    // by showing.
    EXPECT_EQ(heard.names.size(), 2u);
    mediation.DestroyBanner("banner");
    EXPECT_FALSE(mediation.IsBannerShowing("banner"));
}

TEST_F(AdMediationStandInTest, SettingsScriptEveryFormatWholeOrNotAtAll) {
    StandInTargets targets;
    targets.adMediation = &mediation;
    // The rewarded part is valid and comes first, but the banner's revenue is text where a number
    // belongs. The settings must be checked as a whole before a single field is changed.
    EXPECT_FALSE(StandInSettings::ApplyText(
        R"({"adMediation": {"rewarded": {"closeRightAway": true}, "banner": {"revenue": "lots"}}})", "bad",
        targets));
    EXPECT_FALSE(mediation.rewarded.closeRightAway);

    ASSERT_TRUE(StandInSettings::ApplyText(R"({"adMediation": {
        "initialize": {"reply": "never"}, "consentDialogState": "Applies",
        "rewarded": {"load": {"reply": "afterDelay", "delay": 2}, "show": {"reply": "fail", "error": "broken"},
                     "closeRightAway": true, "reward": {"label": "Gems", "amount": 3}, "revenue": 0.02,
                     "networkName": "Network B"},
        "interstitial": {"load": {"reply": "never"}}}})",
                                           "good", targets));
    EXPECT_EQ(mediation.initializeReply.mode, StandInReplyMode::Never);
    EXPECT_EQ(mediation.consentDialogState, AdConsentDialogState::Applies);
    EXPECT_EQ(mediation.rewarded.load.mode, StandInReplyMode::AfterDelay);
    EXPECT_FLOAT_EQ(mediation.rewarded.load.delaySeconds, 2.0f);
    EXPECT_EQ(mediation.rewarded.show.mode, StandInReplyMode::Fail);
    EXPECT_EQ(mediation.rewarded.show.error, "broken");
    EXPECT_TRUE(mediation.rewarded.closeRightAway);
    EXPECT_EQ(mediation.rewarded.reward.label, "Gems");
    EXPECT_EQ(mediation.rewarded.reward.amount, 3);
    EXPECT_DOUBLE_EQ(mediation.rewarded.revenue, 0.02);
    EXPECT_EQ(mediation.rewarded.networkName, "Network B");
    EXPECT_EQ(mediation.interstitial.load.mode, StandInReplyMode::Never);
    // A format missing from the text keeps the values it had.
    EXPECT_EQ(mediation.banner.load.mode, StandInReplyMode::AtOnce) << "untouched";
}

}  // namespace
