/*
 * Stores the non-owning pointer to the run's haptics service, null at first.
 */
#include "platform/vendors/haptics/IHaptics.h"

namespace {
IHaptics* current = nullptr;
}

IHaptics* IHaptics::Current() {
    return current;
}

void IHaptics::SetCurrent(IHaptics* service) {
    current = service;
}
