/*
 * Stores the current service as a plain pointer that callers must check for null.
 */
#include "platform/vendors/cloud/ICloudRemoteConfig.h"

namespace {
ICloudRemoteConfig* current = nullptr;
}

ICloudRemoteConfig* ICloudRemoteConfig::Current() {
    return current;
}

void ICloudRemoteConfig::SetCurrent(ICloudRemoteConfig* service) {
    current = service;
}
