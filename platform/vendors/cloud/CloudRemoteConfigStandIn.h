#pragma once
#include <memory>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/vendors/RemoteValues.h"
#include "platform/vendors/StandInReply.h"
#include "platform/vendors/cloud/ICloudRemoteConfig.h"

// Our stand-in for the cloud remote-configuration service.
// Does: holds values as texts set by tests or settings (SetValue / RemoveValue / ClearValues), reports the
// origin it was given (Default until told otherwise) and converts texts as RemoteValues promises. Answers
// InitializeServices, SignInAnonymously and FetchConfigs as scripted (StandInReply), later on the main
// thread; a fetch that succeeds takes fetchOrigin as its origin, one that fails (or is made offline)
// keeps the origin it had and reports the error. Counts the calls it gets, for tests.
// Does not: talk to any network, cache between runs, change its values on a fetch, or answer after it is
// destroyed.
class CloudRemoteConfigStandIn final : public RemoteValueTable<ICloudRemoteConfig> {
public:
    StandInReply initializeReply;
    StandInReply signInReply;
    StandInReply fetchReply;
    CloudConfigOrigin fetchOrigin = CloudConfigOrigin::Remote;  // what a successful fetch reports

    ~CloudRemoteConfigStandIn() override;

    void SetOrigin(CloudConfigOrigin value) { origin = value; }
    CloudConfigOrigin GetOrigin() const override { return origin; }
    void SetSignedIn(bool value) { signedIn = value; }

    void InitializeServices(Done done) override;
    bool IsSignedIn() const override { return signedIn; }
    void SignInAnonymously(Done done) override;  // success signs in
    void SetEnvironmentID(const std::string& environmentID) override { environment = environmentID; }
    void FetchConfigs(const CloudUserAttributes& user, const CloudAppAttributes& app) override;
    ListenerHandle AddFetchCompletedListener(FetchListener listener) override;
    void RemoveFetchCompletedListener(ListenerHandle handle) override { listeners.Remove(handle); }

    // For tests.
    const std::string& environmentID() const { return environment; }
    int initializeCalls() const { return initializeCount; }
    int signInCalls() const { return signInCount; }
    int fetchCalls() const { return fetchCount; }
    std::size_t fetchListenerCount() const { return listeners.size(); }

private:
    CloudConfigOrigin origin = CloudConfigOrigin::Default;
    bool signedIn = false;
    std::string environment;
    int initializeCount = 0;
    int signInCount = 0;
    int fetchCount = 0;
    CallbackList<const CloudFetchResponse&> listeners;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // answers check it before they run
};
