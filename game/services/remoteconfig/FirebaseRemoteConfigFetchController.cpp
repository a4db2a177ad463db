/*
 * Two chained callbacks, fetch then activation, only record their outcome in flags, while a
 * routine polls those flags every frame and turns them into the single report. Awake reports
 * directly when there is no internet or no service. The callbacks hold a Ref and test it, so an
 * answer that comes after the controller is destroyed is dropped.
 */
#include "game/services/remoteconfig/FirebaseRemoteConfigFetchController.h"

#include <exception>

#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/network/Reachability.h"
#include "platform/vendors/appanalytics/IAppAnalyticsRemoteConfig.h"

void FirebaseRemoteConfigFetchController::Awake() {
    if (!Reachability::IsInternetReachable()) {
        Report(false);
        return;
    }
    // Started before the service is called, so a fetch that throws still has a routine waiting to
    // report.
    StartRoutine(WaitForFetch());
    IAppAnalyticsRemoteConfig* service = IAppAnalyticsRemoteConfig::Current();
    if (!service) {
        Log::Warning("Remote config: no app-analytics remote-configuration service in this build");
        return Report(false);
    }
    Log::Info("Remote config: fetching data...");
    const Ref<FirebaseRemoteConfigFetchController> self(this);
    try {
        service->FetchAsync(0.0, [self](const std::string& error) {
            if (self) self->OnFetched(error);
        });
    } catch (const std::exception& error) {
        // The wait goes on: the safety time still brings the report.
        Log::Warning(std::string("Remote config: the fetch could not start: ") + error.what());
    }
}

void FirebaseRemoteConfigFetchController::OnFetched(const std::string& error) {
    fetchSucceeded = error.empty();
    if (fetchSucceeded) {
        Log::Info("Remote config: fetch completed");
    } else {
        Log::Warning("Remote config: fetch failed: " + error);
    }
    IAppAnalyticsRemoteConfig* service = IAppAnalyticsRemoteConfig::Current();
    // Without an activation _isFetchCompleted stays false, so the wait runs to safetyTime and
    // reports false.
    if (!service) return;
    const Ref<FirebaseRemoteConfigFetchController> self(this);
    try {
        service->ActivateAsync([self](const std::string& activateError) {
            if (self) self->OnActivated(activateError);
        });
    } catch (const std::exception& activateError) {
        Log::Warning(std::string("Remote config: the activation could not start: ") + activateError.what());
    }
}

void FirebaseRemoteConfigFetchController::OnActivated(const std::string& error) {
    activationSucceeded = error.empty();
    if (activationSucceeded) {
        Log::Info("Remote config: remote data loaded and ready");
    } else {
        Log::Warning("Remote config: activation failed: " + error);
    }
    // Set after a failed activation too: it means ended, not succeeded, and releases the wait.
    _isFetchCompleted = true;
}

// The first report wins. The flag and the result are stored before the listeners run, so a
// listener that reads HasReported or Result sees the final values.
void FirebaseRemoteConfigFetchController::Report(bool success) {
    if (reported) return;
    reported = true;
    result = success;
    FetchCompleted.Invoke(success);
}

Routine FirebaseRemoteConfigFetchController::WaitForFetch() {
    while (!reported && !(_safetyTimer >= safetyTime || _isFetchCompleted)) {
        co_await NextFrame();
        _safetyTimer += Time::deltaTime();
    }
    if (!_isFetchCompleted) Log::Warning("Remote config: no answer within 5 s; going on without it.");
    // All three must hold: a failed fetch followed by a good activation still reports false.
    // Callbacks that come after a timeout change the flags but not the result.
    Report(_isFetchCompleted && fetchSucceeded && activationSucceeded);
}
