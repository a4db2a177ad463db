/*
 * Drives the ad-mediation service for banners, interstitials and rewarded ads. The hub's calls
 * come in through slots set in Awake, and the answers come back later as service notifications,
 * which Subscribe routes to the On... methods. Between the two, each full-screen format keeps one
 * callback pair for loading and one for showing; a Has or Show call fills a pair, and a
 * notification completes and empties it. The expected order is InitializeAsync, then Has, then
 * Show once loading has succeeded. Paid impressions take a separate path from the service to the
 * back end and the attribution provider.
 */
#include "game/sdk/wrappers/QuarnMaxSdk.h"

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

// [SECTION] Registration and subscriptions

void QuarnMaxSdk::Awake() {
    QuarnRegistry& hub = Quarn::registry();
    const Ref<QuarnMaxSdk> self(this);
    // The mediation slots are assigned, not appended to as the analytics lists are, so they hold
    // one provider and a later registration replaces this one.
    hub.ActionMediationInitAsync = [self](QuarnInitializationArguments arguments) {
        return self ? self->InitializeAsync(std::move(arguments)) : Routine();
    };
    hub.ActionMediationShowBanner = [self] {
        if (self) self->ShowBanner();
    };
    hub.ActionMediationDestroyBanner = [self] {
        if (self) self->DestroyBanner();
    };
    hub.ActionMediationHasInterstitial = [self](QuarnCallback onSuccess, QuarnFailCallback onFail) {
        if (self) self->HasInterstitial(std::move(onSuccess), std::move(onFail));
    };
    hub.ActionMediationShowInterstitial = [self](QuarnCallback onSuccess, QuarnFailCallback onFail) {
        if (self) self->ShowInterstitial(std::move(onSuccess), std::move(onFail));
    };
    hub.ActionMediationHasRewarded = [self](QuarnCallback onSuccess, QuarnFailCallback onFail) {
        if (self) self->HasRewarded(std::move(onSuccess), std::move(onFail));
    };
    hub.ActionMediationShowRewarded = [self](QuarnCallback onSuccess, QuarnFailCallback onFail) {
        if (self) self->ShowRewarded(std::move(onSuccess), std::move(onFail));
    };
}

void QuarnMaxSdk::OnEnable() {
    Subscribe();
}

// Only the ad subscriptions are dropped. The ready subscription stays, so a ready report that
// arrives while the component is disabled still sets _initialized.
void QuarnMaxSdk::OnDisable() {
    adSubscriptions.Clear();
}

// May be called repeatedly, and is: from OnEnable and again from InitializeAsync. With no service
// yet it does nothing, which is why the second call is needed.
void QuarnMaxSdk::Subscribe() {
    IAdMediation* mediation = IAdMediation::Current();
    if (!mediation || Application::isEditor()) return;
    // Added once and kept, unlike the ad subscriptions below, which are rebuilt on each call.
    if (readySubscription.empty()) {
        readySubscription.Add(*mediation, [](AdMediationNotifications& n) -> auto& { return n.sdkInitialized; },
                              [this] { OnSdkInitializedEvent(); });
    }
    // Clearing first prevents double registration; with two sets of handlers one paid impression
    // would be reported twice.
    adSubscriptions.Clear();
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        // Picks the notification group of one format. The format is captured by value here and in
        // the handlers, because the handlers run long after the loop has ended. The selectors
        // return auto& so that the handler is added to the service's own list and not to a copy.
        const auto of = [format](AdMediationNotifications& n) -> AdFormatNotifications& { return n.Of(format); };
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).loaded; },
            [this, format](const std::string&, const AdInfo&) { OnLoaded(format); });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).loadFailed; },
            [this, format](const std::string&, const AdError& error) { OnLoadFailed(format, error); });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).displayed; },
            [this, format](const std::string&, const AdInfo&) { OnDisplayed(format); });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).displayFailed; },
            [this, format](const std::string&, const AdError& error, const AdInfo&) { OnDisplayFailed(format, error); });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).hidden; },
            [this, format](const std::string&, const AdInfo&) { OnHidden(format); });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).revenuePaid; },
            [this, format](const std::string&, const AdInfo& info) { OnRevenuePaid(format, info); });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).clicked; },
            [this, format](const std::string&, const AdInfo&) {
                Log::Info(name() + ".OnAdClickedEvent" + FormatName(format));
            });
        adSubscriptions.Add(
            *mediation, [of](AdMediationNotifications& n) -> auto& { return of(n).reviewCreativeIdGenerated; },
            [format](const std::string&, const std::string&, const AdInfo&) {
                Log::Info(std::string("QuarnMaxSdk.OnAdReviewCreativeIdGeneratedEvent") + FormatName(format));
            });
    }
    // Rewards exist for the rewarded format alone, and expanding and collapsing for banners alone,
    // so these three stand outside the loop.
    adSubscriptions.Add(
        *mediation, [](AdMediationNotifications& n) -> auto& { return n.rewarded.receivedReward; },
        [this](const std::string&, const AdReward& reward, const AdInfo&) { OnReceivedReward(reward); });
    adSubscriptions.Add(
        *mediation, [](AdMediationNotifications& n) -> auto& { return n.banner.expanded; },
        [this](const std::string&, const AdInfo&) { Log::Info(name() + ".OnAdExpandedEventBanner"); });
    adSubscriptions.Add(
        *mediation, [](AdMediationNotifications& n) -> auto& { return n.banner.collapsed; },
        [this](const std::string&, const AdInfo&) { Log::Info(name() + ".OnAdCollapsedEventBanner"); });
}

// [SECTION] Start

Routine QuarnMaxSdk::InitializeAsync(QuarnInitializationArguments arguments) {
    // The stage ends at once in the editor. The Has and Show calls answer with success there, so
    // game flow can be played through without ads.
    if (Application::isEditor()) co_return;
    Log::Info(name() + ".Initialize start");
    IAdMediation* mediation = IAdMediation::Current();
    if (!mediation) {
        Log::Warning(name() + ".Initialize no ad-mediation service in this build");
        co_return;
    }
    Subscribe();  // the service may have come after this provider was enabled
    _hasConsent = arguments.Consent(templateId);
    // User id, consent and the do-not-sell flag are handed over before InitializeSdk, so the
    // service starts under the user's choices.
    if (_hasConsent) mediation->SetUserId(arguments.UserId());
    mediation->SetHasUserConsent(_hasConsent);
    mediation->SetDoNotSell(arguments.CcpaFlag());

    const auto& settings = Quarn::registry().QuarnConfigObject;
    // Supplies default values when the hub has no settings asset. It must live as long as the
    // reference below, which may point to it.
    const QuarnConfigObject fallback;
    const QuarnConfigObject& asset = settings ? *settings : fallback;
    // The key and unit ids are kept in members because the ad operations need them long after this
    // coroutine has ended.
    _sdkKey = asset.maxsdk_applovinSdkKey();
    _adUnitIdBanner = asset.maxsdk_adUnitAndroidBanner();
    _adUnitIdInterstitial = asset.maxsdk_adUnitAndroidInterstitial();
    _adUnitIdRewarded = asset.maxsdk_adUnitAndroidRewarded();
    // The legacy SDK drives the same service and may have started it already (its one ready report was
    // heard then, or is still to come): a started service keeps the key it was given.
    if (mediation->IsInitialized()) {
        // Setting the flag here skips the wait below; if the ready report has already gone by,
        // waiting for it would run into the timeout.
        _initialized = true;
    } else if (!_sdkKey.empty()) {
        mediation->SetSdkKey(_sdkKey);
    }
    mediation->InitializeSdk();

    const float timeout = asset.maxsdk_readyTimeout();
    float waited = 0.0f;
    // OnSdkInitializedEvent sets the flag from outside while this loop sleeps a frame at a time.
    while (!_initialized) {
        co_await NextFrame();
        // Unscaled time keeps counting while the game's time scale is 0, so a paused game cannot
        // hold the stage open.
        waited += Time::unscaledDeltaTime();
        // The flag is tested again because the ready report may have come during the frame just
        // waited for; it then wins over the timeout. The wait can exceed the timeout by part of a
        // frame.
        if (!_initialized && waited >= timeout) {
            Log::Warning(name() + ".Initialize the ad-mediation service did not report ready within " +
                         QuarnFloatText(timeout) + " s; the mediation stage goes on without it");
            co_return;
        }
    }
    Log::Info(name() + ".Initialize end");
}

// Also takes a report that comes after the timeout. The interstitial and rewarded calls do not
// read this flag; they ask the service whether an ad is ready.
void QuarnMaxSdk::OnSdkInitializedEvent() {
    if (Application::isEditor()) return;
    _initialized = true;
    Log::Info(name() + ".OnSdkInitializedEvent");
}

// [SECTION] Operations

void QuarnMaxSdk::ShowBanner() {
    Log::Info(name() + ".ShowBanner");
    IAdMediation* mediation = IAdMediation::Current();
    if (!mediation || Application::isEditor()) return;
    // The banner's settings are made before it is created. Creating it does not show it: OnLoaded
    // does that when the service reports the banner loaded.
    mediation->SetBannerExtraParameter(_adUnitIdBanner, "adaptive_banner", "false");
    mediation->SetBannerBackgroundColor(_adUnitIdBanner, Color(1.0f, 1.0f, 1.0f, 1.0f));
    mediation->CreateBanner(_adUnitIdBanner, AdBannerPosition::BottomCenter);
}

void QuarnMaxSdk::DestroyBanner() {
    Log::Info(name() + ".DestroyBanner");
    IAdMediation* mediation = IAdMediation::Current();
    if (!mediation || Application::isEditor()) return;
    mediation->DestroyBanner(_adUnitIdBanner);
}

// Answers at once when an interstitial is ready. Otherwise it stores the callbacks and starts a
// load, and OnLoaded or OnLoadFailed gives the answer later.
void QuarnMaxSdk::HasInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    if (Application::isEditor()) {
        if (onSuccess) onSuccess();
        return;
    }
    Log::Info(name() + "HasInterstitial start");
    IAdMediation* mediation = IAdMediation::Current();
    if (mediation && mediation->IsInterstitialReady(_adUnitIdInterstitial)) {
        _interstitialOnLoad.Clear();
        Log::Info(name() + "HasInterstitial end was ready");
        if (onSuccess) onSuccess();
        return;
    }
    // Stored before the load is requested, so a report that comes during the request already finds
    // the callbacks. There is one pair per format, so a new request takes the place of a waiting
    // one.
    _interstitialOnLoad = {std::move(onSuccess), std::move(onFail)};
    Log::Info(name() + "HasInterstitial end loading");
    if (mediation) mediation->LoadInterstitial(_adUnitIdInterstitial);
}

// Success means the interstitial was shown and closed again (OnHidden), not that it appeared. A
// display failure calls onFail.
void QuarnMaxSdk::ShowInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    if (Application::isEditor()) {
        if (onSuccess) onSuccess();
        return;
    }
    Log::Info(name() + ".ShowInterstitial start");
    IAdMediation* mediation = IAdMediation::Current();
    if (mediation && mediation->IsInterstitialReady(_adUnitIdInterstitial)) {
        // The pair must be in place before the show starts, because the notifications that follow
        // complete whatever it holds.
        _interstitialOnShow = {std::move(onSuccess), std::move(onFail)};
        mediation->ShowInterstitial(_adUnitIdInterstitial, "", "");
        Log::Info(name() + ".ShowInterstitial end showing");
        return;
    }
    // Show never loads an ad itself; without a ready one the caller gets its failure immediately.
    const std::string error = name() + ".ShowInterstitial end error: you must invoke HasInterstitial first!";
    Log::Error(error);
    if (onFail) onFail(error);
    _interstitialOnShow.Clear();
}

// Works as HasInterstitial does, with the rewarded unit and its own pair, so both formats can be
// loading at the same time.
void QuarnMaxSdk::HasRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    if (Application::isEditor()) {
        if (onSuccess) onSuccess();
        return;
    }
    Log::Info(name() + "HasRewarded start");
    IAdMediation* mediation = IAdMediation::Current();
    if (mediation && mediation->IsRewardedAdReady(_adUnitIdRewarded)) {
        _rewardedOnLoad.Clear();
        Log::Info(name() + "HasRewarded end was ready");
        if (onSuccess) onSuccess();
        return;
    }
    _rewardedOnLoad = {std::move(onSuccess), std::move(onFail)};
    Log::Info(name() + "HasRewarded end loading");
    if (mediation) mediation->LoadRewardedAd(_adUnitIdRewarded);
}

// Success is reported when the reward is received, which may be before the ad is closed. Closing
// without a reward counts as failure; see OnHidden.
void QuarnMaxSdk::ShowRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail) {
    if (Application::isEditor()) {
        if (onSuccess) onSuccess();
        return;
    }
    Log::Info(name() + ".ShowRewarded start");
    IAdMediation* mediation = IAdMediation::Current();
    if (mediation && mediation->IsRewardedAdReady(_adUnitIdRewarded)) {
        _rewardedOnShow = {std::move(onSuccess), std::move(onFail)};
        mediation->ShowRewardedAd(_adUnitIdRewarded, "", "");
        Log::Info(name() + ".ShowRewarded end showing");
        return;
    }
    const std::string error = ".ShowRewarded end error: no rewarded advertisement is ready, invoke HasRewarded first!";
    Log::Error(name() + error);
    if (onFail) onFail(name() + error);
    _rewardedOnShow.Clear();
}

// [SECTION] The service's notifications

const char* QuarnMaxSdk::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value outside the three enumerators; the function must still return a
    // valid string, since callers append it to log text.
    return "Rewarded";
}

// The text handed to failure callbacks: code name "E1" with message "no ad" gives "E1 : no ad".
std::string QuarnMaxSdk::ErrorText(const AdError& error) {
    return error.codeName + " : " + error.message;
}

namespace {

// Calls the pair's success (or failure with the text) and clears the pair first, so each runs at most
// once even when the callback asks for the next advertisement.
template <class Pair>
void CompleteSuccess(Pair& pair) {
    // Moving out first keeps the callback alive through Clear. Clearing afterwards would wipe a
    // pair that the callback itself had just stored. The unused failure callback is dropped here,
    // so a pair reports success or failure, never both.
    auto success = std::move(pair.onSuccess);
    pair.Clear();
    if (success) success();
}

template <class Pair>
void CompleteFailure(Pair& pair, const std::string& error) {
    auto failure = std::move(pair.onFail);
    pair.Clear();
    if (failure) failure(error);
}

}  // namespace

// A loaded banner is shown straight away. For the other formats the waiting Has call is answered;
// with nobody waiting the pair is empty and nothing runs.
void QuarnMaxSdk::OnLoaded(AdFormat format) {
    Log::Info(name() + ".OnAdLoadedEvent" + FormatName(format));
    if (format == AdFormat::Banner) {
        if (IAdMediation* mediation = IAdMediation::Current()) mediation->ShowBanner(_adUnitIdBanner);
    } else {
        // Both operands are members of one type, so the choice yields the member itself and the
        // pair cleared is the stored one, not a copy.
        CompleteSuccess(format == AdFormat::Interstitial ? _interstitialOnLoad : _rewardedOnLoad);
    }
}

// Banner loads have no callbacks to answer, so their failure is only logged.
void QuarnMaxSdk::OnLoadFailed(AdFormat format, const AdError& error) {
    if (format == AdFormat::Banner) {
        Log::Info(name() + ".OnAdLoadFailedEventBanner");
        return;
    }
    Log::Info(name() + ".OnAdLoadFailedEvent" + FormatName(format) + ", code: " + std::to_string(error.code) +
              ", description: " + error.message);
    CompleteFailure(format == AdFormat::Interstitial ? _interstitialOnLoad : _rewardedOnLoad, ErrorText(error));
}

// Completes nothing, since appearing is not yet the outcome: interstitials finish on hidden,
// rewarded ads on the reward or on hidden.
void QuarnMaxSdk::OnDisplayed(AdFormat format) {
    if (format != AdFormat::Banner) Log::Info(name() + ".OnAdDisplayedEvent" + FormatName(format));
}

// A show ends here without an ad on screen, and the waiting Show call gets the error text. Banners
// have no show callbacks and are passed over.
void QuarnMaxSdk::OnDisplayFailed(AdFormat format, const AdError& error) {
    if (format == AdFormat::Interstitial) {
        Log::Info(name() + ".OnAdDisplayFailedEventInterstitial, code: " + std::to_string(error.code) +
                  ", description: " + error.message);
        CompleteFailure(_interstitialOnShow, ErrorText(error));
    } else if (format == AdFormat::Rewarded) {
        Log::Info(name() + ".OnAdDisplayFailedEventRewarded, code :  " + std::to_string(error.code) +
                  ", description : " + error.message);
        CompleteFailure(_rewardedOnShow, ErrorText(error));
    }
}

void QuarnMaxSdk::OnReceivedReward(const AdReward& reward) {
    Log::Info(name() + ".OnAdReceivedRewardEventRewarded, amount = " + std::to_string(reward.amount) +
              " name = " + reward.label);
    // Empties the pair, so the hidden notification that follows finds no failure callback and
    // reports nothing more.
    CompleteSuccess(_rewardedOnShow);
}

void QuarnMaxSdk::OnHidden(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        Log::Info(name() + ".OnAdHiddenEventInterstitial");
        CompleteSuccess(_interstitialOnShow);
    } else if (format == AdFormat::Rewarded) {
        Log::Info(name() + ".OnAdHiddenEventRewarded");
        // Closed before its reward: the show failed.
        if (_rewardedOnShow.onFail) {
            CompleteFailure(_rewardedOnShow, hiddenBeforeRewardText);
        } else {
            _rewardedOnShow.Clear();
        }
    }
}

// Runs for banners as well as full-screen ads. The record's ad type comes from the report's own
// info.format; the format parameter only labels the log line.
void QuarnMaxSdk::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    Log::Info(name() + ".OnAdRevenuePaidEvent" + FormatName(format) + " adInfo:" + info.ToText());
    QuarnAdRevenue revenue;
    revenue.platform = "MAX";
    revenue.adType = AdFormatLabel(info.format);
    revenue.adUnitId = info.adUnitId;
    revenue.placement = info.placement;
    revenue.revenue = info.revenue;
    revenue.precision = info.revenuePrecision;
    revenue.network = info.networkName;
    revenue.networkPlacement = info.networkPlacement;
    revenue.dspName = info.dspName;
    revenue.creativeId = info.creativeId;
    revenue.waterfallName = info.waterfall.name;
    revenue.testName = info.waterfall.testName;
    revenue.latency = info.waterfall.latencyMillis;
    // Keeps the first latency for each network name and skips repeats. Responses A 120, B 80, A 40
    // become A 120, B 80, in the order they came.
    for (const AdNetworkResponse& response : info.waterfall.networkResponses) {
        bool known = false;
        for (const auto& [network, latency] : revenue.latencyNetwork) known = known || network == response.networkName;
        if (!known) revenue.latencyNetwork.emplace_back(response.networkName, response.latencyMillis);
    }
    const QuarnRegistry& hub = Quarn::registry();
    // Each receiver is optional and independent: an empty action is skipped and the other is still
    // called. The back end gets the whole record, attribution only network, amount and currency.
    if (const auto report = hub.Quarnlytics.ActionQuarnlyticsOnAdRevenueEarnedMax) report(revenue);
    if (const auto attribution = hub.ActionAttributionAdRevenueEventMaxSdk) attribution(info.networkName, info.revenue, "USD");
}
