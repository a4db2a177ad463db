#pragma once
#include <memory>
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
// while writeToFile is set. A repeated parameter name keeps its first place and its last value.
// The dependency check answers as dependencyReply scripts it: Available, or dependencyFailure when the
// reply fails; never when it never answers. The set-up calls are recorded as
//   {"service":"appanalytics","call":"setAnalyticsCollectionEnabled","enabled":true}
// (the user id only as whether one was given); while collection is off no event is recorded.
// Does not: send anything, clean or check event names, or enforce the real service's limits.
class AppAnalyticsStandIn final : public IAppAnalytics {
public:
    bool writeToFile = true;

    ~AppAnalyticsStandIn() override;

    StandInReply dependencyReply;
    AppAnalyticsDependencyStatus dependencyFailure = AppAnalyticsDependencyStatus::UnavailableOther;

    void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) override;
    void CheckAndFixDependenciesAsync(std::function<void(AppAnalyticsDependencyStatus)> done) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& id) override;

    bool collectionEnabled() const { return collection; }
    const std::string& userId() const { return user; }
    const std::string& UserProperty(const std::string& name) const;

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    void RecordCall(const char* call, nlohmann::ordered_json details = {});

    std::vector<nlohmann::ordered_json> recorded;
    bool collection = true;
    std::string user;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
