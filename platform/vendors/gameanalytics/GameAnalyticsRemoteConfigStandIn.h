#pragma once
#include "platform/vendors/RemoteValues.h"
#include "platform/vendors/gameanalytics/IGameAnalyticsRemoteConfig.h"

// Our stand-in for the game-analytics service's remote configuration.
// Does: holds values as texts set by tests or settings, reports ready only when told (SetReady), and
// converts texts as RemoteValues promises. Values can be read whether or not it is ready.
// Does not: fetch, cache, send events, or become ready on its own.
class GameAnalyticsRemoteConfigStandIn final : public RemoteValueTable<IGameAnalyticsRemoteConfig> {
public:
    ~GameAnalyticsRemoteConfigStandIn() override;

    void SetReady(bool value) { ready = value; }
    bool IsRemoteConfigsReady() const override { return ready; }

private:
    bool ready = false;
};
