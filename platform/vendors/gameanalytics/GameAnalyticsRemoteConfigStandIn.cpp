#include "platform/vendors/gameanalytics/GameAnalyticsRemoteConfigStandIn.h"

GameAnalyticsRemoteConfigStandIn::~GameAnalyticsRemoteConfigStandIn() {
    if (IGameAnalyticsRemoteConfig::Current() == this) IGameAnalyticsRemoteConfig::SetCurrent(nullptr);
}
