/*
 * Holds the pointer to the current remote-configuration service; it is stored as given and never
 * deleted here.
 */
#include "platform/vendors/appanalytics/IAppAnalyticsRemoteConfig.h"

namespace {
IAppAnalyticsRemoteConfig* current = nullptr;
}

IAppAnalyticsRemoteConfig* IAppAnalyticsRemoteConfig::Current() {
    return current;
}

void IAppAnalyticsRemoteConfig::SetCurrent(IAppAnalyticsRemoteConfig* service) {
    current = service;
}
