/*
 * Holds the run's event-sending service in a plain pointer that it never deletes.
 */
#include "platform/vendors/gameanalytics/IGameAnalytics.h"

namespace {
IGameAnalytics* current = nullptr;
}

IGameAnalytics* IGameAnalytics::Current() {
    return current;
}

void IGameAnalytics::SetCurrent(IGameAnalytics* service) {
    current = service;
}
