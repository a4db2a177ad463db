#pragma once
#include <string>

#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/vendors/cloud/ICloudRemoteConfig.h"

// Brings the cloud remote configuration up to date in the loading scene: starts the platform services,
// signs in anonymously when nobody is signed in, and fetches. Reports once through FetchCompleted: true
// when values from this or an earlier run are there, false for defaults only, an error, no service, no
// answer within answerTimeout seconds of real time, or no internet (then already inside its creation).
// A listener that subscribes after the report reads HasReported / Result. Values are read elsewhere
// (GameDataManager). Main thread only.
class RemoteConfigFetchController final : public Behaviour {
public:
    // Without it a service that never answers would hold the loading scene for ever.
    static constexpr float answerTimeout = 5.0f;

    bool showLogs = false;  // scene setting: write the result line to the developer log
    // The configuration environment (a build setting).
    std::string environmentID = "4b1c7e52-93d0-4f6a-a8e2-5d7f0c3b9e61";
    CloudUserAttributes userAttributes;
    CloudAppAttributes appAttributes;

    MulticastDelegate<void(bool)> FetchCompleted;

    bool HasReported() const { return reported; }
    bool Result() const { return result; }  // false until reported

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnServicesInitialized(const std::string& error);
    void OnSignedIn(const std::string& error);
    void StartFetch();
    void OnRemoteConfigFetchCompleted(const CloudFetchResponse& response);
    void Fail(const std::string& what);
    void Report(bool success);
    void Unsubscribe();
    Routine WaitForAnswer();

    bool reported = false;
    bool result = false;
    // Compared with ICloudRemoteConfig::Current() before unsubscribing, never dereferenced on its own:
    // the service may be gone by then.
    ICloudRemoteConfig* subscribedService = nullptr;
    ICloudRemoteConfig::ListenerHandle fetchListener = 0;
};
