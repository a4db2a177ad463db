/*
 * Registers the loading scene, which shows a progress bar while two remote configuration fetchers
 * do their work. The builder makes the services first, then the bar and the fetchers, and last the
 * controller that ties them together.
 */
#include "content/scenes/LoadingScene.h"

#include "content/scenes/VendorStandIns.h"
#include "game/flow/LoadingSceneController.h"
#include "game/services/remoteconfig/FirebaseRemoteConfigFetchController.h"
#include "game/services/remoteconfig/RemoteConfigFetchController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void RegisterLoadingScene() {
    SceneManager::RegisterScene(loadingSceneBuildIndex, "Loading", [] {
        VendorStandIns::Ensure();  // the fetchers need their services current when they wake
        GameObject& canvas = GameObject::Create("LoadingCanvas");
        canvas.AddComponent<Canvas>();
        Image& bar = GameObject::Create("ProgressBarFiller", canvas.transform()).AddComponent<Image>();
        bar.fillAmount = 0.0f;

        auto& cloud =
            GameObject::Create("RemoteConfigFetchController").AddComponent<RemoteConfigFetchController>();
        auto& app = GameObject::Create("FirebaseRemoteConfigFetchController")
                        .AddComponent<FirebaseRemoteConfigFetchController>();
        auto& controller =
            GameObject::Create("LoadingSceneController").AddComponent<LoadingSceneController>();
        // The controller gets plain pointers to objects of this same scene. It doesn't own them,
        // so the bar and both fetchers have to stay alive for as long as it uses them.
        controller.progressBarFiller = &bar;
        controller.remoteConfigFetchController = &cloud;
        controller.firebaseRemoteConfigFetchController = &app;
    });
}
