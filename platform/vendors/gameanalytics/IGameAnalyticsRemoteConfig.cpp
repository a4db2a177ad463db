/*
 * Keeps one non-owning pointer to the run's remote configuration service, null until SetCurrent is
 * called.
 */
#include "platform/vendors/gameanalytics/IGameAnalyticsRemoteConfig.h"

namespace {
IGameAnalyticsRemoteConfig* current = nullptr;
}

IGameAnalyticsRemoteConfig* IGameAnalyticsRemoteConfig::Current() {
    return current;
}

void IGameAnalyticsRemoteConfig::SetCurrent(IGameAnalyticsRemoteConfig* service) {
    current = service;
}
