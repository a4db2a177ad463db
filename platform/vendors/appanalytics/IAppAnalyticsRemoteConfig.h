#pragma once
#include "platform/vendors/RemoteValues.h"

// How the last fetch of the app-analytics remote configuration ended.
enum class RemoteFetchStatus {
    NoFetchYet,  // nothing has been asked for this run
    Pending,     // a fetch has started and not ended
    Success,
    Failure,
};

// The app-analytics service's remote configuration, as the game reads it: the status of its last fetch
// and its activated values. A key absent from the values reads as the defaults (0, false, empty text).
// Fetching and activation are not part of this interface yet (they come with the loading scene's
// fetchers). Main thread only.
class IAppAnalyticsRemoteConfig : public RemoteValues {
public:
    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IAppAnalyticsRemoteConfig* Current();
    static void SetCurrent(IAppAnalyticsRemoteConfig* service);

    virtual RemoteFetchStatus GetLastFetchStatus() const = 0;
};
