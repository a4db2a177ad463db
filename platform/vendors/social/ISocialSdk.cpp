/*
 * Stores the non-owning pointer to the run's social SDK, null at first.
 */
#include "platform/vendors/social/ISocialSdk.h"

namespace {
ISocialSdk* current = nullptr;
}

ISocialSdk* ISocialSdk::Current() {
    return current;
}

void ISocialSdk::SetCurrent(ISocialSdk* service) {
    current = service;
}
