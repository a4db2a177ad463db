/*
 * Holds the one pointer to the current advertising-id service, without owning it.
 */
#include "platform/vendors/advertisingid/IAdvertisingId.h"

namespace {
IAdvertisingId* current = nullptr;
}

IAdvertisingId* IAdvertisingId::Current() {
    return current;
}

void IAdvertisingId::SetCurrent(IAdvertisingId* service) {
    current = service;
}
