#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"

#include <cmath>

#include "platform/vendors/AnalyticsEventFile.h"

namespace {

const char* StatusName(GameAnalyticsProgressionStatus status) {
    switch (status) {
        case GameAnalyticsProgressionStatus::Start:
            return "Start";
        case GameAnalyticsProgressionStatus::Complete:
            return "Complete";
        case GameAnalyticsProgressionStatus::Fail:
            return "Fail";
    }
    return "Unknown";
}

}  // namespace

GameAnalyticsStandIn::~GameAnalyticsStandIn() {
    if (IGameAnalytics::Current() == this) IGameAnalytics::SetCurrent(nullptr);
}

void GameAnalyticsStandIn::NewProgressionEvent(GameAnalyticsProgressionStatus status,
                                               const std::string& progression01) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "progression";
    event["status"] = StatusName(status);
    event["progression01"] = progression01;
    Record(std::move(event));
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& eventId, std::optional<float> value) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "design";
    event["eventId"] = eventId;
    if (value) {
        if (std::isfinite(*value)) {
            event["value"] = *value;
        } else {
            event["value"] = nullptr;
        }
    }
    Record(std::move(event));
}

void GameAnalyticsStandIn::SetEnabledEventSubmission(bool enabled) {
    submission = enabled;
    RecordSetup("setEnabledEventSubmission", {{"enabled", enabled}});
}

void GameAnalyticsStandIn::SetCustomId(const std::string& id) {
    custom = id;
    RecordSetup("setCustomId", {{"given", !id.empty()}});
}

void GameAnalyticsStandIn::Initialize(bool hasConsent) {
    started = true;
    RecordSetup("initialize", {{"hasConsent", hasConsent}});
}

void GameAnalyticsStandIn::RecordSetup(const char* call, nlohmann::ordered_json details) {
    nlohmann::ordered_json event;
    event["service"] = "gameanalytics";
    event["type"] = "setup";
    event["call"] = call;
    for (auto& [key, value] : details.items()) event[key] = value;
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}

void GameAnalyticsStandIn::Record(nlohmann::ordered_json event) {
    if (!submission) return;
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}
