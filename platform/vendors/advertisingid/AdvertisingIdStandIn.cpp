/*
 * Answers a request for the advertising id with the preset info or a thrown failure.
 */
#include "platform/vendors/advertisingid/AdvertisingIdStandIn.h"

#include <stdexcept>

AdvertisingIdStandIn::~AdvertisingIdStandIn() {
    if (IAdvertisingId::Current() == this) IAdvertisingId::SetCurrent(nullptr);
}

AdvertisingIdInfo AdvertisingIdStandIn::GetAdvertisingIdInfo() {
    nlohmann::ordered_json call;
    call["service"] = "advertisingid";
    call["call"] = "GetAdvertisingIdInfo";
    // Recorded before the throw, so a failed request is logged too, with answered false.
    call["answered"] = failure.empty();
    log.Record(std::move(call));
    if (!failure.empty()) throw std::runtime_error(failure);
    return info;
}
