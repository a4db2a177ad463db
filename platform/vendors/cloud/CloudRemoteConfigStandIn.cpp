/*
 * Counts each request as it is made and passes its scripted reply to StandInDelivery together with
 * alive; the sign-in flag and the origin change only when a reply without an error runs.
 */
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"

CloudRemoteConfigStandIn::~CloudRemoteConfigStandIn() {
    if (ICloudRemoteConfig::Current() == this) ICloudRemoteConfig::SetCurrent(nullptr);
}

void CloudRemoteConfigStandIn::InitializeServices(Done done) {
    ++initializeCount;
    StandInDelivery::Answer(alive, initializeReply, std::move(done));
}

void CloudRemoteConfigStandIn::SignInAnonymously(Done done) {
    ++signInCount;
    StandInDelivery::Answer(alive, signInReply, [this, done = std::move(done)](const std::string& error) {
        if (error.empty()) signedIn = true;
        done(error);
    });
}

void CloudRemoteConfigStandIn::FetchConfigs(const CloudUserAttributes&, const CloudAppAttributes&) {
    ++fetchCount;
    StandInDelivery::Answer(alive, fetchReply, [this](const std::string& error) {
        // Settled before the listeners run, so after a failed fetch they get the earlier origin
        // together with the error.
        if (error.empty()) origin = fetchOrigin;
        listeners.Invoke(CloudFetchResponse{origin, error});
    });
}

ICloudRemoteConfig::ListenerHandle CloudRemoteConfigStandIn::AddFetchCompletedListener(
    FetchListener listener) {
    return listeners.Add(std::move(listener));
}
