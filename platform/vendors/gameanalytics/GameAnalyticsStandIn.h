#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/gameanalytics/IGameAnalytics.h"

// Our stand-in for the game-analytics service's event sending.
// Does: records every event it would send, in order, as one JSON object each (and the set-up calls as
// {"service":"gameanalytics","type":"setup","call":"initialize"}; the custom id only as whether one
// was given):
//   {"service":"gameanalytics","type":"progression","status":"Start","progression01":"3"}
//   {"service":"gameanalytics","type":"design","eventId":"RateUsShown"}              (no value)
//   {"service":"gameanalytics","type":"design","eventId":"FirstTime:Dig","value":12.35}
// keeps them in memory (events()) and appends them to the analytics JSON-lines file (AnalyticsEventFile)
// while writeToFile is set. A value that is not finite is written as null.
// Events sent while submission is switched off are not recorded (the real service drops them too).
// Does not: send anything, batch, sample, or check keys the way the real service does.
class GameAnalyticsStandIn final : public IGameAnalytics {
public:
    bool writeToFile = true;

    ~GameAnalyticsStandIn() override;

    void NewProgressionEvent(GameAnalyticsProgressionStatus status,
                             const std::string& progression01) override;
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override;
    void SetEnabledEventSubmission(bool enabled) override;
    void SetCustomId(const std::string& id) override;
    void Initialize(bool hasConsent) override;

    bool submissionEnabled() const { return submission; }
    const std::string& customId() const { return custom; }
    bool initialized() const { return started; }

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    void Record(nlohmann::ordered_json event);

    void RecordSetup(const char* call, nlohmann::ordered_json details = {});

    std::vector<nlohmann::ordered_json> recorded;
    bool submission = true;
    std::string custom;
    bool started = false;
};
