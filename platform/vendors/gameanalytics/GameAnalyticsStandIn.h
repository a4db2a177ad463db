#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/gameanalytics/IGameAnalytics.h"

// Our stand-in for the game-analytics service's event sending.
// Does: records every event it would send, in order, as one JSON object each:
//   {"service":"gameanalytics","type":"progression","status":"Start","progression01":"3"}
//   {"service":"gameanalytics","type":"design","eventId":"RateUsShown"}              (no value)
//   {"service":"gameanalytics","type":"design","eventId":"FirstTime:Dig","value":12.35}
// keeps them in memory (events()) and appends them to the analytics JSON-lines file (AnalyticsEventFile)
// while writeToFile is set. A value that is not finite is written as null.
// Does not: send anything, batch, sample, or check keys the way the real service does.
class GameAnalyticsStandIn final : public IGameAnalytics {
public:
    bool writeToFile = true;

    ~GameAnalyticsStandIn() override;

    void NewProgressionEvent(GameAnalyticsProgressionStatus status,
                             const std::string& progression01) override;
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override;

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    void Record(nlohmann::ordered_json event);

    std::vector<nlohmann::ordered_json> recorded;
};
