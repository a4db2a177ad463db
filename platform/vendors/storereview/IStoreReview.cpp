/*
 * Keeps the non-owning pointer to the run's review service, initially null.
 */
#include "platform/vendors/storereview/IStoreReview.h"

namespace {
IStoreReview* current = nullptr;
}

IStoreReview* IStoreReview::Current() {
    return current;
}

void IStoreReview::SetCurrent(IStoreReview* service) {
    current = service;
}
