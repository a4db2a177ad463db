/*
 * Keeps one non-owning pointer to the run's service, null until set.
 */
#include "platform/vendors/attribution/IAttribution.h"

namespace {
IAttribution* current = nullptr;
}

IAttribution* IAttribution::Current() {
    return current;
}

void IAttribution::SetCurrent(IAttribution* service) {
    current = service;
}
