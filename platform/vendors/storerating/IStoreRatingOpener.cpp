/*
 * Keeps the non-owning pointer to the run's address opener, null until one is set.
 */
#include "platform/vendors/storerating/IStoreRatingOpener.h"

namespace {
IStoreRatingOpener* current = nullptr;
}

IStoreRatingOpener* IStoreRatingOpener::Current() {
    return current;
}

void IStoreRatingOpener::SetCurrent(IStoreRatingOpener* opener) {
    current = opener;
}
