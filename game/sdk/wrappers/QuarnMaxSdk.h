#pragma once
#include <string>

#include "game/sdk/hub/IQuarnThirdPartySdkAsyncInitialization.h"
#include "game/sdk/hub/QuarnRegistry.h"
#include "platform/engine/Behaviour.h"
#include "platform/vendors/admediation/AdMediationSubscriptions.h"

// The hub's provider for the ad-mediation service (IAdMediation). In the mediation stage it starts the
// service with the user's consent and privacy flags, and the hub waits until the service reports that
// it is ready (at most the settings asset's maxsdk_readyTimeout seconds). It then serves the hub's
// advertisement operations with one pending pair of callbacks per format and phase, completed by the
// service's notifications, and reports every paid impression to the back end and the attribution
// provider. A new request of a phase replaces its pending pair; a notification completes the pair
// pending then and clears it. The legacy SDK drives the same service: the provider gives it its key
// only when the settings hold one and the service has not started yet. Main thread only.
class QuarnMaxSdk final : public Behaviour, public IQuarnThirdPartySdkAsyncInitialization {
public:
    static constexpr const char* templateId = "pJ5yQa1Bu";
    static constexpr const char* hiddenBeforeRewardText =
        "Manually failing as a failsafe, as we received ad hidden event before others, which is an unexpected "
        "behaviour; but can happen sometimes";

    std::string DpsTemplateIdOrName() const override { return templateId; }
    void Initialize(const QuarnInitializationArguments&) override {}  // never registered
    Routine InitializeAsync(QuarnInitializationArguments arguments) override;

    void ShowBanner();
    void DestroyBanner();
    void HasInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail);
    void ShowInterstitial(QuarnCallback onSuccess, QuarnFailCallback onFail);
    void HasRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail);
    void ShowRewarded(QuarnCallback onSuccess, QuarnFailCallback onFail);

    bool initialized() const { return _initialized; }
    bool hasConsent() const { return _hasConsent; }

protected:
    void Awake() override;      // registers with the hub
    void OnEnable() override;   // the ready notification and the advertisement notifications
    void OnDisable() override;  // the advertisement notifications go

private:
    struct Pair {
        QuarnCallback onSuccess;
        QuarnFailCallback onFail;
        void Clear() {
            onSuccess = nullptr;
            onFail = nullptr;
        }
    };

    void Subscribe();
    void OnSdkInitializedEvent();
    void OnLoaded(AdFormat format);
    void OnLoadFailed(AdFormat format, const AdError& error);
    void OnDisplayed(AdFormat format);
    void OnDisplayFailed(AdFormat format, const AdError& error);
    void OnReceivedReward(const AdReward& reward);
    void OnHidden(AdFormat format);
    void OnRevenuePaid(AdFormat format, const AdInfo& info);
    static std::string ErrorText(const AdError& error);
    static const char* FormatName(AdFormat format);  // "Banner", "Interstitial", "Rewarded"

    bool _hasConsent = false;
    bool _initialized = false;
    std::string _sdkKey;
    std::string _adUnitIdBanner;
    std::string _adUnitIdInterstitial;
    std::string _adUnitIdRewarded;
    Pair _interstitialOnLoad;
    Pair _interstitialOnShow;
    Pair _rewardedOnLoad;
    Pair _rewardedOnShow;

    AdMediationSubscriptions readySubscription;
    AdMediationSubscriptions adSubscriptions;
};
