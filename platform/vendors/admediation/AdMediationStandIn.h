#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/vendors/StandInCallLog.h"
#include "platform/vendors/StandInReply.h"
#include "platform/vendors/admediation/IAdMediation.h"

// How one format's advertisements behave in the stand-in; the stand-in settings file and tests set it.
struct AdUnitScript {
    // AtOnce: loaded in the next frame; AfterDelay: loaded after delay seconds; Fail: the load fails with
    // error; Never: no answer. Offline every load fails.
    StandInReply load;
    // AtOnce: displayed in the next frame; AfterDelay: displayed after delay seconds; Fail: the display
    // fails with error; Never: no answer at all.
    StandInReply show;
    bool closeRightAway = false;   // the player closes it right after it is displayed, before any reward
    AdReward reward{"Reward", 1};  // what a rewarded advertisement watched to its end grants
    double revenue = 0.01;         // US dollars per impression
    std::string networkName = "StandInNetwork";
};

// Our stand-in for the ad-mediation service.
// Does: initialises as initializeReply says (Fail counts as Never: the service never reports); loads,
// shows and reports advertisements per format as banner, interstitial and rewarded script them, each
// notification on the main thread and never inside the call (unless initializeInsideTheCall, for tests
// of callers that must not miss it). A display raises displayed, revenuePaid, then (rewarded, unless
// closeRightAway) receivedReward, then hidden, all in one frame; a loaded advertisement stays ready until
// its show displays or fails, and a second show of it meanwhile is ignored. A banner loads when it is
// created and pays an impression when it is shown loaded (or loads while shown). Refuses loads before
// initialisation and of an empty ad unit id, and shows of an advertisement that is not ready, with a
// failure notification. Records every call in its log (the SDK key left out).
// Does not: show anything on screen, reload by itself, refresh banners, expire advertisements, or raise
// clicked, expanded, collapsed or review notifications (tests raise them through Notifications()).
class AdMediationStandIn final : public IAdMediation {
public:
    StandInReply initializeReply;
    bool initializeInsideTheCall = false;  // sdkInitialized raised inside InitializeSdk itself
    AdUnitScript banner;
    AdUnitScript interstitial;
    AdUnitScript rewarded;
    AdConsentDialogState consentDialogState = AdConsentDialogState::DoesNotApply;
    std::string countryCode = "US";
    mutable StandInCallLog log;  // queries are calls too

    AdMediationStandIn();
    ~AdMediationStandIn() override;

    AdUnitScript& Script(AdFormat format);
    const AdUnitScript& Script(AdFormat format) const;

    std::shared_ptr<AdMediationNotifications> Notifications() override { return notifications; }
    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    AdConsentDialogState GetConsentDialogState() const override;
    std::string CountryCode() const override;
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, AdBannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

    // For tests; none of these is ever logged.
    const std::string& sdkKey() const { return key; }
    bool hasUserConsent() const { return userConsent; }
    bool doNotSell() const { return notSelling; }
    bool IsBannerShowing(const std::string& adUnitId) const;
    // The impression an advertisement of this unit reports.
    AdInfo InfoFor(const std::string& adUnitId, AdFormat format, const std::string& placement = {}) const;

private:
    struct Unit {
        AdFormat format = AdFormat::Rewarded;
        bool loading = false;
        bool ready = false;
        bool showing = false;
        bool bannerCreated = false;
        bool bannerShown = false;
        int generation = 0;  // a destroyed banner's answers still on their way are dropped
    };

    void Call(const char* name, nlohmann::ordered_json arguments = nlohmann::ordered_json::object()) const;
    void StartLoad(const std::string& adUnitId, AdFormat format);
    bool IsReady(const std::string& adUnitId, AdFormat format, const char* callName);
    void Show(const std::string& adUnitId, AdFormat format, const std::string& placement,
              const std::string& customData, const char* callName);

    std::shared_ptr<AdMediationNotifications> notifications;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // answers check it before they run
    std::map<std::string, Unit> units;
    std::string key;
    std::string user;
    bool userConsent = false;
    bool notSelling = false;
    bool initializing = false;
    bool initialized = false;
};
