#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the install-attribution service reports about this install and app opens; each text is the
// service's own (JSON for the data, a message for an error). Any may be empty.
struct InstallAttributionListener {
    std::function<void(const std::string& conversionData)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attributionData)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

// The mediation network an advertisement's revenue came through, in the service's own numbering.
enum class AttributionMediationNetwork {
    IronSource = 2,
    ApplovinMax = 3,
};

// The install-attribution service the SDK hub drives (the second of the two attribution services): set
// up with a developer key, started once, then told the user's id or that the user is anonymous, and
// handed paid impressions through its ad-revenue module and the standard in-app events. Main thread only.
class IInstallAttribution {
public:
    virtual ~IInstallAttribution() = default;

    // The service of this run, or nullptr when the build has none. Set by the host.
    static IInstallAttribution* Current();
    static void SetCurrent(IInstallAttribution* service);

    // listener: the conversion and app-open reports, or none when they are not wanted.
    virtual void InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                         std::optional<InstallAttributionListener> listener) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    // On: nothing that identifies the user or the device is collected or sent.
    virtual void AnonymizeUser(bool anonymize) = 0;
    virtual void StartSdk() = 0;

    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool debug) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, AttributionMediationNetwork mediationNetwork,
                              double eventRevenue, const std::string& revenueCurrency,
                              const std::vector<std::pair<std::string, std::string>>& additionalParameters) = 0;

    // A standard in-app event with its parameters in order.
    virtual void SendEvent(const std::string& eventName,
                           const std::vector<std::pair<std::string, std::string>>& eventValues) = 0;
};
