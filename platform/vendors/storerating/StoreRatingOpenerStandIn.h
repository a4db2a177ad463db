#pragma once
#include <string>
#include <vector>

#include "platform/vendors/StandInCallLog.h"
#include "platform/vendors/storerating/IStoreRatingOpener.h"

// Our stand-in for the platform's address opener.
// Does: records each address it is asked to open in its log and keeps them in order (openedAddresses).
// Does not: open anything or check the address.
class StoreRatingOpenerStandIn final : public IStoreRatingOpener {
public:
    StandInCallLog log;

    ~StoreRatingOpenerStandIn() override;

    void OpenUrl(const std::string& address) override;

    const std::vector<std::string>& openedAddresses() const { return opened; }

private:
    std::vector<std::string> opened;
};
