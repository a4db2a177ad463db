#pragma once
#include <string>

#include "platform/vendors/StandInCallLog.h"
#include "platform/vendors/advertisingid/IAdvertisingId.h"

// Our stand-in for the platform's advertising-id service.
// Does: answers with info, or throws std::runtime_error(failure) while failure is not empty; records
// every call in its log, without the id (a device identifier has no place in a log).
// Does not: reset or rotate the id, or ask the user anything.
class AdvertisingIdStandIn final : public IAdvertisingId {
public:
    AdvertisingIdInfo info{"6f1c9a52-3d7e-4b08-a5c4-92e0d7b31f6a", false};
    std::string failure;
    StandInCallLog log;

    ~AdvertisingIdStandIn() override;

    AdvertisingIdInfo GetAdvertisingIdInfo() override;
};
