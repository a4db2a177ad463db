#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vendors/RemoteValues.h"

// Where the cloud service's current configuration came from.
enum class CloudConfigOrigin {
    Default,  // the built-in defaults: nothing fetched this run and nothing cached
    Cached,   // kept from an earlier run's fetch
    Remote,   // fetched in this run
};

// What the service reports when a fetch has ended: the origin of the configuration it now holds, and
// the error text when the fetch failed (empty otherwise).
struct CloudFetchResponse {
    CloudConfigOrigin origin = CloudConfigOrigin::Default;
    std::string error;
};

// The attribute records a fetch is sent with. The game sends none of its own.
struct CloudUserAttributes {};
struct CloudAppAttributes {};

// The cloud remote-configuration service, as the game uses it: the platform services' start, anonymous
// sign-in, a fetch whose end is announced through the fetch-completed notification, and the values
// with their origin. Every answer arrives later on the main thread, never inside the call that asked.
// Main thread only.
class ICloudRemoteConfig : public RemoteValues {
public:
    using Done = std::function<void(const std::string& error)>;  // empty error: success
    using FetchListener = std::function<void(const CloudFetchResponse&)>;
    using ListenerHandle = std::uint64_t;  // 0 is never a valid handle

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static ICloudRemoteConfig* Current();
    static void SetCurrent(ICloudRemoteConfig* service);

    virtual CloudConfigOrigin GetOrigin() const = 0;

    // Starts the platform's services; done once they are up or failed. May throw if it cannot start.
    virtual void InitializeServices(Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignInAnonymously(Done done) = 0;
    // The 36-character id of the configuration environment the next fetch reads.
    virtual void SetEnvironmentID(const std::string& environmentID) = 0;
    // Starts a fetch; its end (success or error) reaches the fetch-completed listeners.
    virtual void FetchConfigs(const CloudUserAttributes& user, const CloudAppAttributes& app) = 0;
    virtual ListenerHandle AddFetchCompletedListener(FetchListener listener) = 0;
    virtual void RemoveFetchCompletedListener(ListenerHandle handle) = 0;  // unknown handle: harmless
};
