/*
 * Sets the frame pacing, brings up the hub with its settings, hands it the provider objects and
 * moves on to the next scene when the hub reports its end.
 */
#include "game/sdk/hub/QuarnInitializer.h"

#include "game/sdk/hub/Quarn.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

void QuarnInitializer::Awake() {
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    // Must come before Instance(), which may create the hub, so that the asset is already in the
    // registry by then.
    Quarn::registry().QuarnConfigObject = quarnConfigObject;
    _instance = &Quarn::Instance();
    Log::Info(_instance->name());
}

void QuarnInitializer::Start() {
    Quarn* hub = _instance.Get();
    if (!hub) return;
    // Holds a Ref rather than a bare this, and does nothing if the Ref is empty when the callback
    // runs.
    hub->onSdkInitializationEnd.Add([self = Ref<QuarnInitializer>(this)] {
        if (QuarnInitializer* initializer = self.Get()) initializer->OnSdkInitializationEnd();
    });
    while (transform().childCount() > 0) transform().GetChild(0).SetParent(hub->transform());
}

void QuarnInitializer::OnSdkInitializationEnd() {
    Log::Info(name() + "OnSdkInitializationEnd");
    SceneManager::LoadSceneAsync(loadingSceneBuildIndex);
}
