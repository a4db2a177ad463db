#include "platform/vendors/appanalytics/IAppAnalytics.h"

namespace {
IAppAnalytics* current = nullptr;
}

IAppAnalytics* IAppAnalytics::Current() {
    return current;
}

void IAppAnalytics::SetCurrent(IAppAnalytics* service) {
    current = service;
}
