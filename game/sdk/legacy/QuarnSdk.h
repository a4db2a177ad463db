#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/vendors/admediation/IAdMediation.h"

class Scene;

// An analytics parameter map in the order its entries were added. Values that are sent: std::string or
// const char* (text), int and std::int64_t (64-bit integer), float and double (double), bool (the text
// "True" or "False"). An empty std::any or a value of any other type is left out.
using QuarnSdkParameters = std::vector<std::pair<std::string, std::any>>;

// A request's success, and its failure with the mediation SDK's error (nullptr when the facade fails
// the request itself). Either may be empty and is then skipped.
using QuarnSdkSuccessCallback = std::function<void()>;
using QuarnSdkFailCallback = std::function<void(const AdError* error)>;

enum class QuarnSdkGdprConsentStatusEnum {
    Unknown = 0,
    Denied = 1,
    DoNotTrack = 2,
    PotentialWhitelist = 3,
    Consented = 4,
};

enum class QuarnSdkAdTrackingTransparencyStatusEnum {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

// The publisher SDK's static facade: the only way the game reaches advertisements, analytics events and
// device metadata. Each operation writes one trace line to the SDK log and forwards to QuarnSdkBase or to
// the services of this run; a service the build lacks is skipped. The advertisement operations keep one
// pending pair of callbacks per format and phase, completed when QuarnSdkBase raises the matching event;
// to hear those events one facade object stands in the start-up scene (build index 0), is moved under
// the base singleton there and relays them while a scene is loaded. Main thread only.
class QuarnSdk final : public QuarnSdkLogger {
public:
    // [SECTION] Start
    // Starts the SDK (QuarnSdkBase::InitializeQuarnSdk); once it has started: the first-launch event, then
    // onQuarnSdkInitialized.
    static void InitializeQuarnSdk(std::function<void()> onQuarnSdkInitialized);

    // [SECTION] Rewarded: the answer is always given inside the call.
    // Ready: onSuccess. Not ready: onFail (no error), then a load is requested; nothing is called when it
    // ends.
    static void REWARDED_HasRewarded(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail);
    // Ready: shows it; onSuccess when it is displayed, onFail with the error when the display fails. Not
    // ready: onFail (no error) at once. A later show replaces a pending pair without calling it.
    static void REWARDED_ShowRewarded(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail);

    // [SECTION] Interstitial: unlike rewarded, a load-check can answer later, when the load ends.
    static void INTERSTITIAL_HasInterstitial(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail);
    static void INTERSTITIAL_ShowInterstitial(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail);

    // [SECTION] Banner
    // Loads a banner at the bottom centre; once loaded it is shown, and refreshed every refreshTime seconds.
    static void BANNER_ShowBanner(QuarnSdkSuccessCallback onSuccess, QuarnSdkFailCallback onFail,
                                  float refreshTime);
    // Destroys the banner; the refresh loop stops in the next frame.
    static void BANNER_HideBanner();
    // The refresh loop: every _bannerRefreshDuration seconds QuarnSdkBase::BANNER_Refresh.
    static Routine BANNER_RefreshBanner();

    // [SECTION] Analytics
    // Progression: the level as decimal text to the game-analytics service (start, complete, fail) and
    // the app-analytics events "quarn_level_start", "quarn_level_end" and "quarn_level_fail" with the text
    // parameter "level".
    static void ANALYTICS_LevelStart(int level);
    static void ANALYTICS_LevelComplete(int level);
    static void ANALYTICS_LevelFail(int level);
    // A design event with the value, or without one when value is NaN (infinities are values); with
    // sendToFirebase also an app-analytics event named by the key with the double parameter "value".
    static void ANALYTICS_CustomEvent(const std::string& key, float value, bool sendToFirebase);
    // An app-analytics event named by the key with the map's entries as parameters (see
    // QuarnSdkParameters); an empty map sends nothing. Nothing goes to the game-analytics service.
    static void ANALYTICS_CustomEvent(const std::string& key, const QuarnSdkParameters& parameters);

    // [SECTION] Device metadata, cached at start-up; each getter traces its value.
    static std::string METADATA_GetOperatingSystem();
    static std::string METADATA_GetDeviceUniqueIdentifier();
    static std::string METADATA_GetDeviceName();
    static std::string METADATA_GetDeviceModel();
    static std::string METADATA_GetAppVersion();
    static std::string METADATA_GetBundleId();
    static std::optional<std::string> METADATA_GetAdjustId();   // none until the attribution SDK has one
    static std::optional<std::string> METADATA_GetSessionId();  // none until GenerateNewSessionId
    static std::string METADATA_GetAdvertisingId();             // asks the service again
    static void GenerateNewSessionId();

    // [SECTION] Rating and status
    // Opens the setting "android_ratingUri" with every "$0" replaced by the package identifier.
    static void RATING_Rate();
    static bool GDPR_Status();  // false
    // The mediation SDK's consent-dialog state: unknown -> Unknown, applies -> Consented, does not apply
    // -> Denied; throws std::out_of_range for any other state.
    static QuarnSdkGdprConsentStatusEnum GDPR_StatusDetailed();
    static bool ATT_Status();                                              // true
    static QuarnSdkAdTrackingTransparencyStatusEnum ATT_StatusDetailed();  // Authorized

    // [SECTION] The SDK debug view's buttons
    void DEBUG_METADATA_Log();
    void DEBUG_RATING_Rate();
    void DEBUG_GDPR_Status();
    void DEBUG_ATT_Status();
    void DEBUG_BANNER_ShowBanner();
    void DEBUG_BANNER_HideBanner();
    void DEBUG_INTERSTITIAL_HasInterstitial();
    void DEBUG_INTERSTITIAL_ShowInterstitial();
    void DEBUG_REWARDED_HasRewarded();
    void DEBUG_REWARDED_ShowRewarded();

    // For tests and the debug view.
    static int additiveSceneCount() { return _additiveSceneCount; }
    static bool IsBannerRefreshRunning() { return _bannerRefreshRoutine.IsRunning(); }
    bool IsRelayAttached() const { return !relay.empty(); }

protected:
    void Awake() override;      // in build index 0: follows the scene loads and unloads
    void Update() override;     // carries out a banner stop request
    void OnDestroy() override;  // lets go of everything; the pending pairs go with the facade

private:
    static void ClearRewardedLoad();
    static void ClearRewardedShow();
    static void ClearInterstitialLoad();
    static void ClearInterstitialShow();
    static void StartBannerRefresh();
    static void StopBannerRefresh();

    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloaded(Scene& scene);
    void AttachRelay();
    void DetachRelay();

    static inline int _additiveSceneCount = 0;
    static inline QuarnSdkSuccessCallback _rewardedOnLoadSuccess;
    static inline QuarnSdkFailCallback _rewardedOnLoadFail;
    static inline QuarnSdkSuccessCallback _rewardedOnShowSuccess;
    static inline QuarnSdkFailCallback _rewardedOnShowFail;
    static inline QuarnSdkSuccessCallback _interstitialOnLoadSuccess;
    static inline QuarnSdkFailCallback _interstitialOnLoadFail;
    static inline QuarnSdkSuccessCallback _interstitialOnShowSuccess;
    static inline QuarnSdkFailCallback _interstitialOnShowFail;
    static inline QuarnSdkSuccessCallback _bannerOnSuccess;
    static inline QuarnSdkFailCallback _bannerOnFail;
    static inline float _bannerRefreshDuration = 0.0f;
    static inline RoutineHandle _bannerRefreshRoutine;
    static inline bool _bannerRefreshStopRequested = false;
    // A banner is shown only while one was asked for (BANNER_ShowBanner up to BANNER_HideBanner).
    static inline bool _bannerRequested = false;
    // The loop should run again once a scene is loaded after it was stopped for the change.
    static inline bool _bannerRefreshResume = false;
    static inline Ref<QuarnSdk> relayFacade;  // the facade whose object runs the refresh loop

    CallbackList<Scene&>::Handle sceneLoadedHandle = 0;
    CallbackList<Scene&>::Handle sceneUnloadedHandle = 0;
    std::vector<std::function<void()>> relay;  // removes the 22 handlers
};
