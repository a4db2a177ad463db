#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/admediation/AdMediationSubscriptions.h"
#include "platform/vendors/gameanalytics/IGameAnalytics.h"

// Our stand-in for the game-analytics service's event sending.
// Does: records every event it would send, in order, as one JSON object each (and the set-up calls as
// {"service":"gameanalytics","type":"setup","call":"initialize"}; the custom id only as whether one
// was given):
//   {"service":"gameanalytics","type":"progression","status":"Start","progression01":"3"}
//   {"service":"gameanalytics","type":"design","eventId":"RateUsShown"}              (no value)
//   {"service":"gameanalytics","type":"design","eventId":"FirstTime:Dig","value":12.35}
//   {"service":"gameanalytics","type":"ad","action":"Loaded","adType":"RewardedVideo","adSdkName":"max",
//    "adPlacement":"<ad unit id>"}
//   {"service":"gameanalytics","type":"impression","adNetwork":"max","adFormat":"REWARDED",
//    "adUnitId":"...","networkName":"...","placement":"...","revenue":0.01}
// and its other calls as {"service":"gameanalytics","call":"Initialize","hasConsent":false} and
// {"service":"gameanalytics","call":"SubscribeMaxImpressions"}.
// keeps them in memory (events()) and appends them to the analytics JSON-lines file (AnalyticsEventFile)
// while writeToFile is set. A value that is not finite is written as null.
// Events sent while submission is switched off are dropped (the real service drops them too); the
// calls are recorded whatever the switch says.
// Does not: send anything, batch, sample, check keys the way the real service does, or refuse events
// before Initialize.
class GameAnalyticsStandIn final : public IGameAnalytics {
public:
    bool writeToFile = true;

    ~GameAnalyticsStandIn() override;

    void NewProgressionEvent(GameAnalyticsProgressionStatus status,
                             const std::string& progression01) override;
    void NewDesignEvent(const std::string& eventId, std::optional<float> value) override;
    void Initialize(bool hasConsent) override;
    void NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType adType, const std::string& adSdkName,
                    const std::string& adPlacement) override;
    void SubscribeMaxImpressions() override;
    void SetEnabledEventSubmission(bool enabled) override;
    void SetCustomId(const std::string& id) override;

    bool initialized() const { return isInitialized; }
    bool hasConsent() const { return consent; }
    bool submissionEnabled() const { return submission; }
    const std::string& customId() const { return custom; }

    const std::vector<nlohmann::ordered_json>& events() const { return recorded; }
    void ClearEvents() { recorded.clear(); }

private:
    void Record(nlohmann::ordered_json event);
    void RecordImpression(const AdInfo& info);

    void RecordCall(nlohmann::ordered_json call);

    std::vector<nlohmann::ordered_json> recorded;
    AdMediationSubscriptions impressions;
    bool isInitialized = false;
    bool consent = false;
    bool submission = true;
    std::string custom;
};
