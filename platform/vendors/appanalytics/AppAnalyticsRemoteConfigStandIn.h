#pragma once
#include "platform/vendors/RemoteValues.h"
#include "platform/vendors/appanalytics/IAppAnalyticsRemoteConfig.h"

// Our stand-in for the app-analytics service's remote configuration.
// Does: holds activated values as texts set by tests or settings, reports the last fetch status it was
// given (NoFetchYet until told otherwise), and converts texts as RemoteValues promises.
// Does not: fetch, activate, cache, time out, or talk to any network.
class AppAnalyticsRemoteConfigStandIn final : public RemoteValueTable<IAppAnalyticsRemoteConfig> {
public:
    ~AppAnalyticsRemoteConfigStandIn() override;

    void SetLastFetchStatus(RemoteFetchStatus value) { status = value; }
    RemoteFetchStatus GetLastFetchStatus() const override { return status; }

private:
    RemoteFetchStatus status = RemoteFetchStatus::NoFetchYet;
};
