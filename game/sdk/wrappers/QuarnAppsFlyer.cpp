/*
 * Links the hub to the install-attribution service. Awake puts three hooks into the hub's
 * registry; the hub's init hook then leads to Initialize, which configures and starts the service,
 * and the two revenue hooks lead to one shared revenue call. Answers of the service travel the
 * other way, through Report to the hub's analytics hook. The standard events all pass through
 * Send. Calls after the start look the service up anew each time and send nothing when there is
 * none.
 */
#include "game/sdk/wrappers/QuarnAppsFlyer.h"

#include <optional>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "platform/engine/Application.h"
#include "platform/log/Log.h"
#include "platform/vendors/attribution/IInstallAttribution.h"

namespace {

std::string Number(double value) {
    // Shortest text that reads back as the same double, as the log lines show revenue.
    nlohmann::json number = value;
    // 0.0000012 keeps its digits here, where std::to_string would give "0.000001". A whole 2 reads
    // "2.0", and a value that is not finite reads "null".
    return number.dump();
}

}  // namespace

void QuarnAppsFlyer::Awake() {
    QuarnRegistry& hub = Quarn::registry();
    // The registry keeps the hooks and may outlive this component, so they hold a Ref and do
    // nothing once it is destroyed.
    const Ref<QuarnAppsFlyer> self(this);
    hub.ActionAttributionInit = [self](const QuarnInitializationArguments& arguments) {
        if (self) self->Initialize(arguments);
    };
    hub.ActionAttributionAdRevenueEventIronSource = [self](const std::string& network, double revenue,
                                                           const std::string& currency) {
        if (self) self->SendEvent_AD_REVENUE_IRONSOURCE(network, revenue, currency);
    };
    hub.ActionAttributionAdRevenueEventMaxSdk = [self](const std::string& network, double revenue,
                                                       const std::string& currency) {
        if (self) self->SendEvent_AD_REVENUE_MAXSDK(network, revenue, currency);
    };
}

void QuarnAppsFlyer::Initialize(const QuarnInitializationArguments& arguments) {
    // In the editor nothing below runs, so the consent, the key and the service stay untouched.
    if (Application::isEditor()) return;
    Log::Info(name() + ".Initialize start");
    _hasConsent = arguments.Consent(templateId);
    const auto& settings = Quarn::registry().QuarnConfigObject;
    // Supplies the default settings when the hub has no configuration object. It must be a named
    // local, because asset may refer to it until the end of the method.
    const QuarnConfigObject fallback;
    const QuarnConfigObject& asset = settings ? *settings : fallback;
    _devKey = asset.appsflyer_devKey();
    _appsflyerGetConversionData = asset.appsflyer_getConversionData();
    IInstallAttribution* service = IInstallAttribution::Current();
    if (!service) {
        Log::Warning(name() + ".Initialize no install-attribution service in this build");
        return;
    }

    // Stays unset when conversion data is not wanted; the service then gets no listener and none
    // of the four handlers below is called.
    std::optional<InstallAttributionListener> listener;
    if (_appsflyerGetConversionData) {
        const Ref<QuarnAppsFlyer> self(this);
        // The four callbacks are matched by position and share one signature, so two in the wrong
        // order would still compile and would report a failure as a success.
        listener = InstallAttributionListener{
            [self](const std::string& data) {
                if (self) self->onConversionDataSuccess(data);
            },
            [self](const std::string& error) {
                if (self) self->onConversionDataFail(error);
            },
            [self](const std::string& data) {
                if (self) self->onAppOpenAttribution(data);
            },
            [self](const std::string& error) {
                if (self) self->onAppOpenAttributionFailure(error);
            }};
    }
    // The listener is moved from here and must not be used below.
    service->InitSdk(_devKey, std::nullopt, std::move(listener));
    service->SetIsDebug(asset.appsflyer_debugMode());
    // Settled before StartSdk, so the service already knows at its start whether it has a user id
    // or an anonymous user. Without consent the user id is not passed at all.
    if (_hasConsent) {
        service->SetCustomerUserId(arguments.UserId());
    } else {
        service->AnonymizeUser(true);
    }
    Log::Info(name() + ".Initialize ad revenue start");
    service->StartAdRevenue();
    // The ad revenue part has a debug switch of its own; both switches follow the same setting.
    service->SetAdRevenueDebug(asset.appsflyer_debugMode());
    Log::Info(name() + ".Initialize ad revenue end");
    Log::Info(name() + ".Initialize start sdk");
    service->StartSdk();
    Log::Info(name() + ".Initialize sdk started");
    Log::Info(name() + ".Initialize end");
}

// [SECTION] Reports to the back end

void QuarnAppsFlyer::Report(const char* key, const std::string& text, const char* type) {
    // Works on a copy of the hook and calls it only if it is set; otherwise the answer ends in the
    // log line its handler wrote. In the four handlers, key is type with "q_attribution_" in
    // front.
    if (const auto report = Quarn::registry().Quarnlytics.ActionQuarnlyticsOnAttributionChangedAppsflyer)
        report(key, text, type);
}

void QuarnAppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
    Log::Info(name() + ".onConversionDataSuccess conversionData: " + conversionData);
    Report("q_attribution_onConversionDataSuccess", conversionData, "onConversionDataSuccess");
}

void QuarnAppsFlyer::onConversionDataFail(const std::string& error) {
    Log::Info(name() + ".onConversionDataFail error: " + error);
    Report("q_attribution_onConversionDataFail", error, "onConversionDataFail");
}

void QuarnAppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
    Log::Info(name() + ".onAppOpenAttribution attributionData: " + attributionData);
    Report("q_attribution_onAppOpenAttribution", attributionData, "onAppOpenAttribution");
}

void QuarnAppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    Log::Info(name() + ".onAppOpenAttributionFailure error: " + error);
    Report("q_attribution_onAppOpenAttributionFailure", error, "onAppOpenAttributionFailure");
}

// [SECTION] Ad revenue

void QuarnAppsFlyer::SendEvent_AD_REVENUE_MAXSDK(const std::string& monetizationNetwork, double eventRevenue,
                                                 const std::string& revenueCurrency) {
    Log::Info(name() + ".SendEvent_AD_REVENUE_MAXSDK monetizationNetwork: " + monetizationNetwork +
              " , eventRevenue: " + Number(eventRevenue) + " , revenueCurrency: " + revenueCurrency);
    // This and the IronSource method differ only in their log text and in the network they name.
    // The enumerator travels as an int and is turned back before it reaches the service.
    SendEvent_AD_REVENUE(monetizationNetwork, static_cast<int>(AttributionMediationNetwork::ApplovinMax),
                         eventRevenue, revenueCurrency);
}

void QuarnAppsFlyer::SendEvent_AD_REVENUE_IRONSOURCE(const std::string& monetizationNetwork, double eventRevenue,
                                                     const std::string& revenueCurrency) {
    Log::Info(name() + ".SendEvent_AD_REVENUE_IRONSOURCE monetizationNetwork: " + monetizationNetwork +
              " , eventRevenue: " + Number(eventRevenue) + " , revenueCurrency: " + revenueCurrency);
    SendEvent_AD_REVENUE(monetizationNetwork, static_cast<int>(AttributionMediationNetwork::IronSource),
                         eventRevenue, revenueCurrency);
}

// mediationNetwork must hold the value of an AttributionMediationNetwork enumerator, since the
// cast below does not check it.
void QuarnAppsFlyer::SendEvent_AD_REVENUE(const std::string& monetizationNetwork, int mediationNetwork,
                                          double eventRevenue, const std::string& revenueCurrency) {
    Log::Info(name() + ".SendEvent_AD_REVENUE start");
    // Without a service the revenue is dropped, yet the start and end lines are still written, so
    // they do not prove that it was sent.
    if (IInstallAttribution* service = IInstallAttribution::Current())
        service->LogAdRevenue(monetizationNetwork, static_cast<AttributionMediationNetwork>(mediationNetwork),
                              eventRevenue, revenueCurrency, {});
    Log::Info(name() + ".SendEvent_AD_REVENUE end");
}

// [SECTION] Standard events

void QuarnAppsFlyer::Send(const char* operation, const std::string& eventName,
                          const std::vector<std::pair<std::string, std::string>>& values) {
    std::string details;
    // An empty details marks the first pair, which gets a space before it; later pairs get " , ".
    // Level "3" with score "120" gives " af_level: 3 , af_score: 120".
    for (const auto& [key, value] : values) details += (details.empty() ? " " : " , ") + key + ": " + value;
    Log::Info(name() + "." + operation + details);
    if (IInstallAttribution* service = IInstallAttribution::Current()) service->SendEvent(eventName, values);
}

// Has no values, so its log line ends after the operation's name.
void QuarnAppsFlyer::SendEvent_LOGIN() {
    Send("SendEvent_LOGIN", "af_login", {});
}

void QuarnAppsFlyer::SendEvent_COMPLETE_REGISTRATION(const std::string& registrationMethod) {
    Send("SendEvent_COMPLETE_REGISTRATION", "af_complete_registration", {{"af_registration_method", registrationMethod}});
}

// Both values go out as the text given, so a caller with numbers formats them first.
void QuarnAppsFlyer::SendEvent_LEVEL_ACHIEVED(const std::string& level, const std::string& score) {
    Send("SendEvent_LEVEL_ACHIEVED", "af_level_achieved", {{"af_level", level}, {"af_score", score}});
}

void QuarnAppsFlyer::SendEvent_TUTORIAL_COMPLETION(const std::string& success, const std::string& tutorialID,
                                                   const std::string& tutorialName) {
    // The tutorial's name goes under "af_content", not under a key made from the parameter's name.
    Send("SendEvent_TUTORIAL_COMPLETION", "af_tutorial_completion",
         {{"af_success", success}, {"af_tutorial_id", tutorialID}, {"af_content", tutorialName}});
}

void QuarnAppsFlyer::SendEvent_SHARE(const std::string& description, const std::string& platform) {
    // "platform" has no "af_" prefix, unlike the key beside it; the service receives both exactly
    // as written.
    Send("SendEvent_SHARE", "af_share", {{"af_description", description}, {"platform", platform}});
}

void QuarnAppsFlyer::SendEvent_INVITE(const std::string& description) {
    Send("SendEvent_INVITE", "af_invite", {{"af_description", description}});
}

void QuarnAppsFlyer::SendEvent_BONUS_CLAIMED(const std::string& bonusType) {
    // Neither the event name nor its key has the "af_" prefix that the other events' names carry.
    Send("SendEvent_BONUS_CLAIMED", "bonus_claimed", {{"bonus_type", bonusType}});
}
