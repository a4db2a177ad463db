/*
 * Counts fetches and activations, plays out their scripted answers and tracks the status of the
 * last fetch.
 */
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"

AppAnalyticsRemoteConfigStandIn::~AppAnalyticsRemoteConfigStandIn() {
    if (IAppAnalyticsRemoteConfig::Current() == this) IAppAnalyticsRemoteConfig::SetCurrent(nullptr);
}

void AppAnalyticsRemoteConfigStandIn::FetchAsync(double cacheExpirationSeconds, Done done) {
    ++fetchCount;
    cacheExpiration = cacheExpirationSeconds;
    // The lambda holds this, so alive goes along to stop an answer that outlives the object.
    StandInDelivery::Answer(alive, fetchReply, [this, done = std::move(done)](const std::string& error) {
        // Set before done runs, so a callback that asks for the last fetch status sees the new
        // result.
        status = error.empty() ? RemoteFetchStatus::Success : RemoteFetchStatus::Failure;
        done(error);
    });
    // Set after a Throw left the status as it was.
    status = RemoteFetchStatus::Pending;
}

void AppAnalyticsRemoteConfigStandIn::ActivateAsync(Done done) {
    ++activateCount;
    StandInDelivery::Answer(alive, activateReply, std::move(done));
}
