/*
 * Backs the game's static advertisement, analytics, metadata and status calls by forwarding them
 * to the base singleton or to whichever service is current. Ad requests park their callbacks in
 * static slots; the base's events later empty those slots through handlers that a facade object
 * subscribes in AttachRelay. That subscription starts when the scene count reaches one, so events
 * raised while no relay is attached complete no pending callback. The banner adds a refresh loop
 * that runs as a routine on the facade object, with static flags carrying stop and resume wishes
 * between calls, frames and scene changes. Slots and flags are shared and unlocked.
 */
#include "game/sdk/legacy/QuarnSdk.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "game/sdk/legacy/QuarnSdkBase.h"
#include "game/sdk/legacy/QuarnSdkData.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/vendors/appanalytics/IAppAnalytics.h"
#include "platform/vendors/gameanalytics/IGameAnalytics.h"
#include "platform/vendors/storerating/IStoreRatingOpener.h"

namespace {

// The start-up scene, where the facade object stands.
constexpr int sdkSceneBuildIndex = 0;

// Default stream formatting keeps six significant digits: 15 gives "15", while 1234567 gives
// "1.23457e+06". That is enough for the trace lines, which are its only use; the services receive
// the number itself.
std::string FloatText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The facade fails requests itself with a null error, so null must give an empty text here rather
// than be dereferenced.
std::string ErrorText(const AdError* error) {
    return error ? error->message : std::string();
}

// Both services are looked up separately, so a missing one does not keep the event from the other.
// The level travels as text to both: level 7 is sent as "7".
void Progression(GameAnalyticsProgressionStatus status, const char* appEvent, int level) {
    const std::string levelText = std::to_string(level);
    if (IGameAnalytics* gameAnalytics = IGameAnalytics::Current())
        gameAnalytics->NewProgressionEvent(status, levelText);
    if (IAppAnalytics* appAnalytics = IAppAnalytics::Current())
        appAnalytics->LogEvent(appEvent, {{"level", levelText}});
}

// The parameter a map value becomes, or none for a value that is left out.
std::optional<AppAnalyticsParameter> ToParameter(const std::string& name, const std::any& value) {
    // std::any_cast on a pointer matches the stored type exactly and yields null otherwise,
    // without converting. Each accepted type therefore needs its own test; a short, an unsigned or
    // a non-const char* passes through all of them and is left out.
    if (const auto* text = std::any_cast<std::string>(&value)) return AppAnalyticsParameter{name, *text};
    if (const auto* chars = std::any_cast<const char*>(&value)) {
        // A null const char* is a legal content of std::any, but building a std::string from it is
        // undefined, so the entry is left out.
        if (!*chars) return std::nullopt;
        return AppAnalyticsParameter{name, std::string(*chars)};
    }
    if (const auto* integer = std::any_cast<int>(&value))
        return AppAnalyticsParameter{name, static_cast<std::int64_t>(*integer)};
    if (const auto* integer = std::any_cast<std::int64_t>(&value))
        return AppAnalyticsParameter{name, *integer};
    if (const auto* number = std::any_cast<float>(&value))
        return AppAnalyticsParameter{name, static_cast<double>(*number)};
    if (const auto* number = std::any_cast<double>(&value)) return AppAnalyticsParameter{name, *number};
    if (const auto* flag = std::any_cast<bool>(&value))
        return AppAnalyticsParameter{name, std::string(*flag ? "True" : "False")};
    // Reached by an empty std::any and by types not tested above; the caller drops the entry and
    // keeps the rest of the map.
    return std::nullopt;
}

// The switch has no default, so a compiler can point out an enumerator added without a name. The
// return after it covers a value outside the enumeration.
const char* GdprName(QuarnSdkGdprConsentStatusEnum status) {
    switch (status) {
        case QuarnSdkGdprConsentStatusEnum::Unknown:
            return "Unknown";
        case QuarnSdkGdprConsentStatusEnum::Denied:
            return "Denied";
        case QuarnSdkGdprConsentStatusEnum::DoNotTrack:
            return "DoNotTrack";
        case QuarnSdkGdprConsentStatusEnum::PotentialWhitelist:
            return "PotentialWhitelist";
        case QuarnSdkGdprConsentStatusEnum::Consented:
            return "Consented";
    }
    return "Unknown";
}

const char* AttName(QuarnSdkAdTrackingTransparencyStatusEnum status) {
    switch (status) {
        case QuarnSdkAdTrackingTransparencyStatusEnum::NotDetermined:
            return "NotDetermined";
        case QuarnSdkAdTrackingTransparencyStatusEnum::Restricted:
            return "Restricted";
        case QuarnSdkAdTrackingTransparencyStatusEnum::Denied:
            return "Denied";
        case QuarnSdkAdTrackingTransparencyStatusEnum::Authorized:
            return "Authorized";
    }
    return "NotDetermined";
}

// Two different results stand for not knowing: without a mediation service the answer is Unknown,
// while an empty optional means the service reported a state outside the three cases.
// GDPR_StatusDetailed throws only for the second.
std::optional<QuarnSdkGdprConsentStatusEnum> GdprFromDialogState() {
    const IAdMediation* mediation = IAdMediation::Current();
    if (!mediation) return QuarnSdkGdprConsentStatusEnum::Unknown;
    switch (mediation->GetConsentDialogState()) {
        case AdConsentDialogState::Unknown:
            return QuarnSdkGdprConsentStatusEnum::Unknown;
        case AdConsentDialogState::Applies:
            return QuarnSdkGdprConsentStatusEnum::Consented;
        case AdConsentDialogState::DoesNotApply:
            return QuarnSdkGdprConsentStatusEnum::Denied;
    }
    return std::nullopt;
}

// Reads the dialog state itself, so the text in brackets shows that state even where the operation
// returns a fixed result. An empty optional is written as "out of range" and not thrown, which
// lets the trace come out before GDPR_StatusDetailed throws.
std::string GdprTrace(const char* operation, bool result) {
    const std::optional<QuarnSdkGdprConsentStatusEnum> detailed = GdprFromDialogState();
    return std::string("QuarnSdk.") + operation + " result: " + QuarnSdkLogger::BoolText(result) + " (" +
           (detailed ? GdprName(*detailed) : "out of range") + ")";
}

// Empties a slot before its callback runs. A moved-from std::function is in an unspecified state,
// hence the explicit nullptr. Callers take, clear the pair and only then invoke, so a callback
// that starts a new request stores a fresh pair that the clearing can no longer wipe out.
template <class Callback>
Callback Take(Callback& slot) {
    Callback taken = std::move(slot);
    slot = nullptr;
    return taken;
}

}  // namespace

// [SECTION] Start

void QuarnSdk::InitializeQuarnSdk(std::function<void()> onQuarnSdkInitialized) {
    Log("QuarnSdk.InitializeQuarnSdk");
    // The callback is moved into the closure because completion may come after this call has
    // returned. An empty callback is allowed, and the first-launch event is sent either way.
    QuarnSdkBase::Instance().InitializeQuarnSdk([onQuarnSdkInitialized = std::move(onQuarnSdkInitialized)] {
        Log("QuarnSdk.InitializeQuarnSdk completed");
        QuarnSdkBase::Instance().SendFirstLaunchEvent();
        if (onQuarnSdkInitialized) onQuarnSdkInitialized();
    });
}

// [SECTION] Rewarded

void QuarnSdk::ClearRewardedLoad() {
    _rewardedOnLoadSuccess = nullptr;
    _rewardedOnLoadFail = nullptr;
}

void QuarnSdk::ClearRewardedShow() {
    _rewardedOnShowSuccess = nullptr;
    _rewardedOnShowFail = nullptr;
}

void QuarnSdk::REWARDED_HasRewarded(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail) {
    QuarnSdkBase& base = QuarnSdkBase::Instance();
    // Readiness is read once, before any callback runs, so exactly one of the two branches answers
    // even if the callback itself changes the ad state.
    const bool ready = base.REWARDED_Ready();
    ClearRewardedLoad();
    if (ready) {
        Log("QuarnSdk.REWARDED_HasRewarded rewarded ad was already loaded");
        if (onSuccess) onSuccess();
        return;
    }
    // The negative answer is given before the load is requested. The callbacks are not stored, so
    // the game has to ask again to learn that the ad has arrived.
    if (onFail) onFail(nullptr);
    Log("QuarnSdk.REWARDED_HasRewarded invoking RequestRewarded");
    base.REWARDED_Load();
}

void QuarnSdk::REWARDED_ShowRewarded(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail) {
    // The pair is stored before REWARDED_Show so that a display event raised during that call
    // already finds it.
    _rewardedOnShowSuccess = std::move(onSuccess);
    _rewardedOnShowFail = std::move(onFail);
    QuarnSdkBase& base = QuarnSdkBase::Instance();
    if (base.REWARDED_Ready()) {
        base.REWARDED_Show();
        return;
    }
    Log("QuarnSdk.REWARDED_ShowRewarded you must invoke REWARDED_HasRewarded first!", true);
    // The fail callback must be taken before the clearing, which would otherwise empty it. The
    // success callback is dropped uncalled.
    QuarnSdkFailCallback fail = Take(_rewardedOnShowFail);
    ClearRewardedShow();
    if (fail) fail(nullptr);
}

// [SECTION] Interstitial

void QuarnSdk::ClearInterstitialLoad() {
    _interstitialOnLoadSuccess = nullptr;
    _interstitialOnLoadFail = nullptr;
}

void QuarnSdk::ClearInterstitialShow() {
    _interstitialOnShowSuccess = nullptr;
    _interstitialOnShowFail = nullptr;
}

void QuarnSdk::INTERSTITIAL_HasInterstitial(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail) {
    QuarnSdkBase& base = QuarnSdkBase::Instance();
    if (base.INTERSTITIAL_Ready()) {
        Log("QuarnSdk.INTERSTITIAL_HasInterstitial interstitial was already loaded");
        // Drops the pair of an earlier check that was still waiting, without calling it; this
        // call's own callbacks are still in the parameters and are unaffected.
        ClearInterstitialLoad();
        if (onSuccess) onSuccess();
        return;
    }
    Log("QuarnSdk.INTERSTITIAL_HasInterstitial invoking RequestInterstitial");
    // Stored before the load starts, so a result raised inside INTERSTITIAL_Load is not missed.
    // There is one slot per outcome: a second check made while the first still waits replaces its
    // pair, and the first caller then gets no answer.
    _interstitialOnLoadSuccess = std::move(onSuccess);
    _interstitialOnLoadFail = std::move(onFail);
    base.INTERSTITIAL_Load();
}

void QuarnSdk::INTERSTITIAL_ShowInterstitial(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail) {
    QuarnSdkBase& base = QuarnSdkBase::Instance();
    if (base.INTERSTITIAL_Ready()) {
        // The slots are written only when an ad is ready, so a refused call leaves the pair of an
        // earlier show pending. The rewarded counterpart overwrites its slots in both cases.
        _interstitialOnShowSuccess = std::move(onSuccess);
        _interstitialOnShowFail = std::move(onFail);
        base.INTERSTITIAL_Show();
        return;
    }
    // A load-check still waiting for its answer keeps its pair.
    Log("QuarnSdk.INTERSTITIAL_ShowInterstitial you must invoke INTERSTITIAL_HasInterstitial first!", true);
    if (onFail) onFail(nullptr);
}

// [SECTION] Banner

void QuarnSdk::BANNER_ShowBanner(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail,
                                 float refreshTime) {
    Log("QuarnSdk.BANNER_ShowBanner refreshTime: " + FloatText(refreshTime));
    // All four fields are set before BANNER_Load because the load handlers read them: without
    // _bannerRequested a loaded banner would stay hidden, and the duration is needed once the loop
    // starts.
    _bannerOnSuccess = std::move(onSuccess);
    _bannerOnFail = std::move(onFail);
    _bannerRefreshDuration = refreshTime;
    _bannerRequested = true;
    QuarnSdkBase::Instance().BANNER_Load(QuarnSdkBannerAdPositionEnum::BottomCenter);
}

void QuarnSdk::BANNER_HideBanner() {
    Log("QuarnSdk.BANNER_HideBanner");
    // With the request withdrawn, a load that still completes afterwards does not put the banner
    // on screen.
    _bannerRequested = false;
    QuarnSdkBase::Instance().BANNER_Destroy();
    // The loop is not stopped here. The flag leaves that to Update, which also withdraws the wish
    // to resume.
    _bannerRefreshStopRequested = true;
}

Routine QuarnSdk::BANNER_RefreshBanner() {
    while (true) {
        // The wait comes first, so with a duration of 15 the refreshes fall about 15, 30 and 45
        // seconds after the start. The duration is read anew in each round: a later
        // BANNER_ShowBanner with another value takes effect from the next wait.
        co_await WaitForSecondsRealtime(_bannerRefreshDuration);
        // Tests for the singleton before using it, so a round that falls after the base has gone
        // does nothing.
        if (QuarnSdkBase::Exists()) QuarnSdkBase::Instance().BANNER_Refresh();
    }
}

void QuarnSdk::StartBannerRefresh() {
    QuarnSdk* facade = relayFacade.Get();
    if (!facade) {
        Log("QuarnSdk.BANNER_RefreshBanner no facade object runs the refresh loop", true);
        return;
    }
    // The former routine is stopped before its handle is overwritten; otherwise two loops could
    // run, and the older one could no longer be reached through the handle.
    facade->StopRoutine(_bannerRefreshRoutine);
    _bannerRefreshRoutine = facade->StartRoutine(BANNER_RefreshBanner());
    _bannerRefreshResume = true;
}

// Leaves _bannerRefreshResume alone on purpose of its callers: a scene change keeps the flag,
// while a hide or a failed load clears it themselves.
void QuarnSdk::StopBannerRefresh() {
    if (QuarnSdk* facade = relayFacade.Get()) facade->StopRoutine(_bannerRefreshRoutine);
    _bannerRefreshRoutine = RoutineHandle();
}

void QuarnSdk::Update() {
    // The flag is static and is lowered before the work, so one request is carried out once, by
    // the first facade whose Update sees it.
    if (!_bannerRefreshStopRequested) return;
    _bannerRefreshStopRequested = false;
    StopBannerRefresh();
    // Without this the next scene load would bring back the loop of a hidden banner.
    _bannerRefreshResume = false;
}

// [SECTION] Analytics

void QuarnSdk::ANALYTICS_LevelStart(int level) {
    Log("QuarnSdk.ANALYTICS_LevelStart level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Start, "quarn_level_start", level);
}

void QuarnSdk::ANALYTICS_LevelComplete(int level) {
    Log("QuarnSdk.ANALYTICS_LevelComplete level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Complete, "quarn_level_end", level);
}

void QuarnSdk::ANALYTICS_LevelFail(int level) {
    Log("QuarnSdk.ANALYTICS_LevelFail level: " + std::to_string(level));
    Progression(GameAnalyticsProgressionStatus::Fail, "quarn_level_fail", level);
}

void QuarnSdk::ANALYTICS_CustomEvent(const std::string& key, float value, bool sendToFirebase) {
    Log("QuarnSdk.ANALYTICS_CustomEvent key: " + key + " , value: " + FloatText(value) +
        " , sendToFirebase: " + (sendToFirebase ? "True" : "False"));
    if (IGameAnalytics* gameAnalytics = IGameAnalytics::Current()) {
        // NaN serves as the mark for "no value". Zero is an ordinary value and is sent: 0 gives an
        // optional holding 0, NaN gives an empty one.
        gameAnalytics->NewDesignEvent(key, std::isnan(value) ? std::nullopt : std::optional<float>(value));
    }
    if (!sendToFirebase) return;
    if (IAppAnalytics* appAnalytics = IAppAnalytics::Current())
        appAnalytics->LogEvent(key, {{"value", static_cast<double>(value)}});
}

void QuarnSdk::ANALYTICS_CustomEvent(const std::string& key, const QuarnSdkParameters& parameters) {
    Log("QuarnSdk.ANALYTICS_CustomEvent key: " + key + " , parameters: " + std::to_string(parameters.size()));
    // Only a map that is empty from the start is held back. If it has entries but none of a
    // supported type, the event still goes out with no parameters. The trace above counts the
    // map's entries, so it can show 3 where 2 are sent.
    if (parameters.empty()) return;
    std::vector<AppAnalyticsParameter> sent;
    for (const auto& [name, value] : parameters) {
        if (auto parameter = ToParameter(name, value)) sent.push_back(std::move(*parameter));
    }
    if (IAppAnalytics* appAnalytics = IAppAnalytics::Current()) appAnalytics->LogEvent(key, sent);
}

// [SECTION] Metadata

std::string QuarnSdk::METADATA_GetOperatingSystem() {
    const std::string value = QuarnSdkBase::Instance().METADATA_GetOperatingSystem();
    Log("QuarnSdk.METADATA_GetOperatingSystem result: " + value);
    return value;
}

std::string QuarnSdk::METADATA_GetDeviceUniqueIdentifier() {
    const std::string value = QuarnSdkBase::Instance().METADATA_GetDeviceUniqueIdentifier();
    Log("QuarnSdk.METADATA_GetDeviceUniqueIdentifier result: " + value);
    return value;
}

std::string QuarnSdk::METADATA_GetDeviceName() {
    const std::string value = QuarnSdkBase::Instance().METADATA_GetDeviceName();
    Log("QuarnSdk.METADATA_GetDeviceName result: " + value);
    return value;
}

std::string QuarnSdk::METADATA_GetDeviceModel() {
    const std::string value = QuarnSdkBase::Instance().METADATA_GetDeviceModel();
    Log("QuarnSdk.METADATA_GetDeviceModel result: " + value);
    return value;
}

std::string QuarnSdk::METADATA_GetAppVersion() {
    const std::string value = QuarnSdkBase::Instance().METADATA_GetAppVersion();
    Log("QuarnSdk.METADATA_GetAppVersion result: " + value);
    return value;
}

std::string QuarnSdk::METADATA_GetBundleId() {
    const std::string value = QuarnSdkBase::Instance().METADATA_GetBundleId();
    Log("QuarnSdk.METADATA_GetBundleId result: " + value);
    return value;
}

std::optional<std::string> QuarnSdk::METADATA_GetAdjustId() {
    const std::optional<std::string> value = QuarnSdkBase::Instance().METADATA_GetAdjustId();
    // The placeholder appears in the trace only; the caller receives the empty optional and must
    // test it.
    Log("QuarnSdk.METADATA_GetAdjustId result: " + value.value_or("(none)"));
    return value;
}

std::optional<std::string> QuarnSdk::METADATA_GetSessionId() {
    const std::optional<std::string> value = QuarnSdkBase::Instance().METADATA_GetSessionId();
    Log("QuarnSdk.METADATA_GetSessionId result: " + value.value_or("(none)"));
    return value;
}

std::string QuarnSdk::METADATA_GetAdvertisingId() {
    // Goes through the base's refresh method where the other getters read a value, so each call,
    // DEBUG_METADATA_Log included, triggers a new query.
    const std::string value = QuarnSdkBase::Instance().METADATA_RefreshAdvertisingId();
    Log("QuarnSdk.METADATA_GetAdvertisingId result: " + value);
    return value;
}

void QuarnSdk::GenerateNewSessionId() {
    Log("QuarnSdk.GenerateNewSessionId");
    QuarnSdkBase::Instance().METADATA_GenetateNewSessionId();
}

// [SECTION] Rating and status

void QuarnSdk::RATING_Rate() {
    std::string address = QuarnSdkData::android_ratingUri;
    const std::string& identifier = Application::identifier();
    // The search continues behind the inserted identifier, so a "$0" inside the identifier itself
    // cannot cause endless replacing. With "id=$0&r=$0" and the identifier "com.a", the first
    // match is at 3, the next search starts at 3 + 5 = 8, and the second match is found at 11.
    for (std::size_t at = address.find("$0"); at != std::string::npos;
         at = address.find("$0", at + identifier.size()))
        address.replace(at, 2, identifier);
    Log("QuarnSdk.RATING_Rate uri: " + address);
    // Nothing is opened for an empty setting. The test can stand after the loop because an empty
    // text contains no "$0".
    if (address.empty()) {
        Log("QuarnSdk.RATING_Rate the setting \"android_ratingUri\" is empty; nothing to open", true);
        return;
    }
    if (IStoreRatingOpener* opener = IStoreRatingOpener::Current()) opener->OpenUrl(address);
}

// The result is fixed and does not follow the consent dialog; the dialog's state shows up only in
// the trace. Code that needs the state has to call GDPR_StatusDetailed.
bool QuarnSdk::GDPR_Status() {
    Log(GdprTrace("GDPR_Status", false));
    return false;
}

QuarnSdkGdprConsentStatusEnum QuarnSdk::GDPR_StatusDetailed() {
    const std::optional<QuarnSdkGdprConsentStatusEnum> detailed = GdprFromDialogState();
    Log(GdprTrace("GDPR_StatusDetailed", false));
    // The optional must be tested before it is dereferenced. Callers have to expect this
    // exception, which is raised only when a mediation service exists and reports an unlisted
    // state.
    if (!detailed) throw std::out_of_range("consentDialogState is none of the three known states");
    return *detailed;
}

// Answers with a constant and queries no platform service; ATT_StatusDetailed gives the matching
// constant, and the two should change together.
bool QuarnSdk::ATT_Status() {
    Log(std::string("QuarnSdk.ATT_Status result: True (") +
        AttName(QuarnSdkAdTrackingTransparencyStatusEnum::Authorized) + ")");
    return true;
}

QuarnSdkAdTrackingTransparencyStatusEnum QuarnSdk::ATT_StatusDetailed() {
    Log(std::string("QuarnSdk.ATT_StatusDetailed result: True (") +
        AttName(QuarnSdkAdTrackingTransparencyStatusEnum::Authorized) + ")");
    return QuarnSdkAdTrackingTransparencyStatusEnum::Authorized;
}

// [SECTION] Debug view

void QuarnSdk::DEBUG_METADATA_Log() {
    Log("QuarnSdk.DEBUG_METADATA_Log");
    // The results can be ignored because each getter writes its own trace line.
    METADATA_GetOperatingSystem();
    METADATA_GetDeviceUniqueIdentifier();
    METADATA_GetDeviceName();
    METADATA_GetDeviceModel();
    METADATA_GetAdvertisingId();
}

void QuarnSdk::DEBUG_RATING_Rate() {
    Log("QuarnSdk.DEBUG_RATING_Rate");
    RATING_Rate();
}

void QuarnSdk::DEBUG_GDPR_Status() {
    Log("QuarnSdk.DEBUG_GDPR_Status");
    GDPR_Status();
}

void QuarnSdk::DEBUG_ATT_Status() {
    Log("QuarnSdk.DEBUG_ATT_Status");
    ATT_Status();
}

namespace {

// The name is captured by value: the callback can sit in a static slot long after the caller's
// temporary string is gone.
QuarnSdkSuccessCallback DebugSuccess(const std::string& name) {
    return [name] { QuarnSdkLogger::Log("QuarnSdk." + name + " success"); };
}

QuarnSdkFailCallback DebugFail(const std::string& name) {
    return [name](const AdError* error) {
        QuarnSdkLogger::Log("QuarnSdk." + name + " fail: " + ErrorText(error));
    };
}

}  // namespace

void QuarnSdk::DEBUG_BANNER_ShowBanner() {
    Log("QuarnSdk.DEBUG_BANNER_ShowBanner");
    BANNER_ShowBanner(DebugSuccess("DEBUG_BANNER_ShowBanner"), DebugFail("DEBUG_BANNER_ShowBanner"), 15.0f);
}

void QuarnSdk::DEBUG_BANNER_HideBanner() {
    Log("QuarnSdk.DEBUG_BANNER_HideBanner");
    BANNER_HideBanner();
}

void QuarnSdk::DEBUG_INTERSTITIAL_HasInterstitial() {
    Log("QuarnSdk.DEBUG_INTERSTITIAL_HasInterstitial");
    INTERSTITIAL_HasInterstitial(DebugSuccess("DEBUG_INTERSTITIAL_HasInterstitial"),
                                 DebugFail("DEBUG_INTERSTITIAL_HasInterstitial"));
}

void QuarnSdk::DEBUG_INTERSTITIAL_ShowInterstitial() {
    Log("QuarnSdk.DEBUG_INTERSTITIAL_ShowInterstitial");
    INTERSTITIAL_ShowInterstitial(DebugSuccess("DEBUG_INTERSTITIAL_ShowInterstitial"),
                                  DebugFail("DEBUG_INTERSTITIAL_ShowInterstitial"));
}

void QuarnSdk::DEBUG_REWARDED_HasRewarded() {
    Log("QuarnSdk.DEBUG_REWARDED_HasRewarded");
    REWARDED_HasRewarded(DebugSuccess("DEBUG_REWARDED_HasRewarded"), DebugFail("DEBUG_REWARDED_HasRewarded"));
}

void QuarnSdk::DEBUG_REWARDED_ShowRewarded() {
    Log("QuarnSdk.DEBUG_REWARDED_ShowRewarded");
    REWARDED_ShowRewarded(DebugSuccess("DEBUG_REWARDED_ShowRewarded"),
                          DebugFail("DEBUG_REWARDED_ShowRewarded"));
}

// [SECTION] Relay of the base's events

void QuarnSdk::Awake() {
    // A facade that wakes in any other scene subscribes to nothing, so it never attaches a relay
    // and never becomes relayFacade.
    if (SceneManager::GetActiveScene().buildIndex() != sdkSceneBuildIndex) return;
    // The handlers hold a Ref instead of a bare this and do nothing when it yields null, so a
    // scene event does not reach a facade that is gone.
    const Ref<QuarnSdk> self(this);
    sceneLoadedHandle = SceneManager::sceneLoaded().Add([self](Scene& scene) {
        if (QuarnSdk* facade = self.Get()) facade->OnSceneLoaded(scene);
    });
    sceneUnloadedHandle = SceneManager::sceneUnloaded().Add([self](Scene& scene) {
        if (QuarnSdk* facade = self.Get()) facade->OnSceneUnloaded(scene);
    });
    // The first facade keeps the role; a later one does not take over the refresh loop while the
    // first is still there.
    if (!relayFacade) relayFacade = this;
}

void QuarnSdk::OnDestroy() {
    SceneManager::sceneLoaded().Remove(sceneLoadedHandle);
    SceneManager::sceneUnloaded().Remove(sceneUnloadedHandle);
    DetachRelay();
    // Handlers belong to each object and are removed above in any case. The static slots and flags
    // are shared, so only the facade that holds the role may reset them; otherwise the end of a
    // second facade would wipe out requests still pending.
    if (relayFacade.Get() != this) return;
    // The facade lives for the whole run; what it kept ends with it.
    relayFacade.Reset();
    _additiveSceneCount = 0;
    ClearRewardedLoad();
    ClearRewardedShow();
    ClearInterstitialLoad();
    ClearInterstitialShow();
    _bannerOnSuccess = nullptr;
    _bannerOnFail = nullptr;
    _bannerRefreshDuration = 0.0f;
    _bannerRefreshRoutine = RoutineHandle();
    _bannerRefreshStopRequested = false;
    _bannerRequested = false;
    _bannerRefreshResume = false;
}

void QuarnSdk::OnSceneLoaded(Scene& scene) {
    ++_additiveSceneCount;
    // Only the step from 0 to 1 attaches the relay and resumes the loop. A further scene on top
    // makes the count 2 and changes nothing.
    if (_additiveSceneCount != 1) return;
    Log("QuarnSdk.OnSceneLoaded " + scene.name());
    if (_bannerRefreshResume) StartBannerRefresh();
    AttachRelay();
}

void QuarnSdk::OnSceneUnloaded(Scene& scene) {
    --_additiveSceneCount;
    if (_additiveSceneCount > 1) return;
    Log("QuarnSdk.OnSceneUnloaded " + scene.name());
    // The loop ends with the scene, but the wish to run it is kept. When the count falls from 1 to
    // 0 and the next load raises it to 1 again, OnSceneLoaded finds the flag and starts a new
    // loop.
    const bool resume = _bannerRefreshResume;
    StopBannerRefresh();
    _bannerRefreshResume = resume;
    DetachRelay();
}

namespace {

// Adds one handler and returns the function that removes it again. That function holds the list by
// reference, so the list must outlive it; the lists used here are static members of the base.
template <class Handler, class... Arguments>
std::function<void()> Subscribe(CallbackList<Arguments...>& list, const Ref<QuarnSdk>& self,
                                Handler handler) {
    const auto handle = list.Add([self, handler](Arguments... arguments) {
        if (self) handler(arguments...);
    });
    return [&list, handle] { list.Remove(handle); };
}

}  // namespace

// Clearing the removers after running them makes a second call harmless, which matters because
// AttachRelay, OnSceneUnloaded and OnDestroy all call this.
void QuarnSdk::DetachRelay() {
    for (const auto& remove : relay) remove();
    relay.clear();
}

void QuarnSdk::AttachRelay() {
    // Removes earlier subscriptions first, so attaching twice does not make each event run its
    // handlers twice.
    DetachRelay();
    using B = QuarnSdkBase;
    const Ref<QuarnSdk> self(this);
    auto add = [&](auto& list, auto handler) { relay.push_back(Subscribe(list, self, handler)); };

    // The completing handlers share one pattern: take the callback that matches the event, clear
    // the whole pair, then call. Clearing the pair also discards the opposite callback, so a
    // request is not answered with both success and failure.
    add(B::REWARDED_OnShow, [] {
        QuarnSdkSuccessCallback success = Take(_rewardedOnShowSuccess);
        ClearRewardedShow();
        if (success) success();
    });
    add(B::REWARDED_OnShowFail, [](const AdError& error) {
        Log("QuarnSdk.REWARDED_OnShowFail " + error.message);
        QuarnSdkFailCallback fail = Take(_rewardedOnShowFail);
        ClearRewardedShow();
        // The pointer refers to the event's own argument; a callback that wants the error later
        // must copy it during the call.
        if (fail) fail(&error);
    });
    add(B::REWARDED_OnLoadSuccess, [] {
        QuarnSdkSuccessCallback success = Take(_rewardedOnLoadSuccess);
        ClearRewardedLoad();
        if (success) success();
    });
    add(B::REWARDED_OnLoadFail, [](const AdError& error) {
        Log("QuarnSdk.REWARDED_OnLoadFail " + error.message);
        QuarnSdkFailCallback fail = Take(_rewardedOnLoadFail);
        ClearRewardedLoad();
        if (fail) fail(&error);
    });
    add(B::REWARDED_OnExpire, [] { Log("QuarnSdk.REWARDED_OnExpire"); });
    add(B::REWARDED_OnClick, [] { Log("QuarnSdk.REWARDED_OnClick"); });
    // The reward is only traced. The game's show callback is answered by REWARDED_OnShow, that is,
    // on display and not on reward.
    add(B::REWARDED_OnReward, [](const AdReward& reward, const AdInfo&) {
        Log("QuarnSdk.REWARDED_OnReward " + reward.label + " " + std::to_string(reward.amount));
    });
    add(B::REWARDED_OnClose, [] { Log("QuarnSdk.REWARDED_OnClose"); });

    add(B::INTERSTITIAL_OnShow, [] {
        QuarnSdkSuccessCallback success = Take(_interstitialOnShowSuccess);
        ClearInterstitialShow();
        if (success) success();
    });
    add(B::INTERSTITIAL_OnExpire, [] {
        Log("QuarnSdk.INTERSTITIAL_OnExpire");
        // Expiry counts as a failed show without an error object, so a pair still waiting for the
        // display is answered with null. A pair waiting for a load is left alone.
        QuarnSdkFailCallback fail = Take(_interstitialOnShowFail);
        ClearInterstitialShow();
        if (fail) fail(nullptr);
    });
    add(B::INTERSTITIAL_OnLoadSuccess, [] {
        QuarnSdkSuccessCallback success = Take(_interstitialOnLoadSuccess);
        ClearInterstitialLoad();
        if (success) success();
    });
    add(B::INTERSTITIAL_OnLoadFail, [](const AdError& error) {
        Log("QuarnSdk.INTERSTITIAL_OnLoadFail " + error.message);
        QuarnSdkFailCallback fail = Take(_interstitialOnLoadFail);
        ClearInterstitialLoad();
        if (fail) fail(&error);
    });
    add(B::INTERSTITIAL_OnClick, [] { Log("QuarnSdk.INTERSTITIAL_OnClick"); });
    add(B::INTERSTITIAL_OnDismiss, [] {
        Log("QuarnSdk.INTERSTITIAL_OnDismiss");
        QuarnSdkBase::Instance().INTERSTITIAL_Destroy();
    });

    add(B::BANNER_OnLoadSuccess, [] {
        // While the loop runs, a further load success neither shows the banner again nor restarts
        // the current wait.
        if (_bannerRefreshRoutine.IsRunning()) {
            Log("QuarnSdk.BANNER_OnLoadSuccess the refresh loop runs already");
            return;
        }
        // The start-up creates a banner too; it stays hidden until the game asks for one.
        if (!_bannerRequested) {
            Log("QuarnSdk.BANNER_OnLoadSuccess no banner was asked for; it stays hidden");
            return;
        }
        // Only the success callback is taken. The fail callback stays in its slot, so a load
        // failure after the banner was shown can still be reported to the game, once.
        QuarnSdkSuccessCallback success = Take(_bannerOnSuccess);
        if (success) success();
        QuarnSdkBase::Instance().BANNER_Show();
        StartBannerRefresh();
    });
    add(B::BANNER_OnLoadFail, [](const AdError& error) {
        Log("QuarnSdk.BANNER_OnLoadFail " + error.message);
        // A failed load ends the whole request: the flag goes down so that a later load stays
        // hidden, the loop is stopped, and the cleared resume flag keeps the next scene load from
        // starting it again.
        _bannerOnSuccess = nullptr;
        _bannerRequested = false;
        QuarnSdkFailCallback fail = Take(_bannerOnFail);
        if (fail) fail(&error);
        StopBannerRefresh();
        _bannerRefreshResume = false;
        QuarnSdkBase::Instance().BANNER_Destroy();
    });
    add(B::BANNER_OnCollapse, [] { Log("QuarnSdk.BANNER_OnCollapse"); });
    add(B::BANNER_OnExpand, [] { Log("QuarnSdk.BANNER_OnExpand"); });
    add(B::BANNER_OnClick, [] { Log("QuarnSdk.BANNER_OnClick"); });

    // Inside this class the plain name Log finds the inherited function, so the leading :: is
    // needed to reach the platform's log.
    add(B::INIT_OnMonetizationSdkReady, [] { ::Log::Info("QuarnSdk.INIT_OnMonetizationSdkReady"); });
    add(B::INIT_OnAttributionSdkReady, [] { ::Log::Info("QuarnSdk.INIT_OnAttributionSdkReady"); });
    add(B::INIT_OnQuarnSdkReady, [] { ::Log::Info("QuarnSdk.INIT_OnQuarnSdkReady"); });
}
