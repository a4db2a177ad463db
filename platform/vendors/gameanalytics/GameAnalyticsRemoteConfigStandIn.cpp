#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"

GameAnalyticsRemoteConfigStandIn::~GameAnalyticsRemoteConfigStandIn() {
    if (IGameAnalyticsRemoteConfig::Current() == this) IGameAnalyticsRemoteConfig::SetCurrent(nullptr);
}

void GameAnalyticsRemoteConfigStandIn::SetReady(bool value) {
    const bool becameReady = value && !ready;
    ready = value;
    if (becameReady) listeners.Invoke();
}

void GameAnalyticsRemoteConfigStandIn::StartFetching() {
    StandInReply reply = readyReply;
    // The service starts inside the SDK's own start-up; a failure to start is just a failed fetch here.
    if (reply.mode == StandInReplyMode::Throw) reply.mode = StandInReplyMode::Fail;
    StandInDelivery::Answer(alive, reply, [this](const std::string& error) {
        if (error.empty()) SetReady(true);
    });
}
