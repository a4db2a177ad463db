#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"

CloudRemoteConfigStandIn::~CloudRemoteConfigStandIn() {
    if (ICloudRemoteConfig::Current() == this) ICloudRemoteConfig::SetCurrent(nullptr);
}
