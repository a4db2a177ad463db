#pragma once
#include <memory>

#include "platform/vendors/RemoteValues.h"
#include "platform/vendors/StandInReply.h"
#include "platform/vendors/appanalytics/IAppAnalyticsRemoteConfig.h"

// Our stand-in for the app-analytics service's remote configuration.
// Does: holds activated values as texts set by tests or settings and converts them as RemoteValues
// promises; answers FetchAsync and ActivateAsync as scripted (StandInReply), later on the main thread.
// The last fetch status is Pending from FetchAsync until its answer, then Success or Failure (offline:
// Failure); SetLastFetchStatus overrides it. Remembers the cache expiration it was asked with.
// Does not: keep fetched values apart from activated ones (the values are simply there), cache, talk to
// any network, or answer after it is destroyed.
class AppAnalyticsRemoteConfigStandIn final : public RemoteValueTable<IAppAnalyticsRemoteConfig> {
public:
    StandInReply fetchReply;
    StandInReply activateReply;

    ~AppAnalyticsRemoteConfigStandIn() override;

    void SetLastFetchStatus(RemoteFetchStatus value) { status = value; }
    RemoteFetchStatus GetLastFetchStatus() const override { return status; }

    void FetchAsync(double cacheExpirationSeconds, Done done) override;
    void ActivateAsync(Done done) override;

    // For tests.
    int fetchCalls() const { return fetchCount; }
    int activateCalls() const { return activateCount; }
    double lastCacheExpiration() const { return cacheExpiration; }

private:
    RemoteFetchStatus status = RemoteFetchStatus::NoFetchYet;
    int fetchCount = 0;
    int activateCount = 0;
    double cacheExpiration = -1.0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
