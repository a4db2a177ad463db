#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/StandInReply.h"
#include "platform/vendors/appanalytics/IAppAnalytics.h"

// Our stand-in for the app-analytics service's event logging.
// Does: records every event it would send, in order, as one JSON object with its parameters in the
// order given (integers as JSON integers, doubles as JSON numbers with a fraction, a double that is not
// finite as null):
//   {"service":"appanalytics","name":"LevelCompletionDuration","parameters":{"level":3,"duration":41.5}}
// keeps them in memory (events()) and appends them to the analytics JSON-lines file (AnalyticsEventFile)
// while writeToFile is set. A repeated parameter name keeps its first place and its last value. Its other
// calls go to the same file as {"service":"appanalytics","call":"SetConsent","granted":false} (a user id
// only as whether one was given). While collection is switched off, events are dropped, as the real
// service drops them. The dependency check answers dependencyStatus on the main thread as
// dependencyReply times it (the next frame, after a delay, or never; a failing reply answers
// UnavailableOther unless dependencyStatus names another failure).
// Does not: send anything, clean or check event names, or enforce the real service's limits.
class AppAnalyticsStandIn final : public IAppAnalytics {
public:
    bool writeToFile = true;

    ~AppAnalyticsStandIn() override;

    AppAnalyticsDependencyStatus dependencyStatus = AppAnalyticsDependencyStatus::Available;
    StandInReply dependencyReply;

    void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) override;
    void CheckAndFixDependenciesAsync(std::function<void(AppAnalyticsDependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetConsent(bool granted) override;
    std::string DefaultAppName() const override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;

    bool collectionEnabled() const { return collecting; }
    bool consentGranted() const { return consent; }
    const std::string& userId() const { return user; }
    const std::string& UserProperty(const std::string& name) const;  // empty when never set

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    void Record(nlohmann::ordered_json event) const;

    mutable std::vector<nlohmann::ordered_json> recorded;   // queries are calls too
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // answers check it before they run
    bool collecting = true;
    bool consent = false;
    std::string user;
    std::vector<std::pair<std::string, std::string>> userProperties;
};
