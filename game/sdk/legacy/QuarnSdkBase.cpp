/*
 * Drives the legacy SDK's start-up and then serves as the bridge between the vendor SDKs and the
 * game. A coroutine waits for the consent answers, brings up mediation, attribution and game
 * analytics in turn, and caches the metadata before announcing readiness. The mediation start
 * hands over to a report handler, which requests the first ads and subscribes the notification
 * handlers; from then on each notification is traced and passed to analytics, attribution or a
 * static event as its kind requires. Pairs of started and initialised flags keep a repeated start
 * from running twice, and the vendor services are looked up at each use because a build may lack
 * them.
 */
#include "game/sdk/legacy/QuarnSdkBase.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "game/sdk/legacy/QuarnSdkConsentSource.h"
#include "game/sdk/legacy/QuarnSdkData.h"
#include "platform/engine/Application.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/vendors/advertisingid/IAdvertisingId.h"
#include "platform/vendors/attribution/IAttribution.h"
#include "platform/vendors/device/DeviceInfo.h"
#include "platform/vendors/gameanalytics/IGameAnalytics.h"

namespace {

using N = AdMediationNotifications;

// Error text shared by the failure traces: code 204 named NO_FILL with message "No ad" becomes
// "code: 204 (NO_FILL), message: No ad".
std::string Described(const AdError& error) {
    return "code: " + std::to_string(error.code) + " (" + error.codeName + "), message: " + error.message;
}

}  // namespace

// [SECTION] Life

void QuarnSdkBase::AwakeImpl() {
    Log("QuarnSdkBase.AwakeImpl " + gameObject().name);
}

// Before mediation is initialised there is nothing to restore, since OnMonetizationSdkInitialized
// subscribes the handlers itself.
void QuarnSdkBase::OnEnable() {
    if (_monetizationSdkInitialized) SubscribeMediationHandlers();
}

// Only the notification handlers go. initializedSubscription is left alone, so the report that
// ends a mediation start in progress still gets through.
void QuarnSdkBase::OnDisable() {
    if (_monetizationSdkInitialized) mediationHandlers.Clear();
}

// [SECTION] Start

void QuarnSdkBase::InitializeQuarnSdk(std::function<void()> onQuarnSdkInitialized) {
    // Runs ahead of the guard, so even a refused call reloads the settings. The ad unit ids in use
    // do not change with it, because they were copied into members when mediation started.
    QuarnSdkData::RefreshQuarnSdkData();
    if (_quarnSdkInitializationStarted || _quarnSdkInitialized) {
        Log(std::string("QuarnSdkBase.InitializeQuarnSdk already started: ") +
                BoolText(_quarnSdkInitializationStarted) +
                " , initialized: " + BoolText(_quarnSdkInitialized),
            true);
        return;
    }
    Log("QuarnSdkBase.InitializeQuarnSdk");
    // Set before the routine starts, so a second call made while the sequence is waiting is
    // refused and cannot replace the stored callback.
    _quarnSdkInitializationStarted = true;
    _quarnSdkOnInit = std::move(onQuarnSdkInitialized);
    StartRoutine(InitializeQuarnSdkSequence());
}

// A coroutine that can be suspended for many frames and reads members after each wait, so the
// object has to outlive it. The steps run strictly in this order: each later SDK is started only
// after the waits above it have ended.
Routine QuarnSdkBase::InitializeQuarnSdkSequence() {
    // Nothing that can track may start before the user has answered.
    if (!QuarnSdkConsentSource::AnswersKnown()) {
        Log("QuarnSdkBase.InitializeQuarnSdk waiting for the consent answers");
        // The wait has no time limit. Until the answers are known the started flag stays true, no
        // vendor SDK is touched and further InitializeQuarnSdk calls return at their guard.
        co_await WaitUntil([] { return QuarnSdkConsentSource::AnswersKnown(); });
    }
    // ATT_ShouldShow returns false, so the sequence goes on to mediation without awaiting a
    // prompt.
    if (ATT_ShouldShow()) co_await ATT_Show();

    InitializeMonetizationSdk();
    // The flag tells three cases apart. Without a mediation SDK it was never set, and if the SDK
    // reported back inside InitializeSdk it is already cleared; both go straight on. Only a start
    // still in progress leaves it true and is waited for.
    if (_monetizationSdkInitializationStarted) {
        Log("QuarnSdkBase.InitializeQuarnSdk waiting for the mediation SDK");
        co_await WaitUntil([this] { return _monetizationSdkInitialized; });
    }

    InitializeAttributionSdk();
    InitializeGameAnalytics();

    // Comes after the attribution start, because the attribution id is read from that SDK, and
    // before the ready event, so subscribers and the callback can already use the METADATA
    // getters.
    CacheMetadata();
    Log("QuarnSdkBase.InitializeQuarnSdk ready");
    INIT_OnQuarnSdkReady.Invoke();
    // Moved into a local and the member emptied before the call, so the callback runs once and
    // whatever it captured is released when the sequence ends. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified content.
    std::function<void()> onInit = std::move(_quarnSdkOnInit);
    _quarnSdkOnInit = nullptr;
    if (onInit) onInit();
    // The flags change only after the event and the callback have returned. During both,
    // IsInitialized() is still false and IsInitializationStarted() still true, so a nested
    // InitializeQuarnSdk call is refused. Code that needs IsInitialized() to be true must wait
    // until after the callback.
    _quarnSdkInitializationStarted = false;
    _quarnSdkInitialized = true;
}

void QuarnSdkBase::InitializeMonetizationSdk() {
    if (_monetizationSdkInitializationStarted || _monetizationSdkInitialized) {
        Log(std::string("QuarnSdkBase.InitializeMonetizationSdk already started: ") +
                BoolText(_monetizationSdkInitializationStarted) +
                " , initialized: " + BoolText(_monetizationSdkInitialized),
            true);
        return;
    }
    IAdMediation* mediation = IAdMediation::Current();
    // Leaves both mediation flags false, which lets the sequence continue with attribution and
    // analytics instead of waiting for a report that cannot come.
    if (!mediation) {
        Log("QuarnSdkBase.InitializeMonetizationSdk no ad-mediation SDK in this build; advertisements stay "
            "off",
            true);
        return;
    }
    // Must precede InitializeSdk: a report raised inside that call clears the flag, and setting it
    // afterwards would leave mediation marked as both started and initialised.
    _monetizationSdkInitializationStarted = true;
    // Copies, taken once per start. The load, show and ready calls as well as the analytics events
    // use these members, which are empty strings until this point.
    _monetizationSdkBannerAdUnitId = QuarnSdkData::max_adUnitAndroidBanner;
    _monetizationSdkInterstitialAdUnitId = QuarnSdkData::max_adUnitAndroidInterstitial;
    _monetizationSdkRewardedAdUnitId = QuarnSdkData::max_adUnitAndroidRewarded;
    const bool consent = QuarnSdkConsentSource::HasConsent(QuarnSdkConsentSource::adMediationId);
    Log("QuarnSdkBase.InitializeMonetizationSdk banner: " + _monetizationSdkBannerAdUnitId +
        " , interstitial: " + _monetizationSdkInterstitialAdUnitId +
        " , rewarded: " + _monetizationSdkRewardedAdUnitId + " , hasUserConsent: " + BoolText(consent));
    // Key and consent are handed over before InitializeSdk, so the SDK already has the user's
    // answer when it starts.
    mediation->SetSdkKey(QuarnSdkData::max_appLovinSdkKey);
    mediation->SetHasUserConsent(consent);
    // Subscribed before the SDK is asked, so a report raised inside InitializeSdk is not missed.
    initializedSubscription.Add(
        *mediation, [](N & n) -> auto& { return n.sdkInitialized; },
        [self = Ref<QuarnSdkBase>(this)] {
            // The lambda holds a Ref and tests it, so a report that finds the Ref empty does
            // nothing.
            if (self) self->OnMonetizationSdkInitialized();
        });
    mediation->InitializeSdk();
}

// Second half of the mediation start, run by the SDK's own report. It creates the banner, requests
// the first full-screen ads and connects the notification handlers before telling the game that
// mediation is ready.
void QuarnSdkBase::OnMonetizationSdkInitialized() {
    // A repeated report is ignored; otherwise the banner would be created and the first ads
    // requested again.
    if (_monetizationSdkInitialized) return;
    Log("QuarnSdkBase.OnMonetizationSdkInitialized");
    IAdMediation* mediation = IAdMediation::Current();
    if (mediation && QuarnSdkData::max_testModeEnabled) mediation->ShowMediationDebugger();
    initializedSubscription.Clear();
    // Created directly at the bottom centre rather than through BANNER_Load, so this first banner
    // sends no Request event and sets no extra parameter or background colour.
    if (mediation)
        mediation->CreateBanner(_monetizationSdkBannerAdUnitId,
                                ToMediationPosition(QuarnSdkBannerAdPositionEnum::BottomCenter));
    // Switched before the steps below, so OnEnable and the INIT_OnMonetizationSdkReady subscribers
    // see mediation as initialised. The second flag is also the one the start-up sequence is
    // waiting on.
    _monetizationSdkInitializationStarted = false;
    _monetizationSdkInitialized = true;
    INTERSTITIAL_Load();
    REWARDED_Load();
    SubscribeMediationHandlers();
    INIT_OnMonetizationSdkReady.Invoke();
}

// Unlike mediation, this start ends within the call: nothing is awaited after Start, and the ready
// event is raised before the method returns. The guard keeps Start from being called a second
// time.
void QuarnSdkBase::InitializeAttributionSdk() {
    if (_attributionSdkInitializationStarted || _attributionSdkInitialized) {
        Log(std::string("QuarnSdkBase.InitializeAttributionSdk already started: ") +
                BoolText(_attributionSdkInitializationStarted) +
                " , initialized: " + BoolText(_attributionSdkInitialized),
            true);
        return;
    }
    IAttribution* attribution = IAttribution::Current();
    if (!attribution) {
        Log("QuarnSdkBase.InitializeAttributionSdk no attribution SDK in this build", true);
        return;
    }
    _attributionSdkInitializationStarted = true;
    AttributionConfig config;
    config.appToken = QuarnSdkData::adjust_appToken;
    // Test mode selects the environment and the log level together: on gives Sandbox with Debug,
    // off gives Production with Error.
    config.environment = QuarnSdkData::adjust_testModeEnabled ? AttributionEnvironment::Sandbox
                                                              : AttributionEnvironment::Production;
    config.logLevel =
        QuarnSdkData::adjust_testModeEnabled ? AttributionLogLevel::Debug : AttributionLogLevel::Error;
    config.logDelegate = &QuarnSdkLogger::LogDelegate;
    // The attribution SDK has no consent question of its own: the attribution provider's answer holds.
    config.measurementConsent = QuarnSdkConsentSource::HasConsent(QuarnSdkConsentSource::attributionId);
    Log(std::string("QuarnSdkBase.InitializeAttributionSdk environment: ") +
        (QuarnSdkData::adjust_testModeEnabled ? "Sandbox" : "Production") +
        " , measurementConsent: " + BoolText(config.measurementConsent));
    attribution->Start(config);
    // Both flags are settled before the event, so a subscriber that asks
    // IsAttributionSdkInitialized() gets true.
    _attributionSdkInitializationStarted = false;
    _attributionSdkInitialized = true;
    INIT_OnAttributionSdkReady.Invoke();
}

// Has no flags of its own and relies on the guarded start-up sequence to run it once. Initialize
// is called whether or not consent was given; the answer goes along as its argument.
void QuarnSdkBase::InitializeGameAnalytics() {
    IGameAnalytics* gameAnalytics = IGameAnalytics::Current();
    if (!gameAnalytics) return;
    const bool consent = QuarnSdkConsentSource::HasConsent(QuarnSdkConsentSource::gameAnalyticsId);
    Log(std::string("QuarnSdkBase.InitializeGameAnalytics hasConsent: ") + BoolText(consent));
    gameAnalytics->Initialize(consent);
    // Follows Initialize so that the service has received the consent answer before it is asked to
    // subscribe to impressions.
    gameAnalytics->SubscribeMaxImpressions();
}

// Takes a snapshot that the METADATA getters return without asking the platform again. Only the
// advertising id can be refreshed later, through METADATA_RefreshAdvertisingId. The session id is
// not filled here and stays without a value until METADATA_GenetateNewSessionId is called.
void QuarnSdkBase::CacheMetadata() {
    const DeviceFacts& device = DeviceInfo::Current();
    _metadataOperatingSystem = device.operatingSystem;
    _metadataDeviceUniqueIdentifier = device.deviceUniqueIdentifier;
    _metadataDeviceName = device.deviceName;
    _metadataDeviceModel = device.deviceModel;
    _metadataAppVersion = Application::version();
    _metadataBundleId = Application::identifier();
    IAttribution* attribution = IAttribution::Current();
    // Without an attribution SDK the id is nullopt rather than an empty string, so callers can
    // tell that there is no id.
    _metadataAdjustId = attribution ? attribution->GetAdid() : std::nullopt;
    _metadataAdvertisingId = ReadAdvertisingId();
    // Leaves the device identifier, device name, attribution id and advertising id out of the
    // trace; keep it that way when adding fields, as they identify a device or its user.
    Log("QuarnSdkBase.CacheMetadata operatingSystem: " + _metadataOperatingSystem +
        " , appVersion: " + _metadataAppVersion + " , bundleId: " + _metadataBundleId);
}

// Callers never see a failure: a missing service, an empty id and a std::exception from the
// service all give zeroAdvertisingId. An exception not derived from std::exception still passes
// through.
std::string QuarnSdkBase::ReadAdvertisingId() const {
    IAdvertisingId* service = IAdvertisingId::Current();
    if (!service) return zeroAdvertisingId;
    try {
        const AdvertisingIdInfo info = service->GetAdvertisingIdInfo();
        if (!info.id.empty()) return info.id;
    } catch (const std::exception& error) {
        Log(std::string("QuarnSdkBase.ReadAdvertisingId the advertising-id service failed: ") + error.what(),
            true);
    }
    return zeroAdvertisingId;
}

const std::string& QuarnSdkBase::METADATA_RefreshAdvertisingId() {
    _metadataAdvertisingId = ReadAdvertisingId();
    // A reference to the cached member, so a later refresh changes what the caller sees; copy it
    // to keep the old value.
    return _metadataAdvertisingId;
}

// The checks run from the local store outwards, and each early return leaves the store untouched.
// A start without a store, token or attribution SDK therefore does not use up the event, and a
// later call can still send it.
void QuarnSdkBase::SendFirstLaunchEvent() {
    KeyValueStore* store = KeyValueStore::Current();
    if (!store) {
        Log("QuarnSdkBase.SendFirstLaunchEvent no store; the event waits for a later start", true);
        return;
    }
    // -1 is the default for a key that was never written, so any other stored value, 0 included,
    // counts as sent.
    if (store->GetInt(_quarnsdkAdjustEventFirstLaunch, -1) != -1) {
        Log("QuarnSdkBase.SendFirstLaunchEvent already sent");
        return;
    }
    const std::string& token = QuarnSdkData::adjust_eventFirstLaunchToken;
    if (token.empty()) {
        Log("QuarnSdkBase.SendFirstLaunchEvent no event token; the event waits for a later start");
        return;
    }
    IAttribution* attribution = IAttribution::Current();
    if (!attribution) {
        Log("QuarnSdkBase.SendFirstLaunchEvent no attribution SDK; the event waits for a later start", true);
        return;
    }
    Log("QuarnSdkBase.SendFirstLaunchEvent");
    attribution->TrackEvent(token);
    // Written after TrackEvent. Marking first would lose the event for good if the run ended
    // between the two steps. Save is called at once so that the mark does not depend on a later
    // save.
    store->SetInt(_quarnsdkAdjustEventFirstLaunch, 1);
    store->Save();
}

// [SECTION] Advertisement requests

bool QuarnSdkBase::REWARDED_Ready() {
    IAdMediation* mediation = IAdMediation::Current();
    // The null test comes first, so a build without mediation reports not ready. A true result
    // therefore also means that IAdMediation::Current() was not null, which REWARDED_Show relies
    // on.
    const bool ready = mediation && mediation->IsRewardedAdReady(_monetizationSdkRewardedAdUnitId);
    Log(std::string("QuarnSdkBase.REWARDED_Ready result: ") + BoolText(ready));
    return ready;
}

void QuarnSdkBase::REWARDED_Load() {
    // When an ad is already waiting, neither the load nor the analytics Request event is issued,
    // so a repeated call does not inflate the request count.
    if (REWARDED_Ready()) {
        Log("QuarnSdkBase.REWARDED_Load a rewarded ad is loaded already", true);
        return;
    }
    Log("QuarnSdkBase.REWARDED_Load");
    if (IAdMediation* mediation = IAdMediation::Current())
        mediation->LoadRewardedAd(_monetizationSdkRewardedAdUnitId);
    GameAnalyticsAd(GameAnalyticsAdAction::Request, GameAnalyticsAdType::RewardedVideo,
                    _monetizationSdkRewardedAdUnitId);
}

void QuarnSdkBase::REWARDED_Show() {
    if (!REWARDED_Ready()) {
        Log("QuarnSdkBase.REWARDED_Show no rewarded ad is loaded", true);
        return;
    }
    Log("QuarnSdkBase.REWARDED_Show");
    // Used without a null test because REWARDED_Ready has just returned true, which it cannot do
    // without a mediation SDK.
    IAdMediation::Current()->ShowRewardedAd(_monetizationSdkRewardedAdUnitId, {}, {});
}

bool QuarnSdkBase::INTERSTITIAL_Ready() {
    IAdMediation* mediation = IAdMediation::Current();
    // Follows the same rule as REWARDED_Ready: true implies a mediation SDK, and INTERSTITIAL_Show
    // depends on that.
    const bool ready = mediation && mediation->IsInterstitialReady(_monetizationSdkInterstitialAdUnitId);
    Log(std::string("QuarnSdkBase.INTERSTITIAL_Ready result: ") + BoolText(ready));
    return ready;
}

void QuarnSdkBase::INTERSTITIAL_Load() {
    // Skips the load and its Request event alike, as REWARDED_Load does.
    if (INTERSTITIAL_Ready()) {
        Log("QuarnSdkBase.INTERSTITIAL_Load an interstitial is loaded already", true);
        return;
    }
    Log("QuarnSdkBase.INTERSTITIAL_Load");
    if (IAdMediation* mediation = IAdMediation::Current())
        mediation->LoadInterstitial(_monetizationSdkInterstitialAdUnitId);
    GameAnalyticsAd(GameAnalyticsAdAction::Request, GameAnalyticsAdType::Interstitial,
                    _monetizationSdkInterstitialAdUnitId);
}

void QuarnSdkBase::INTERSTITIAL_Show() {
    if (!INTERSTITIAL_Ready()) {
        Log("QuarnSdkBase.INTERSTITIAL_Show no interstitial is loaded", true);
        return;
    }
    Log("QuarnSdkBase.INTERSTITIAL_Show");
    // INTERSTITIAL_Ready has already ruled out a null mediation pointer.
    IAdMediation::Current()->ShowInterstitial(_monetizationSdkInterstitialAdUnitId, {}, {});
}

void QuarnSdkBase::INTERSTITIAL_Destroy() {
    Log("QuarnSdkBase.INTERSTITIAL_Destroy");
}

// Maps by name rather than by casting the number, so the two enums may number their positions
// differently. The switch has no default, which lets a compiler warn when a new enumerator is not
// handled.
AdBannerPosition QuarnSdkBase::ToMediationPosition(QuarnSdkBannerAdPositionEnum position) {
    switch (position) {
        case QuarnSdkBannerAdPositionEnum::TopLeft:
            return AdBannerPosition::TopLeft;
        case QuarnSdkBannerAdPositionEnum::TopCenter:
            return AdBannerPosition::TopCenter;
        case QuarnSdkBannerAdPositionEnum::TopRight:
            return AdBannerPosition::TopRight;
        case QuarnSdkBannerAdPositionEnum::Centered:
            return AdBannerPosition::Centered;
        case QuarnSdkBannerAdPositionEnum::BottomLeft:
            return AdBannerPosition::BottomLeft;
        case QuarnSdkBannerAdPositionEnum::BottomCenter:
            return AdBannerPosition::BottomCenter;
        case QuarnSdkBannerAdPositionEnum::BottomRight:
            return AdBannerPosition::BottomRight;
    }
    // Reached only by a value cast from outside the enum: 7 throws with the text "position: 7 is
    // not a banner position (0 to 6)".
    throw std::out_of_range("position: " + std::to_string(static_cast<int>(position)) +
                            " is not a banner position (0 to 6)");
}

void QuarnSdkBase::BANNER_Load(QuarnSdkBannerAdPositionEnum position) {
    // Converted first, so a bad position throws before anything is traced, created or counted.
    const AdBannerPosition mediationPosition = ToMediationPosition(position);
    Log("QuarnSdkBase.BANNER_Load position: " + std::to_string(static_cast<int>(position)));
    if (IAdMediation* mediation = IAdMediation::Current()) {
        // The parameter and the colour are set ahead of CreateBanner so that they are in place
        // when the banner is made. "false" turns adaptive banner sizing off for this ad unit.
        mediation->SetBannerExtraParameter(_monetizationSdkBannerAdUnitId, "adaptive_banner", "false");
        mediation->SetBannerBackgroundColor(_monetizationSdkBannerAdUnitId, Color::White());
        mediation->CreateBanner(_monetizationSdkBannerAdUnitId, mediationPosition);
    }
    GameAnalyticsAd(GameAnalyticsAdAction::Request, GameAnalyticsAdType::Banner,
                    _monetizationSdkBannerAdUnitId);
}

void QuarnSdkBase::BANNER_Show() {
    Log("QuarnSdkBase.BANNER_Show");
    if (IAdMediation* mediation = IAdMediation::Current())
        mediation->ShowBanner(_monetizationSdkBannerAdUnitId);
}

void QuarnSdkBase::BANNER_Hide() {
    Log("QuarnSdkBase.BANNER_Hide");
    if (IAdMediation* mediation = IAdMediation::Current())
        mediation->HideBanner(_monetizationSdkBannerAdUnitId);
}

// Also called by the banner load-failed handler, so it can run without the game having asked for
// it.
void QuarnSdkBase::BANNER_Destroy() {
    Log("QuarnSdkBase.BANNER_Destroy");
    if (IAdMediation* mediation = IAdMediation::Current())
        mediation->DestroyBanner(_monetizationSdkBannerAdUnitId);
}

void QuarnSdkBase::BANNER_Refresh() {
    Log("QuarnSdkBase.BANNER_Refresh");
}

// [SECTION] Metadata, prompts

void QuarnSdkBase::METADATA_GenetateNewSessionId() {
    // Replaces any earlier id; the optional has a value from here on, so dereferencing it for the
    // trace is valid.
    _metadataSessionId = NewGuid();
    Log("QuarnSdkBase.METADATA_GenetateNewSessionId " + *_metadataSessionId);
}

// Builds a random version 4 GUID from two 64-bit draws: high supplies the first three groups and
// low the last two.
std::string QuarnSdkBase::NewGuid() {
    // Seeded at the first call and then shared, so later calls continue one sequence. The
    // generator's state changes without a lock, which is why this has to stay on the main thread.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // Clears the top four bits of the third group and sets them to 4: a group drawn as abcd
    // becomes 4bcd.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    // Forces the two highest bits to 10, so the fourth group begins with 8, 9, a or b: a group
    // drawn as ffff becomes bfff.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // RFC 4122 variant
    // 32 hexadecimal digits, 4 hyphens and the terminating null make 37. The shifts and masks keep
    // each part within its printed width, so the text always fits.
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

void QuarnSdkBase::GDPR_Load() {
    // A call made while a load is marked as running or done changes nothing.
    if (_gdprLoading || _gdprLoaded) return;
    _gdprLoading = true;
}

Routine QuarnSdkBase::ATT_Show() {
    if (!_attShowing && !_attShowed) _attShowed = true;
    co_return;
}

// [SECTION] Mediation handlers

void QuarnSdkBase::GameAnalyticsAd(GameAnalyticsAdAction action, GameAnalyticsAdType type,
                                   const std::string& adUnitId) {
    // Without a game-analytics service the event is dropped, so the handlers can call this
    // unconditionally.
    if (IGameAnalytics* gameAnalytics = IGameAnalytics::Current())
        gameAnalytics->NewAdEvent(action, type, _gameAnalyticsAdSdkName, adUnitId);
}

// Common end of the three revenue notifications. The handler name only labels the trace; the
// amount goes to the attribution SDK, and no static event is raised.
void QuarnSdkBase::OnAdRevenuePaid(const char* handler, const AdInfo& info) {
    Log(std::string("QuarnSdkBase.") + handler + " " + info.ToText());
    IAttribution* attribution = IAttribution::Current();
    if (!attribution) return;
    AttributionAdRevenue revenue;
    revenue.source = "applovin_max_sdk";
    // Passed on unscaled: 0.012 is reported as 0.012 US dollars. The currency is fixed because
    // AppLovin MAX states its revenue in US dollars.
    revenue.revenue = info.revenue;
    revenue.currency = "USD";
    revenue.adRevenueNetwork = info.networkName;
    revenue.adRevenueUnit = info.adUnitId;
    revenue.adRevenuePlacement = info.placement;
    attribution->TrackAdRevenue(revenue);
}

void QuarnSdkBase::SubscribeMediationHandlers() {
    IAdMediation* mediation = IAdMediation::Current();
    if (!mediation) return;
    // Both OnEnable and OnMonetizationSdkInitialized come here, so the old set is dropped first. A
    // second set on top of it would run every handler twice and report each impression's revenue
    // twice.
    mediationHandlers.Clear();
    const Ref<QuarnSdkBase> self(this);
    using A = GameAnalyticsAdAction;
    using T = GameAnalyticsAdType;
    // The handlers of one kind: a trace, the game-analytics step, then the static event.
    auto handle = [&](auto select, auto handler) {
        // Wraps a handler so that it receives the live object, or is skipped when the Ref is
        // empty. The arguments are passed through unchanged, so a handler's parameters must match
        // its notification: loaded gives id and info, loadFailed id and error, displayFailed id,
        // error and info.
        mediationHandlers.Add(*mediation, select, [self, handler](const auto&... arguments) {
            if (QuarnSdkBase* base = self.Get()) handler(*base, arguments...);
        });
    };

    handle(
        [](N & n) -> auto& { return n.banner.loaded; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnBannerAdLoadedEvent");
            // The event carries the configured ad unit id; the id delivered with the notification
            // is ignored, here and in the other handlers.
            base.GameAnalyticsAd(A::Loaded, T::Banner, base._monetizationSdkBannerAdUnitId);
            BANNER_OnLoadSuccess.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.banner.loadFailed; },
        [](QuarnSdkBase& base, const std::string&, const AdError& error) {
            Log("QuarnSdkBase.OnBannerAdLoadFailedEvent " + Described(error));
            // Load failures and display failures both go to analytics as FailedShow, so only the
            // trace and the static event tell them apart.
            base.GameAnalyticsAd(A::FailedShow, T::Banner, base._monetizationSdkBannerAdUnitId);
            // Destroyed before the event is raised, so a subscriber may call BANNER_Load in
            // response. In the opposite order the banner it had just created would be destroyed.
            base.BANNER_Destroy();
            BANNER_OnLoadFail.Invoke(error);
        });
    handle(
        [](N & n) -> auto& { return n.banner.collapsed; },
        [](QuarnSdkBase&, const std::string&, const AdInfo&) {
            // Collapsing is traced and announced but sends no analytics event.
            Log("QuarnSdkBase.OnBannerAdCollapsedEvent");
            BANNER_OnCollapse.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.banner.expanded; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnBannerAdExpandedEvent");
            // For a banner, expanding is what counts as Show; the full-screen kinds use their
            // displayed notification for that.
            base.GameAnalyticsAd(A::Show, T::Banner, base._monetizationSdkBannerAdUnitId);
            BANNER_OnExpand.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.banner.clicked; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnBannerAdClickedEvent");
            base.GameAnalyticsAd(A::Clicked, T::Banner, base._monetizationSdkBannerAdUnitId);
            BANNER_OnClick.Invoke();
        });

    handle(
        [](N & n) -> auto& { return n.interstitial.loaded; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnInterstitialLoadedEvent");
            base.GameAnalyticsAd(A::Loaded, T::Interstitial, base._monetizationSdkInterstitialAdUnitId);
            INTERSTITIAL_OnLoadSuccess.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.interstitial.loadFailed; },
        [](QuarnSdkBase& base, const std::string&, const AdError& error) {
            Log("QuarnSdkBase.OnInterstitialLoadFailedEvent " + Described(error));
            base.GameAnalyticsAd(A::FailedShow, T::Interstitial, base._monetizationSdkInterstitialAdUnitId);
            // The error reaches subscribers by reference, so one that wants to keep it beyond the
            // call should copy it.
            INTERSTITIAL_OnLoadFail.Invoke(error);
        });
    handle(
        [](N & n) -> auto& { return n.interstitial.clicked; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnInterstitialClickedEvent");
            base.GameAnalyticsAd(A::Clicked, T::Interstitial, base._monetizationSdkInterstitialAdUnitId);
            INTERSTITIAL_OnClick.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.interstitial.displayed; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnInterstitialDisplayedEvent");
            base.GameAnalyticsAd(A::Show, T::Interstitial, base._monetizationSdkInterstitialAdUnitId);
            INTERSTITIAL_OnShow.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.interstitial.displayFailed; },
        [](QuarnSdkBase& base, const std::string&, const AdError& error, const AdInfo&) {
            Log("QuarnSdkBase.OnInterstitialAdFailedToDisplayEvent " + Described(error));
            base.GameAnalyticsAd(A::FailedShow, T::Interstitial, base._monetizationSdkInterstitialAdUnitId);
            // This event has no parameters, so a display failure's code and message appear only in
            // the trace above.
            INTERSTITIAL_OnExpire.Invoke();
        });

    handle(
        [](N & n) -> auto& { return n.rewarded.loaded; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnRewardedAdLoadedEvent");
            base.GameAnalyticsAd(A::Loaded, T::RewardedVideo, base._monetizationSdkRewardedAdUnitId);
            REWARDED_OnLoadSuccess.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.rewarded.loadFailed; },
        [](QuarnSdkBase& base, const std::string&, const AdError& error) {
            Log("QuarnSdkBase.OnRewardedAdLoadFailedEvent " + Described(error));
            base.GameAnalyticsAd(A::FailedShow, T::RewardedVideo, base._monetizationSdkRewardedAdUnitId);
            REWARDED_OnLoadFail.Invoke(error);
        });
    handle(
        [](N & n) -> auto& { return n.rewarded.displayFailed; },
        [](QuarnSdkBase& base, const std::string&, const AdError& error, const AdInfo&) {
            Log("QuarnSdkBase.OnRewardedAdFailedToDisplayEvent " + Described(error));
            base.GameAnalyticsAd(A::FailedShow, T::RewardedVideo, base._monetizationSdkRewardedAdUnitId);
            // Unlike the interstitial case, the rewarded display failure hands its error to the
            // game.
            REWARDED_OnShowFail.Invoke(error);
        });
    handle(
        [](N & n) -> auto& { return n.rewarded.receivedReward; },
        [](QuarnSdkBase& base, const std::string&, const AdReward& reward, const AdInfo& info) {
            Log("QuarnSdkBase.OnRewardedAdReceivedRewardEvent label: " + reward.label +
                " , amount: " + std::to_string(reward.amount));
            base.GameAnalyticsAd(A::RewardReceived, T::RewardedVideo, base._monetizationSdkRewardedAdUnitId);
            // The place where the game learns that a reward is due; REWARDED_OnShow only says that
            // the ad appeared. Both arguments are references to the notification's data, so copy
            // what must outlive the call.
            REWARDED_OnReward.Invoke(reward, info);
        });
    handle(
        [](N & n) -> auto& { return n.rewarded.clicked; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnRewardedAdClickedEvent");
            base.GameAnalyticsAd(A::Clicked, T::RewardedVideo, base._monetizationSdkRewardedAdUnitId);
            REWARDED_OnClick.Invoke();
        });
    handle(
        [](N & n) -> auto& { return n.rewarded.displayed; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo&) {
            Log("QuarnSdkBase.OnRewardedAdDisplayedEvent");
            base.GameAnalyticsAd(A::Show, T::RewardedVideo, base._monetizationSdkRewardedAdUnitId);
            REWARDED_OnShow.Invoke();
        });

    handle(
        [](N & n) -> auto& { return n.interstitial.revenuePaid; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo& info) {
            // The amount and the network details come from the notification's info, so the
            // object's stored ad unit ids play no part in revenue reports.
            base.OnAdRevenuePaid("OnInterstitialAdRevenuePaidEvent", info);
        });
    handle(
        [](N & n) -> auto& { return n.banner.revenuePaid; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo& info) {
            base.OnAdRevenuePaid("OnBannerAdRevenuePaidEvent", info);
        });
    handle(
        [](N & n) -> auto& { return n.rewarded.revenuePaid; },
        [](QuarnSdkBase& base, const std::string&, const AdInfo& info) {
            base.OnAdRevenuePaid("OnRewardedAdRevenuePaidEvent", info);
        });
    handle(
        [](N & n) -> auto& { return n.consentDialogDismissed; },
        [](QuarnSdkBase& base) {
            Log("QuarnSdkBase.OnSdkConsentDialogDismissedEvent");
            // With the flags back at false, a later GDPR_Load passes its guard again.
            base._gdprLoading = false;
            base._gdprLoaded = false;
            base._gdprShowing = false;
            base._gdprShowed = false;
        });
}
