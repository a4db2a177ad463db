/*
 * Drives the static QuarnSdk calls against a LegacySdkScene whose advertising, rating and
 * identifier services are scripted by each test. The table of PairCase rows carries most of the
 * callback rules: a row scripts the mediation, the shared test body boots the scene, makes one
 * request with two Probes, and compares their counts inside the call and again after two simulated
 * seconds. The other tests cover the event relay, the banner loop, the rating address, consent
 * status, metadata and the debug operations. Replies that affect start-up must be scripted before
 * the boot, because the first loads are asked for in the frames right after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>

#include "platform/vendors/device/DeviceInfo.h"
#include "support/LegacySdkScene.h"

namespace {

// Counts what one pair of callbacks was given.
struct Probe {
    // Counts run over the Probe's whole life, so one Probe used for two requests would add their
    // answers together.
    int successes = 0;
    int failures = 0;
    std::string lastError = "(none)";  // "(none)" while a failure carried no error

    // The callback holds a plain pointer to this Probe, so the Probe must stay at its address and
    // outlive any frame that can still answer.
    QuarnSdkSuccessCallback Success() {
        return [this] { ++successes; };
    }
    QuarnSdkFailCallback Fail() {
        // The error pointer may be null. The message is copied into lastError, so nothing refers
        // to the error after the callback returns, and a later failure overwrites an earlier one,
        // with "(none)" if it brings no error.
        return [this](const AdError* error) {
            ++failures;
            lastError = error ? error->message : "(none)";
        };
    }
};

// Expected counts for one Probe, written as successes then failures: {0, 1} means one failure and
// no success.
struct Calls {
    int successes;
    int failures;
};

// One row of the table. The rows are filled by position, so the order of these fields is the order
// of the braces below: a's counts inside the call, a's counts later, b's counts later, then an
// optional error text.
struct PairCase {
    const char* name;
    std::function<void(AdMediationStandIn&)> script;  // before the boot
    std::function<void(Probe& a, Probe& b)> request;  // right after the first advertisements loaded
    Calls aInside;                                    // a's calls before request returned
    // Counted from the request onwards, not from the first check: a request answered at once has
    // {1, 0} here as well as in aInside, and {2, 0} would mean that it was answered again.
    Calls aLater;                                     // a's calls two seconds later
    Calls bLater;
    // Rows that expect success, or a failure without an error, leave this out, since an untouched
    // Probe holds the same text.
    std::string aError = "(none)";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PairCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

// For rows that keep the mediation's default replies; script must hold something callable, because
// the test body calls it unconditionally.
void Nothing(AdMediationStandIn&) {}

// One second lies between the two moments the test looks at: the three frames before the request
// are too short for the load to end, and the two seconds after it are long enough.
void RewardedLoadsAfterOneSecond(AdMediationStandIn& m) {
    m.rewarded.load = {StandInReplyMode::AfterDelay, 1.0f};
}

// The same timing for interstitials, so a request made after three frames still finds the load
// under way.
void InterstitialLoadsAfterOneSecond(AdMediationStandIn& m) {
    m.interstitial.load = {StandInReplyMode::AfterDelay, 1.0f};
}

// Holds no scene of its own: the test body creates it, so the row's script can run between
// construction and the boot.
class QuarnSdkPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(QuarnSdkPairs, CompleteAsTheFormatAndPhaseSay) {
    const PairCase& c = GetParam();
    LegacySdkScene sdk;
    c.script(sdk.mediation);
    sdk.Boot();
    sdk.engine.Step(3);  // mediation ready, the first loads asked for
    // Fresh Probes, handed over only after the start-up loads were asked for, so those loads
    // cannot add to the counts.
    Probe a;
    Probe b;
    c.request(a, b);
    // No frame has run since the request, so a count here can only come from a callback made
    // inside the call itself.
    EXPECT_EQ(a.successes, c.aInside.successes) << "inside the call";
    EXPECT_EQ(a.failures, c.aInside.failures) << "inside the call";
    // Two seconds cover the longest delay in the table, the one-second load, and leave time for a
    // wrong second answer to show up in the totals.
    sdk.engine.StepSeconds(2.0);
    EXPECT_EQ(a.successes, c.aLater.successes);
    EXPECT_EQ(a.failures, c.aLater.failures);
    EXPECT_EQ(a.lastError, c.aError);
    EXPECT_EQ(b.successes, c.bLater.successes);
    EXPECT_EQ(b.failures, c.bLater.failures);
}

// The last argument turns each row's name into the test's suffix, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, QuarnSdkPairs,
    ::testing::Values(
        PairCase{"RewardedReady", Nothing,
                 [](Probe& a, Probe&) { QuarnSdk::REWARDED_HasRewarded(a.Success(), a.Fail()); }, {1, 0}, {1, 0},
                 {0, 0}},
        // Not ready answers at once and never again, though the load it asks for succeeds.
        PairCase{"RewardedNotReadyNeverAnswersLater", RewardedLoadsAfterOneSecond,
                 [](Probe& a, Probe&) { QuarnSdk::REWARDED_HasRewarded(a.Success(), a.Fail()); }, {0, 1}, {0, 1},
                 {0, 0}},
        PairCase{"RewardedShowDisplays", Nothing,
                 [](Probe& a, Probe&) { QuarnSdk::REWARDED_ShowRewarded(a.Success(), a.Fail()); }, {0, 0}, {1, 0},
                 {0, 0}},
        PairCase{"RewardedShowFails",
                 [](AdMediationStandIn& m) { m.rewarded.show = {StandInReplyMode::Fail, 0.0f, "video broken"}; },
                 [](Probe& a, Probe&) { QuarnSdk::REWARDED_ShowRewarded(a.Success(), a.Fail()); }, {0, 0}, {0, 1},
                 {0, 0}, "video broken"},
        PairCase{"RewardedShowNotReady",
                 [](AdMediationStandIn& m) { m.rewarded.load = {StandInReplyMode::Never}; },
                 [](Probe& a, Probe&) { QuarnSdk::REWARDED_ShowRewarded(a.Success(), a.Fail()); }, {0, 1}, {0, 1},
                 {0, 0}},
        PairCase{"RewardedSecondShowReplacesTheFirst",
                 [](AdMediationStandIn& m) { m.rewarded.show = {StandInReplyMode::AfterDelay, 0.5f}; },
                 [](Probe& a, Probe& b) {
                     // The display is delayed by half a second, so a's pair is still waiting when
                     // the next call puts b's pair in its place. The first pair is dropped
                     // silently: a hears neither success nor failure, and b gets the one success.
                     QuarnSdk::REWARDED_ShowRewarded(a.Success(), a.Fail());
                     QuarnSdk::REWARDED_ShowRewarded(b.Success(), b.Fail());
                 },
                 {0, 0}, {0, 0}, {1, 0}},
        // Only the rewarded load pair is cleared by a rewarded load-check.
        PairCase{"RewardedCheckLeavesAPendingInterstitialLoad", InterstitialLoadsAfterOneSecond,
                 [](Probe& a, Probe& b) {
                     // The interstitial needs a second to load, so a's pair is kept. The rewarded
                     // check that follows is answered for b, and a must still get its success when
                     // the interstitial load ends.
                     QuarnSdk::INTERSTITIAL_HasInterstitial(a.Success(), a.Fail());
                     QuarnSdk::REWARDED_HasRewarded(b.Success(), b.Fail());
                 },
                 {0, 0}, {1, 0}, {1, 0}},
        PairCase{"InterstitialReady", Nothing,
                 [](Probe& a, Probe&) { QuarnSdk::INTERSTITIAL_HasInterstitial(a.Success(), a.Fail()); }, {1, 0},
                 {1, 0}, {0, 0}},
        PairCase{"InterstitialAnswersWhenItsLoadEnds", InterstitialLoadsAfterOneSecond,
                 [](Probe& a, Probe&) { QuarnSdk::INTERSTITIAL_HasInterstitial(a.Success(), a.Fail()); }, {0, 0},
                 {1, 0}, {0, 0}},
        PairCase{"InterstitialLoadFails",
                 [](AdMediationStandIn& m) { m.interstitial.load = {StandInReplyMode::Fail, 0.0f, "no fill"}; },
                 [](Probe& a, Probe&) { QuarnSdk::INTERSTITIAL_HasInterstitial(a.Success(), a.Fail()); }, {0, 0},
                 {0, 1}, {0, 0}, "no fill"},
        PairCase{"InterstitialSecondCheckReplacesTheFirst", InterstitialLoadsAfterOneSecond,
                 [](Probe& a, Probe& b) {
                     // Both checks fall within the same one-second load. One pair is kept at a
                     // time, so the end of the load answers b alone, and a stays at {0, 0}.
                     QuarnSdk::INTERSTITIAL_HasInterstitial(a.Success(), a.Fail());
                     QuarnSdk::INTERSTITIAL_HasInterstitial(b.Success(), b.Fail());
                 },
                 {0, 0}, {0, 0}, {1, 0}},
        PairCase{"InterstitialShowDisplays", Nothing,
                 [](Probe& a, Probe&) { QuarnSdk::INTERSTITIAL_ShowInterstitial(a.Success(), a.Fail()); }, {0, 0},
                 {1, 0}, {0, 0}},
        PairCase{"InterstitialDisplayFailsWithoutError",
                 [](AdMediationStandIn& m) { m.interstitial.show = {StandInReplyMode::Fail, 0.0f, "broken"}; },
                 [](Probe& a, Probe&) { QuarnSdk::INTERSTITIAL_ShowInterstitial(a.Success(), a.Fail()); }, {0, 0},
                 {0, 1}, {0, 0}},
        // Showing with nothing loaded fails that show alone: the load-check waiting meanwhile still answers.
        PairCase{"InterstitialShowNotReadyKeepsThePendingLoad", InterstitialLoadsAfterOneSecond,
                 [](Probe& a, Probe& b) {
                     QuarnSdk::INTERSTITIAL_HasInterstitial(a.Success(), a.Fail());
                     QuarnSdk::INTERSTITIAL_ShowInterstitial(b.Success(), b.Fail());
                     // The row has no column for b's counts inside the call. Its final {0, 1}
                     // could not tell an immediate failure from a late one, so that is checked
                     // here.
                     EXPECT_EQ(b.failures, 1) << "the show fails inside the call";
                 },
                 {0, 0}, {1, 0}, {0, 1}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// Between the start-up scene's unload and the next scene's load the relay is off: an event raised then
// reaches no callback, and the one raised after the load does.
TEST(QuarnSdkRelay, EventsWhileDetachedReachNoCallback) {
    LegacySdkScene sdk;
    // With no reply to the load, the successes in this test can only be the ones raised by hand.
    sdk.mediation.interstitial.load = {StandInReplyMode::Never};
    Probe pending;
    // Starts as true so that the check below also fails if the hook never runs.
    bool attachedWhileBuilding = true;
    // The hook notes whether the relay is attached, read from a scene count other than zero, and
    // raises a load success at that very moment.
    sdk.Boot(true, false, [&] {
        attachedWhileBuilding = QuarnSdk::additiveSceneCount() != 0;
        QuarnSdkBase::INTERSTITIAL_OnLoadSuccess.Invoke();
    });
    sdk.engine.Step(3);
    // The pair has to be waiting before the scene changes. Without it, zero successes afterwards
    // would say nothing about the relay.
    QuarnSdk::INTERSTITIAL_HasInterstitial(pending.Success(), pending.Fail());
    SceneManager::LoadScene(1);
    sdk.engine.Step(2);
    EXPECT_FALSE(attachedWhileBuilding);
    EXPECT_EQ(pending.successes, 0);
    EXPECT_EQ(QuarnSdk::additiveSceneCount(), 1);
    // The same event as in the hook, now with the count back at 1. It reaches the pair registered
    // before the scene change, so the pair outlived the time without a relay.
    QuarnSdkBase::INTERSTITIAL_OnLoadSuccess.Invoke();
    EXPECT_EQ(pending.successes, 1);
}

TEST(QuarnSdkBanner, PositionsMapToTheMediationTableAndSevenIsRefused) {
    const std::pair<QuarnSdkBannerAdPositionEnum, AdBannerPosition> table[] = {
        {QuarnSdkBannerAdPositionEnum::TopLeft, AdBannerPosition::TopLeft},
        {QuarnSdkBannerAdPositionEnum::TopCenter, AdBannerPosition::TopCenter},
        {QuarnSdkBannerAdPositionEnum::TopRight, AdBannerPosition::TopRight},
        {QuarnSdkBannerAdPositionEnum::Centered, AdBannerPosition::Centered},
        {QuarnSdkBannerAdPositionEnum::BottomLeft, AdBannerPosition::BottomLeft},
        {QuarnSdkBannerAdPositionEnum::BottomCenter, AdBannerPosition::BottomCenter},
        {QuarnSdkBannerAdPositionEnum::BottomRight, AdBannerPosition::BottomRight},
    };
    // Indexed by the SDK's own position number, 0 to 6. The mediation's numbers skip 4 and 5, so
    // position 4 has to become 6, and a plain cast between the two enums would pick the wrong
    // place.
    const std::array<int, 7> mediationValues = {0, 1, 2, 3, 6, 7, 8};
    for (const auto& [position, expected] : table) {
        EXPECT_EQ(QuarnSdkBase::ToMediationPosition(position), expected) << static_cast<int>(position);
        EXPECT_EQ(static_cast<int>(expected), mediationValues[static_cast<std::size_t>(position)]);
    }

    LegacySdkScene sdk;
    // BANNER_Load is called on the singleton, which needs a started scene; the static mapping
    // above does not.
    sdk.BootStarted();
    try {
        // 7 is one past the last index of the table. Only std::out_of_range is caught, so an
        // exception of another type fails the test too.
        QuarnSdkBase::Instance().BANNER_Load(static_cast<QuarnSdkBannerAdPositionEnum>(7));
        FAIL() << "position 7 was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("position"), std::string::npos) << error.what();
    }
    // Still the one banner from start-up, so the position is refused before the mediation is asked
    // to create anything.
    EXPECT_EQ(sdk.mediation.log.Count("CreateBanner"), 1) << "only the start-up's banner";
}

// The start-up's banner stays hidden; an asked-for one is shown once, refreshed, and a later load while
// the loop runs neither calls back nor shows again; hiding stops the loop in the next frame.
TEST(QuarnSdkBanner, ShowsOnceWhenAskedRefreshesAndStopsWhenHidden) {
    LegacySdkScene sdk;
    sdk.BootStarted();
    // Start-up has loaded a banner by now, but loading alone must not show it.
    EXPECT_EQ(sdk.mediation.log.Count("ShowBanner"), 0);

    Probe banner;
    // The last argument is the refresh interval in seconds, which the count of refreshes below
    // depends on.
    QuarnSdk::BANNER_ShowBanner(banner.Success(), banner.Fail(), 1.0f);
    sdk.engine.Step(2);
    EXPECT_EQ(banner.successes, 1);
    EXPECT_TRUE(sdk.mediation.IsBannerShowing("banner-unit"));
    EXPECT_TRUE(QuarnSdk::IsBannerRefreshRunning());
    // At one refresh a second, 2.1 seconds take in the refreshes at about 1 and 2 seconds and stop
    // well before the third; the extra tenth keeps the second one off the edge of the last frame.
    sdk.engine.StepSeconds(2.1);
    EXPECT_EQ(sdk.engine.log().Count("QuarnSdkBase.BANNER_Refresh"), 2);

    // Raised by hand, as a further load would raise it. The success callback was used up by the
    // first load, and the banner is already showing, so neither count may move.
    QuarnSdkBase::BANNER_OnLoadSuccess.Invoke();
    EXPECT_EQ(banner.successes, 1);
    EXPECT_EQ(sdk.mediation.log.Count("ShowBanner"), 1);

    QuarnSdk::BANNER_HideBanner();
    EXPECT_TRUE(QuarnSdk::IsBannerRefreshRunning()) << "stops in the next frame";
    sdk.engine.Step();
    EXPECT_FALSE(QuarnSdk::IsBannerRefreshRunning());
    EXPECT_FALSE(sdk.mediation.IsBannerShowing("banner-unit"));
}

TEST(QuarnSdkBanner, LoadFailureFailsOnceAndDestroysTheBanner) {
    LegacySdkScene sdk;
    // Scripted before the start, so the start-up's own banner load fails as well as the one asked
    // for below.
    sdk.mediation.banner.load = {StandInReplyMode::Fail, 0.0f, "no banner"};
    sdk.BootStarted();
    Probe banner;
    QuarnSdk::BANNER_ShowBanner(banner.Success(), banner.Fail(), 1.0f);
    sdk.engine.Step(2);
    EXPECT_EQ(banner.successes, 0);
    EXPECT_EQ(banner.failures, 1);
    EXPECT_EQ(banner.lastError, "no banner");
    // A failed load must not leave the refresh loop running for a banner that is gone.
    EXPECT_FALSE(QuarnSdk::IsBannerRefreshRunning());
    // A lower bound, because the start-up's load runs under the same failing script and can add to
    // the count.
    EXPECT_GE(sdk.mediation.log.Count("DestroyBanner"), 1);
}

TEST(QuarnSdkRating, OpensTheAddressWithEveryPlaceholderReplaced) {
    const std::pair<const char*, const char*> table[] = {
        {"market://details?id=$0", "market://details?id=com.digsite.game"},
        {"https://store/$0/rate/$0", "https://store/com.digsite.game/rate/com.digsite.game"},
        {"https://store/fixed", "https://store/fixed"},
    };
    for (const auto& [setting, opened] : table) {
        // The setting is pasted into the JSON text as it is, so a table entry with a quote or a
        // backslash would have to be escaped. A new scene for each row also starts with an empty
        // list of opened addresses.
        LegacySdkScene sdk(std::string(R"({"android_ratingUri": ")") + setting + "\"}");
        // The settings are read through static data, so they have to be loaded again for each
        // scene before the rating call uses them.
        QuarnSdkData::RefreshQuarnSdkData();
        QuarnSdk::RATING_Rate();
        // Fatal on purpose of the next line, which reads the first element.
        ASSERT_EQ(sdk.rating.openedAddresses().size(), 1u) << setting;
        EXPECT_EQ(sdk.rating.openedAddresses()[0], opened);
    }
    // Settings without the rating key: the call must return without opening any address.
    LegacySdkScene empty("{}");
    QuarnSdkData::RefreshQuarnSdkData();
    QuarnSdk::RATING_Rate();
    EXPECT_TRUE(empty.rating.openedAddresses().empty());
}

TEST(QuarnSdkStatus, GdprFollowsTheConsentDialogStateAndRefusesOthers) {
    LegacySdkScene sdk;
    // The status is taken from whether the consent dialog applies: Applies reads as Consented and
    // DoesNotApply as Denied.
    const std::pair<AdConsentDialogState, QuarnSdkGdprConsentStatusEnum> table[] = {
        {AdConsentDialogState::Unknown, QuarnSdkGdprConsentStatusEnum::Unknown},
        {AdConsentDialogState::Applies, QuarnSdkGdprConsentStatusEnum::Consented},
        {AdConsentDialogState::DoesNotApply, QuarnSdkGdprConsentStatusEnum::Denied},
    };
    for (const auto& [state, status] : table) {
        sdk.mediation.consentDialogState = state;
        EXPECT_EQ(QuarnSdk::GDPR_StatusDetailed(), status);
    }
    // 5 lies outside the three known states. The detailed call throws for it, while GDPR_Status
    // turns the same case into false and writes "out of range" to the log.
    sdk.mediation.consentDialogState = static_cast<AdConsentDialogState>(5);
    EXPECT_THROW(QuarnSdk::GDPR_StatusDetailed(), std::out_of_range);
    EXPECT_FALSE(QuarnSdk::GDPR_Status());
    EXPECT_TRUE(QuarnSdk::ATT_Status());
    EXPECT_EQ(QuarnSdk::ATT_StatusDetailed(), QuarnSdkAdTrackingTransparencyStatusEnum::Authorized);
    EXPECT_TRUE(sdk.engine.log().Contains("QuarnSdk.GDPR_Status result: False (out of range)"));
    EXPECT_TRUE(sdk.engine.log().Contains("QuarnSdk.ATT_StatusDetailed result: True (Authorized)"));
}

TEST(QuarnSdkMetadata, CachedAtStartUpWithTheAdvertisingIdReadAgainAndFallingBackToZeros) {
    LegacySdkScene sdk;
    // Asked before the boot: the id is an empty optional rather than an empty string.
    EXPECT_FALSE(QuarnSdk::METADATA_GetSessionId().has_value()) << "absent until generated";
    sdk.BootStarted();
    EXPECT_EQ(QuarnSdk::METADATA_GetBundleId(), "com.digsite.game");
    EXPECT_EQ(QuarnSdk::METADATA_GetDeviceModel(), DeviceInfo::Current().deviceModel);
    EXPECT_FALSE(QuarnSdk::METADATA_GetAdjustId().has_value()) << "no measurement consent, no device id";
    EXPECT_EQ(QuarnSdk::METADATA_GetAdvertisingId(), sdk.advertisingId.info.id);

    // The failure is set after start-up, so the zeros can only appear if the getter asks the
    // service again instead of returning the value read at start-up.
    sdk.advertisingId.failure = "service missing";
    EXPECT_EQ(QuarnSdk::METADATA_GetAdvertisingId(), QuarnSdkBase::zeroAdvertisingId);
    // The failure is cleared before the id is emptied, so the second fallback is caused by the
    // empty id alone.
    sdk.advertisingId.failure.clear();
    sdk.advertisingId.info.id.clear();
    EXPECT_EQ(QuarnSdk::METADATA_GetAdvertisingId(), QuarnSdkBase::zeroAdvertisingId);

    QuarnSdk::GenerateNewSessionId();
    const std::optional<std::string> first = QuarnSdk::METADATA_GetSessionId();
    ASSERT_TRUE(first.has_value());
    // The form of a random (version 4) UUID in lowercase hexadecimal: the third group starts with
    // 4, the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(*first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << *first;
    QuarnSdk::GenerateNewSessionId();
    EXPECT_NE(QuarnSdk::METADATA_GetSessionId(), first);
}

// The debug view's buttons run the operation of their name; the callbacks they pass say how it went.
TEST(QuarnSdkDebug, OperationsTraceTheirNameAndTheirCallbacksOutcome) {
    LegacySdkScene sdk;
    // Interstitials never load here while rewarded ads keep the default reply, so one run shows
    // both a success and a failure.
    sdk.mediation.interstitial.load = {StandInReplyMode::Never};
    sdk.BootStarted();
    // The facade is a component below the singleton, so it can be looked up only once the scene
    // has started.
    QuarnSdk& facade = *QuarnSdkBase::Instance().GetComponentInChildren<QuarnSdk>();
    facade.DEBUG_REWARDED_ShowRewarded();
    facade.DEBUG_INTERSTITIAL_ShowInterstitial();
    facade.DEBUG_RATING_Rate();
    sdk.engine.Step(2);
    // This count and the next can both be one only if Count compares whole entries, because the
    // "success" entry begins with the same text. The "fail: " entry further down therefore ends
    // after the colon and space: that show failed without an error text.
    EXPECT_EQ(sdk.engine.log().Count("QuarnSdk.DEBUG_REWARDED_ShowRewarded"), 1);
    EXPECT_EQ(sdk.engine.log().Count("QuarnSdk.DEBUG_REWARDED_ShowRewarded success"), 1);
    EXPECT_EQ(sdk.engine.log().Count("QuarnSdk.DEBUG_INTERSTITIAL_ShowInterstitial fail: "), 1);
    EXPECT_EQ(sdk.rating.openedAddresses().size(), 1u);
}

}  // namespace
