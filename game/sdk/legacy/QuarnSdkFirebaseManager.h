#pragma once
#include <optional>
#include <string>

#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/engine/Ref.h"
#include "platform/vendors/admediation/AdMediationSubscriptions.h"

enum class AppAnalyticsDependencyStatus;

// Reports every paid advertisement impression to the app-analytics service as "ad_impression" and
// "custom_ad_impression", and brings that service up: once the user's consent answers are known it
// passes the consent, has the service check its dependencies, then switches collection on. A second
// manager deactivates and destroys itself. Survives scene loads.
class QuarnSdkFirebaseManager final : public QuarnSdkLogger {
public:
    static Ref<QuarnSdkFirebaseManager> Instance;

    // The service's default application, once its dependencies were found available.
    const std::optional<std::string>& FirebaseApp() const { return firebaseApp; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine StartWhenConsentIsKnown();
    void OnDependenciesChecked(AppAnalyticsDependencyStatus status);
    void OnAdRevenuePaid(const AdInfo& info);

    AdMediationSubscriptions revenueSubscriptions;
    std::optional<std::string> firebaseApp;
};
