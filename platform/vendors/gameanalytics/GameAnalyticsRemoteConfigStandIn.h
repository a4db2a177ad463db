#pragma once
#include <memory>

#include "platform/engine/CallbackList.h"
#include "platform/vendors/RemoteValues.h"
#include "platform/vendors/StandInReply.h"
#include "platform/vendors/gameanalytics/IGameAnalyticsRemoteConfig.h"

// Our stand-in for the game-analytics service's remote configuration.
// Does: holds values as texts set by tests or settings, and converts texts as RemoteValues promises.
// Values can be read whether or not it is ready. Becomes ready when told (SetReady, which notifies the
// ready listeners at once when the flag turns true) or, after StartFetching, as readyReply scripts it
// (later on the main thread; a failed, offline or unanswered fetch leaves it not ready).
// Does not: fetch from anywhere, cache, send events, or become ready on its own.
class GameAnalyticsRemoteConfigStandIn final : public RemoteValueTable<IGameAnalyticsRemoteConfig> {
public:
    StandInReply readyReply;

    ~GameAnalyticsRemoteConfigStandIn() override;

    void SetReady(bool value);
    bool IsRemoteConfigsReady() const override { return ready; }
    ListenerHandle AddRemoteConfigsReadyListener(std::function<void()> listener) override {
        return listeners.Add(std::move(listener));
    }
    void RemoveRemoteConfigsReadyListener(ListenerHandle handle) override { listeners.Remove(handle); }

    // What the service does when it starts: it asks its server as readyReply says.
    void StartFetching();

private:
    bool ready = false;
    CallbackList<> listeners;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
