#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/sdk/hub/IQuarnThirdPartySdk.h"
#include "platform/engine/Behaviour.h"

// The hub's provider for the install-attribution service (IInstallAttribution). In the attribution
// stage it starts the service with the user's consent (anonymous without it); it passes the service's
// conversion and app-open reports on to the back end, and logs each paid impression the ad-mediation
// provider reports in the service's ad-revenue module. The standard event senders are there for the
// game; nothing calls them yet.
class QuarnAppsFlyer final : public Behaviour, public IQuarnThirdPartySdk {
public:
    static constexpr const char* templateId = "tB_6oKr4w";

    std::string DpsTemplateIdOrName() const override { return templateId; }
    void Initialize(const QuarnInitializationArguments& arguments) override;

    // The service's listener callbacks.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void SendEvent_AD_REVENUE_MAXSDK(const std::string& monetizationNetwork, double eventRevenue,
                                     const std::string& revenueCurrency);
    void SendEvent_AD_REVENUE_IRONSOURCE(const std::string& monetizationNetwork, double eventRevenue,
                                         const std::string& revenueCurrency);

    void SendEvent_LOGIN();
    void SendEvent_COMPLETE_REGISTRATION(const std::string& registrationMethod);
    void SendEvent_LEVEL_ACHIEVED(const std::string& level, const std::string& score);
    void SendEvent_TUTORIAL_COMPLETION(const std::string& success, const std::string& tutorialID,
                                       const std::string& tutorialName);
    void SendEvent_SHARE(const std::string& description, const std::string& platform);
    void SendEvent_INVITE(const std::string& description);
    void SendEvent_BONUS_CLAIMED(const std::string& bonusType);

    bool hasConsent() const { return _hasConsent; }

protected:
    void Awake() override;  // registers with the hub

private:
    void SendEvent_AD_REVENUE(const std::string& monetizationNetwork, int mediationNetwork, double eventRevenue,
                              const std::string& revenueCurrency);
    void Report(const char* key, const std::string& text, const char* type);
    void Send(const char* operation, const std::string& eventName,
              const std::vector<std::pair<std::string, std::string>>& values);

    bool _hasConsent = false;
    std::string _devKey;
    bool _appsflyerGetConversionData = true;
};
