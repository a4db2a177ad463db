/*
 * Connects two independent flows to the app-analytics service. Awake subscribes to the revenue
 * notice of each ad format, and each notice becomes two events with the same parameters. Awake
 * also starts a routine that waits for the consent answers, passes the consent on and asks for the
 * dependency check, whose callback finishes the start. The callbacks hold a Ref to the manager and
 * test it, since they may run after it is gone.
 */
#include "game/sdk/legacy/QuarnSdkFirebaseManager.h"

#include "game/sdk/legacy/QuarnSdkConsentSource.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/appanalytics/IAppAnalytics.h"

Ref<QuarnSdkFirebaseManager> QuarnSdkFirebaseManager::Instance;

namespace {

// Gives the format names used in the events, which differ from the enumerators: Interstitial is
// sent as "Fullscreen". Banner leaves the switch so that the last return also covers a value
// outside the enumeration.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Fullscreen";
        case AdFormat::Rewarded:
            return "Rewarded Video";
        case AdFormat::Banner:
            break;
    }
    return "Banner";
}

}  // namespace

void QuarnSdkFirebaseManager::Awake() {
    // A duplicate returns before it subscribes or starts the routine, so no impression is reported
    // twice.
    if (Instance) {
        gameObject().SetActive(false);
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    if (IAdMediation* mediation = IAdMediation::Current()) {
        const Ref<QuarnSdkFirebaseManager> self(this);
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded}) {
            // The first function picks the notice to subscribe to; format is captured by value
            // because the loop variable changes with each pass.
            revenueSubscriptions.Add(
                *mediation,
                [format](AdMediationNotifications & n) -> auto& { return n.Of(format).revenuePaid; },
                [self](const std::string&, const AdInfo& info) {
                    if (self) self->OnAdRevenuePaid(info);
                });
        }
    }
    StartRoutine(StartWhenConsentIsKnown());
}

void QuarnSdkFirebaseManager::OnDestroy() {
    revenueSubscriptions.Clear();
    // A destroyed duplicate gets here too and must not clear the reference to the manager in
    // charge.
    if (Instance.Get() == this) Instance.Reset();
}

Routine QuarnSdkFirebaseManager::StartWhenConsentIsKnown() {
    // The service must not collect anything before the user has answered.
    co_await WaitUntil([] { return QuarnSdkConsentSource::AnswersKnown(); });
    IAppAnalytics* appAnalytics = IAppAnalytics::Current();
    if (!appAnalytics) co_return;
    const bool consent = QuarnSdkConsentSource::HasConsent(QuarnSdkConsentSource::appAnalyticsId);
    Log(std::string("QuarnSdkFirebaseManager.CheckAndFixDependenciesAsync hasConsent: ") + BoolText(consent));
    // The consent is handed over before the dependency check, because the callback of that check
    // switches collection on.
    appAnalytics->SetConsent(consent);
    const Ref<QuarnSdkFirebaseManager> self(this);
    appAnalytics->CheckAndFixDependenciesAsync([self](AppAnalyticsDependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void QuarnSdkFirebaseManager::OnDependenciesChecked(AppAnalyticsDependencyStatus status) {
    // Looked up again rather than captured, as the service may have changed by the time the check
    // answers.
    IAppAnalytics* appAnalytics = IAppAnalytics::Current();
    if (!appAnalytics) return;
    appAnalytics->SetAnalyticsCollectionEnabled(true);
    if (status == AppAnalyticsDependencyStatus::Available) {
        firebaseApp = appAnalytics->DefaultAppName();
        Log("QuarnSdkFirebaseManager.OnDependenciesChecked available");
        return;
    }
    LogError(std::string("QuarnSdkFirebaseManager could not resolve all app-analytics dependencies: ") +
             AppAnalyticsDependencyStatusName(status));
}

void QuarnSdkFirebaseManager::OnAdRevenuePaid(const AdInfo& info) {
    IAppAnalytics* appAnalytics = IAppAnalytics::Current();
    if (!appAnalytics) return;
    const std::vector<AppAnalyticsParameter> parameters = {
        {"ad_platform", std::string("applovin_max")},
        {"ad_source", info.networkName},
        {"ad_unit_name", info.adUnitId},
        {"ad_format", std::string(FormatName(info.format))},
        {"value", info.revenue},
        {"currency", std::string("USD")},
    };
    appAnalytics->LogEvent("ad_impression", parameters);
    appAnalytics->LogEvent("custom_ad_impression", parameters);
}
