#pragma once
#include <string>

struct AdvertisingIdInfo {
    std::string id;
    bool limitAdTrackingEnabled = false;
};

// The platform's advertising-id service: the device's advertising id and its limit-ad-tracking flag.
// Main thread only.
class IAdvertisingId {
public:
    virtual ~IAdvertisingId() = default;

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IAdvertisingId* Current();
    static void SetCurrent(IAdvertisingId* service);

    // Throws std::runtime_error when the service cannot answer (missing, not connected).
    virtual AdvertisingIdInfo GetAdvertisingIdInfo() = 0;
};
