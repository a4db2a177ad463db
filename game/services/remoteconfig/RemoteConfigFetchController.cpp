/*
 * Runs a chain of initialisation, sign-in and fetch in which each callback starts the next step,
 * with a time limit running beside it. Every outcome ends in Report, where the first one wins and
 * the fetch listener is removed. The callbacks return at once when a report has been made, so a
 * late answer cannot move the chain on after a timeout.
 */
#include "game/services/remoteconfig/RemoteConfigFetchController.h"

#include <exception>

#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/network/Reachability.h"

void RemoteConfigFetchController::Awake() {
    if (!Reachability::IsInternetReachable()) {
        Report(false);
        return;
    }
    ICloudRemoteConfig* service = ICloudRemoteConfig::Current();
    if (!service) {
        Fail("no cloud remote-configuration service in this build");
        return;
    }
    // The limit starts before the first service call and covers the whole chain, not each step: if
    // initialisation and sign-in take 2 s each, the fetch has about 1 s left.
    StartRoutine(WaitForAnswer());
    const Ref<RemoteConfigFetchController> self(this);
    try {
        service->InitializeServices([self](const std::string& error) {
            if (self) self->OnServicesInitialized(error);
        });
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

// Takes the listener out of the service when the controller goes before an answer has come; after
// a report there is nothing left to remove.
void RemoteConfigFetchController::OnDestroy() {
    Unsubscribe();
}

void RemoteConfigFetchController::OnServicesInitialized(const std::string& error) {
    if (reported) return;
    if (!error.empty()) return Fail(error);
    // The service is looked up again at each step rather than kept from Awake, since it may have
    // gone while the callback was pending.
    ICloudRemoteConfig* service = ICloudRemoteConfig::Current();
    if (!service) return Fail("the cloud remote-configuration service is gone");
    if (service->IsSignedIn()) return StartFetch();
    const Ref<RemoteConfigFetchController> self(this);
    try {
        service->SignInAnonymously([self](const std::string& signInError) {
            if (self) self->OnSignedIn(signInError);
        });
    } catch (const std::exception& signInError) {
        Fail(signInError.what());
    }
}

void RemoteConfigFetchController::OnSignedIn(const std::string& error) {
    if (reported) return;
    if (!error.empty()) return Fail(error);
    StartFetch();
}

void RemoteConfigFetchController::StartFetch() {
    ICloudRemoteConfig* service = ICloudRemoteConfig::Current();
    if (!service) return Fail("the cloud remote-configuration service is gone");
    const Ref<RemoteConfigFetchController> self(this);
    subscribedService = service;
    // Subscribed before the fetch is requested, so an answer given inside FetchConfigs is not
    // missed. The handle and its service are already stored by then, so Report can undo the
    // subscription, also when the calls below throw.
    fetchListener = service->AddFetchCompletedListener([self](const CloudFetchResponse& response) {
        if (self) self->OnRemoteConfigFetchCompleted(response);
    });
    try {
        service->SetEnvironmentID(environmentID);
        service->FetchConfigs(userAttributes, appAttributes);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void RemoteConfigFetchController::OnRemoteConfigFetchCompleted(const CloudFetchResponse& response) {
    if (reported) return;
    if (!response.error.empty()) return Fail(response.error);
    // Success means that fetched values exist, new or cached; defaults alone count as failure. The
    // Report after the switch catches an origin that is none of the three cases.
    switch (response.origin) {
        case CloudConfigOrigin::Remote:
            if (showLogs) Log::Info("New settings loaded this session;.");
            return Report(true);
        case CloudConfigOrigin::Cached:
            if (showLogs)
                Log::Info("No settings loaded this session; using cached values from a previous session.");
            return Report(true);
        case CloudConfigOrigin::Default:
            if (showLogs) Log::Info("No settings loaded this session; using default values.");
            return Report(false);
    }
    Report(false);
}

// The test here keeps a late error out of the log; Report alone would already ignore it.
void RemoteConfigFetchController::Fail(const std::string& what) {
    if (reported) return;
    Log::Warning("Remote config fetch failed: " + what);
    Report(false);
}

void RemoteConfigFetchController::Report(bool success) {
    if (reported) return;
    reported = true;
    result = success;
    // Everything is settled before the listeners are called: the result is stored and the service
    // no longer holds this controller's listener.
    Unsubscribe();
    FetchCompleted.Invoke(success);
}

// A handle of 0 means not subscribed. Both fields are cleared even when the service has changed,
// so a second call, such as the one from OnDestroy after a report, does nothing.
void RemoteConfigFetchController::Unsubscribe() {
    if (fetchListener != 0 && subscribedService && subscribedService == ICloudRemoteConfig::Current())
        subscribedService->RemoveFetchCompletedListener(fetchListener);
    fetchListener = 0;
    subscribedService = nullptr;
}

Routine RemoteConfigFetchController::WaitForAnswer() {
    // Real time: a paused game must not hold the loading scene either.
    float waited = 0.0f;
    while (!reported && waited < answerTimeout) {
        co_await NextFrame();
        waited += Time::unscaledDeltaTime();
    }
    // The loop also ends when another step has reported; only a real timeout gets the warning.
    if (!reported) {
        Log::Warning("Remote config fetch: no answer within 5 s; using default values.");
        Report(false);
    }
}
