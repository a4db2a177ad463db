#pragma once
#include <cstdint>
#include <functional>

#include "platform/vendors/RemoteValues.h"

// The game-analytics service's remote configuration, as the game reads it: whether its values are ready,
// a notification when they become ready, and the values themselves. The service fetches on its own; no
// fetcher of ours waits for it. Event sending and the service's start-up are not part of this interface.
// Main thread only.
class IGameAnalyticsRemoteConfig : public RemoteValues {
public:
    using ListenerHandle = std::uint64_t;  // 0 is never a valid handle

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IGameAnalyticsRemoteConfig* Current();
    static void SetCurrent(IGameAnalyticsRemoteConfig* service);

    // True once the service holds a configuration from its server (this run or cached).
    virtual bool IsRemoteConfigsReady() const = 0;
    // Called each time the service's configuration becomes ready.
    virtual ListenerHandle AddRemoteConfigsReadyListener(std::function<void()> listener) = 0;
    virtual void RemoveRemoteConfigsReadyListener(ListenerHandle handle) = 0;  // unknown handle: harmless
};
