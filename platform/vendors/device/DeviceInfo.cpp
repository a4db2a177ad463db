/*
 * Keeps one process-wide set of facts, built on first use; Set and Reset overwrite it in place.
 */
#include "platform/vendors/device/DeviceInfo.h"

namespace {
DeviceFacts& Facts() {
    static DeviceFacts facts;
    return facts;
}
}  // namespace

const DeviceFacts& DeviceInfo::Current() {
    return Facts();
}

void DeviceInfo::Set(const DeviceFacts& facts) {
    Facts() = facts;
}

void DeviceInfo::Reset() {
    Facts() = DeviceFacts{};
}
