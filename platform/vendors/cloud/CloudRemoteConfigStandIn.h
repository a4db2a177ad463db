#pragma once
#include "platform/vendors/RemoteValues.h"
#include "platform/vendors/cloud/ICloudRemoteConfig.h"

// Our stand-in for the cloud remote-configuration service.
// Does: holds values as texts set by tests or settings (SetValue / RemoveValue / ClearValues), reports the
// origin it was given (Default until told otherwise) and converts texts as RemoteValues promises.
// Does not: fetch, cache between runs, sign in, talk to any network, or notify anyone of a change.
class CloudRemoteConfigStandIn final : public RemoteValueTable<ICloudRemoteConfig> {
public:
    ~CloudRemoteConfigStandIn() override;

    void SetOrigin(CloudConfigOrigin value) { origin = value; }
    CloudConfigOrigin GetOrigin() const override { return origin; }

private:
    CloudConfigOrigin origin = CloudConfigOrigin::Default;
};
