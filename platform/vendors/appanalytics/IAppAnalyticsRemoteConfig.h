#pragma once
#include <functional>
#include <string>

#include "platform/vendors/RemoteValues.h"

// How the last fetch of the app-analytics remote configuration ended.
enum class RemoteFetchStatus {
    NoFetchYet,  // nothing has been asked for this run
    Pending,     // a fetch has started and not ended
    Success,
    Failure,
};

// The app-analytics service's remote configuration, as the game uses it: a fetch with a cache
// expiration, the activation of what was fetched, the status of the last fetch and the activated values.
// A key absent from the values reads as the defaults (0, false, empty text). Every answer arrives later
// on the main thread, never inside the call that asked. Main thread only.
class IAppAnalyticsRemoteConfig : public RemoteValues {
public:
    using Done = std::function<void(const std::string& error)>;  // empty error: success

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IAppAnalyticsRemoteConfig* Current();
    static void SetCurrent(IAppAnalyticsRemoteConfig* service);

    virtual RemoteFetchStatus GetLastFetchStatus() const = 0;

    // Asks the server unless the cached values are younger than cacheExpirationSeconds (0: always asks).
    // May throw when the fetch cannot even be started.
    virtual void FetchAsync(double cacheExpirationSeconds, Done done) = 0;
    // Makes the last fetched values the ones read.
    virtual void ActivateAsync(Done done) = 0;
};
