#pragma once
#include "platform/vendors/RemoteValues.h"

// Where the cloud service's current configuration came from.
enum class CloudConfigOrigin {
    Default,  // the built-in defaults: nothing fetched this run and nothing cached
    Cached,   // kept from an earlier run's fetch
    Remote,   // fetched in this run
};

// The cloud remote-configuration service, as the game reads it: the origin of the current configuration
// and its values. Fetching, sign-in and the fetch-completed notification are not part of this interface
// yet (they come with the loading scene's fetchers). Main thread only.
class ICloudRemoteConfig : public RemoteValues {
public:
    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static ICloudRemoteConfig* Current();
    static void SetCurrent(ICloudRemoteConfig* service);

    virtual CloudConfigOrigin GetOrigin() const = 0;
};
