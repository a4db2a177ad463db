/*
 * Holds the install service's pointer apart from IAttribution's; whoever sets it keeps ownership.
 */
#include "platform/vendors/attribution/IInstallAttribution.h"

namespace {
IInstallAttribution* current = nullptr;
}

IInstallAttribution* IInstallAttribution::Current() {
    return current;
}

void IInstallAttribution::SetCurrent(IInstallAttribution* service) {
    current = service;
}
