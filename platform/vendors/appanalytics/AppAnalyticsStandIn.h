#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/appanalytics/IAppAnalytics.h"

// Our stand-in for the app-analytics service's event logging.
// Does: records every event it would send, in order, as one JSON object with its parameters in the
// order given (integers as JSON integers, doubles as JSON numbers with a fraction, a double that is not
// finite as null):
//   {"service":"appanalytics","name":"LevelCompletionDuration","parameters":{"level":3,"duration":41.5}}
// keeps them in memory (events()) and appends them to the analytics JSON-lines file (AnalyticsEventFile)
// while writeToFile is set. A repeated parameter name keeps its first place and its last value.
// Does not: send anything, clean or check event names, or enforce the real service's limits.
class AppAnalyticsStandIn final : public IAppAnalytics {
public:
    bool writeToFile = true;

    ~AppAnalyticsStandIn() override;

    void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) override;

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    std::vector<nlohmann::ordered_json> recorded;
};
