/*
 * Keeps each requested address twice, as a JSON call in log and as plain text in opened, repeats
 * and empty strings included.
 */
#include "platform/vendors/storerating/StoreRatingOpenerStandIn.h"

StoreRatingOpenerStandIn::~StoreRatingOpenerStandIn() {
    if (IStoreRatingOpener::Current() == this) IStoreRatingOpener::SetCurrent(nullptr);
}

void StoreRatingOpenerStandIn::OpenUrl(const std::string& address) {
    nlohmann::ordered_json call;
    call["service"] = "storerating";
    call["call"] = "OpenUrl";
    call["address"] = address;
    log.Record(std::move(call));
    opened.push_back(address);
}
