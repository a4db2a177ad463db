#pragma once
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "platform/vendors/StandInCallLog.h"
#include "platform/vendors/StandInReply.h"
#include "platform/vendors/attribution/IAttribution.h"
#include "platform/vendors/attribution/IInstallAttribution.h"

// Our stand-in for the install-attribution service.
// Does: records every call in its log with the app token and event tokens left out; once started with
// measurement consent it reports adid as its device id; writes one line of its own to the config's log
// delegate when it starts (at Debug level and below) and one when an event arrives before the start
// (at Error level and below). Keeps the event tokens it got in memory, for tests.
// As the install-attribution service (IInstallAttribution) it records the same way, the developer key
// left out; started with a listener, it reports the install's conversion as conversionReply scripts it
// (conversionData on success, the reply's error on failure); app opens are reported when a test calls
// ReportAppOpen.
// Does not: send anything, attribute installs, queue events for later, or check tokens.
class AttributionStandIn final : public IAttribution, public IInstallAttribution {
public:
    std::string adid = "standin-attribution-device-id";
    mutable StandInCallLog log;  // queries are calls too
    StandInReply conversionReply;
    std::string conversionData = R"({"af_status":"Organic","is_first_launch":true})";

    ~AttributionStandIn() override;

    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    std::optional<std::string> GetAdid() const override;

    void InitSdk(const std::string& devKey, const std::optional<std::string>& appId,
                 std::optional<InstallAttributionListener> listener) override;
    void SetIsDebug(bool debug) override;
    void SetCustomerUserId(const std::string& userId) override;
    void AnonymizeUser(bool anonymize) override;
    void StartSdk() override;
    void StartAdRevenue() override;
    void SetAdRevenueDebug(bool debug) override;
    void LogAdRevenue(const std::string& monetizationNetwork, AttributionMediationNetwork mediationNetwork,
                      double eventRevenue, const std::string& revenueCurrency,
                      const std::vector<std::pair<std::string, std::string>>& additionalParameters) override;
    void SendEvent(const std::string& eventName,
                   const std::vector<std::pair<std::string, std::string>>& eventValues) override;

    // What the service reports when the app is opened from a link: data, or a failure when error is set.
    void ReportAppOpen(const std::string& attributionData, const std::string& error = "");

    // For tests; never logged.
    bool started() const { return isStarted; }
    const AttributionConfig& config() const { return startConfig; }
    const std::vector<std::string>& trackedEventTokens() const { return eventTokens; }

private:
    void Say(AttributionLogLevel level, const std::string& line) const;

    AttributionConfig startConfig;
    bool isStarted = false;
    std::vector<std::string> eventTokens;
    std::optional<InstallAttributionListener> installListener;
    bool installStarted = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // answers check it before they run
};
