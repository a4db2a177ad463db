#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/StandInCallLog.h"
#include "platform/vendors/attribution/IAttribution.h"

// Our stand-in for the install-attribution service.
// Does: records every call in its log with the app token and event tokens left out; once started with
// measurement consent it reports adid as its device id; writes one line of its own to the config's log
// delegate when it starts (at Debug level and below) and one when an event arrives before the start
// (at Error level and below). Keeps the event tokens it got in memory, for tests.
// Does not: send anything, attribute installs, queue events for later, or check tokens.
class AttributionStandIn final : public IAttribution {
public:
    std::string adid = "standin-attribution-device-id";
    mutable StandInCallLog log;  // queries are calls too

    ~AttributionStandIn() override;

    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    std::optional<std::string> GetAdid() const override;

    // For tests; never logged.
    bool started() const { return isStarted; }
    const AttributionConfig& config() const { return startConfig; }
    const std::vector<std::string>& trackedEventTokens() const { return eventTokens; }

private:
    void Say(AttributionLogLevel level, const std::string& line) const;

    AttributionConfig startConfig;
    bool isStarted = false;
    std::vector<std::string> eventTokens;
};
