#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/sdk/legacy/QuarnSdkLazySingleton.h"
#include "platform/engine/CallbackList.h"
#include "platform/vendors/admediation/AdMediationSubscriptions.h"
#include "platform/vendors/admediation/IAdMediation.h"

enum class GameAnalyticsAdAction;
enum class GameAnalyticsAdType;

// Banner positions of the SDK; a value above 6 is refused.
enum class QuarnSdkBannerAdPositionEnum {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
};

// Banner sizes of the SDK; nothing uses them.
enum class QuarnSdkBannerAdSizeEnum {
    Width300Height50 = 0,
    Width300Height250 = 1,
    Width320Height50 = 2,
    Width336Height280 = 3,
    Width728Height90 = 4,
    Width970Height90 = 5,
    Width970Height250 = 6,
    ScreenWidthHeight50 = 7,
    ScreenWidthHeight90 = 8,
    ScreenWidthHeight250 = 9,
    ScreenWidthHeight280 = 10,
};

// The legacy SDK's core, made on first use and kept for the whole run: it starts the ad-mediation SDK,
// the attribution SDK and the game-analytics service in a fixed order once the user's consent answers
// are known (QuarnSdkConsentSource), turns the mediation SDK's notifications into its 22 static events
// (relayed to the game's callbacks by the facade QuarnSdk), reports advertisement revenue, caches the
// device metadata and sends the once-per-install attribution event. Reached only through QuarnSdk.
// Main thread only; the mediation SDK's notifications arrive there.
class QuarnSdkBase final : public QuarnSdkLazySingleton<QuarnSdkBase> {
public:
    static constexpr const char* className = "QuarnSdkBase";
    static constexpr const char* _gameAnalyticsAdSdkName = "max";
    static constexpr const char* _quarnsdkAdjustEventFirstLaunch = "QUARNSDK_ADJUST_EVENT_FIRST_LAUNCH";
    static constexpr const char* zeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    // [SECTION] The 22 static events; each does nothing until subscribed, and multicasts.
    static inline CallbackList<> INIT_OnMonetizationSdkReady;
    static inline CallbackList<> INIT_OnAttributionSdkReady;
    static inline CallbackList<> INIT_OnQuarnSdkReady;
    static inline CallbackList<> BANNER_OnLoadSuccess;
    static inline CallbackList<const AdError&> BANNER_OnLoadFail;
    static inline CallbackList<> BANNER_OnCollapse;
    static inline CallbackList<> BANNER_OnExpand;
    static inline CallbackList<> BANNER_OnClick;
    static inline CallbackList<> INTERSTITIAL_OnLoadSuccess;
    static inline CallbackList<const AdError&> INTERSTITIAL_OnLoadFail;
    static inline CallbackList<> INTERSTITIAL_OnDismiss;
    static inline CallbackList<> INTERSTITIAL_OnClick;
    static inline CallbackList<> INTERSTITIAL_OnShow;
    static inline CallbackList<> INTERSTITIAL_OnExpire;
    static inline CallbackList<> REWARDED_OnLoadSuccess;
    static inline CallbackList<const AdError&> REWARDED_OnLoadFail;
    static inline CallbackList<const AdError&> REWARDED_OnShowFail;
    static inline CallbackList<> REWARDED_OnClose;
    static inline CallbackList<const AdReward&, const AdInfo&> REWARDED_OnReward;
    static inline CallbackList<> REWARDED_OnClick;
    static inline CallbackList<> REWARDED_OnShow;
    static inline CallbackList<> REWARDED_OnExpire;

    // [SECTION] Start
    // Reloads the settings (QuarnSdkData), then, unless a start is running or done (a warning trace; this
    // call's callback is never called), runs the start-up sequence: wait for the consent answers,
    // mediation (until its SDK reports itself initialised), attribution and game analytics, metadata,
    // INIT_OnQuarnSdkReady, then the callback.
    void InitializeQuarnSdk(std::function<void()> onQuarnSdkInitialized);
    // The once-per-install attribution event; marked sent in the store only when it went out.
    void SendFirstLaunchEvent();

    // [SECTION] Advertisement requests of the facade
    bool REWARDED_Ready();
    void REWARDED_Load();  // a warning when one is ready already
    void REWARDED_Show();  // a warning when none is ready
    bool INTERSTITIAL_Ready();
    void INTERSTITIAL_Load();
    void INTERSTITIAL_Show();
    void INTERSTITIAL_Destroy();  // trace only
    // Throws std::out_of_range naming "position" for a value above 6.
    void BANNER_Load(QuarnSdkBannerAdPositionEnum position);
    void BANNER_Show();
    void BANNER_Hide();
    void BANNER_Destroy();
    void BANNER_Refresh();  // trace only
    const std::string& MONETIZATION_DefaultAdUnitId() const { return _monetizationSdkBannerAdUnitId; }
    // The mediation SDK's banner position; throws std::out_of_range naming "position" above 6.
    static AdBannerPosition ToMediationPosition(QuarnSdkBannerAdPositionEnum position);

    // [SECTION] Metadata, cached at start-up
    const std::string& METADATA_GetOperatingSystem() const { return _metadataOperatingSystem; }
    const std::string& METADATA_GetDeviceUniqueIdentifier() const { return _metadataDeviceUniqueIdentifier; }
    const std::string& METADATA_GetDeviceName() const { return _metadataDeviceName; }
    const std::string& METADATA_GetDeviceModel() const { return _metadataDeviceModel; }
    const std::string& METADATA_GetAdvertisingId() const { return _metadataAdvertisingId; }
    const std::string& METADATA_GetAppVersion() const { return _metadataAppVersion; }
    const std::string& METADATA_GetBundleId() const { return _metadataBundleId; }
    const std::optional<std::string>& METADATA_GetAdjustId() const { return _metadataAdjustId; }
    const std::optional<std::string>& METADATA_GetSessionId() const { return _metadataSessionId; }
    // Asks the advertising-id service again and caches its answer.
    const std::string& METADATA_RefreshAdvertisingId();
    void METADATA_GenetateNewSessionId();  // a new random GUID, 36 characters with hyphens
    static std::string NewGuid();

    // [SECTION] Consent and tracking prompts, which nothing calls
    bool GDPR_ShouldShow() const { return false; }
    void GDPR_Load();
    bool GDPR_IsReady() const { return _gdprLoaded; }
    void GDPR_Show() {}
    bool ATT_ShouldShow() const { return false; }
    Routine ATT_Show();

    // [SECTION] State, for the facade and tests
    bool IsInitializationStarted() const { return _quarnSdkInitializationStarted; }
    bool IsInitialized() const { return _quarnSdkInitialized; }
    bool IsMonetizationSdkInitialized() const { return _monetizationSdkInitialized; }
    bool IsAttributionSdkInitialized() const { return _attributionSdkInitialized; }

protected:
    void AwakeImpl() override;
    void OnEnable() override;   // the mediation handlers again, when mediation is initialised
    void OnDisable() override;  // and off

private:
    Routine InitializeQuarnSdkSequence();
    void InitializeMonetizationSdk();
    void OnMonetizationSdkInitialized();
    void InitializeAttributionSdk();
    void InitializeGameAnalytics();
    void CacheMetadata();
    std::string ReadAdvertisingId() const;

    void SubscribeMediationHandlers();
    void GameAnalyticsAd(GameAnalyticsAdAction action, GameAnalyticsAdType type, const std::string& adUnitId);
    void OnAdRevenuePaid(const char* handler, const AdInfo& info);

    bool _quarnSdkInitializationStarted = false;
    bool _quarnSdkInitialized = false;
    std::function<void()> _quarnSdkOnInit;

    bool _monetizationSdkInitializationStarted = false;
    bool _monetizationSdkInitialized = false;
    std::string _monetizationSdkBannerAdUnitId;
    std::string _monetizationSdkInterstitialAdUnitId;
    std::string _monetizationSdkRewardedAdUnitId;

    bool _attributionSdkInitializationStarted = false;
    bool _attributionSdkInitialized = false;

    bool _gdprLoading = false;
    bool _gdprLoaded = false;
    bool _gdprShowing = false;
    bool _gdprShowed = false;
    bool _attShowing = false;
    bool _attShowed = false;

    std::string _metadataOperatingSystem;
    std::string _metadataDeviceUniqueIdentifier;
    std::string _metadataDeviceName;
    std::string _metadataDeviceModel;
    std::string _metadataAdvertisingId;
    std::string _metadataAppVersion;
    std::string _metadataBundleId;
    std::optional<std::string> _metadataAdjustId;
    std::optional<std::string> _metadataSessionId;

    AdMediationSubscriptions initializedSubscription;
    AdMediationSubscriptions mediationHandlers;
};
