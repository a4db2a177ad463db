/*
 * Keeps the consent service's pointer without owning it; null means no service.
 */
#include "platform/vendors/consent/IConsentService.h"

namespace {
IConsentService* current = nullptr;
}

IConsentService* IConsentService::Current() {
    return current;
}

void IConsentService::SetCurrent(IConsentService* service) {
    current = service;
}
