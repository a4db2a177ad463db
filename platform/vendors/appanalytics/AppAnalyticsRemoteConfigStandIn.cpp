#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"

AppAnalyticsRemoteConfigStandIn::~AppAnalyticsRemoteConfigStandIn() {
    if (IAppAnalyticsRemoteConfig::Current() == this) IAppAnalyticsRemoteConfig::SetCurrent(nullptr);
}
