#include "content/scenes/StartScene.h"

#include "content/scenes/LoadingScene.h"
#include "content/scenes/VendorStandIns.h"
#include "content/sdk/QuarnHubBuilder.h"
#include "content/sdk/QuarnSdkDebugView.h"
#include "content/sdk/SdkResources.h"
#include "game/sdk/legacy/QuarnSdk.h"
#include "game/sdk/legacy/QuarnSdkFirebaseManager.h"
#include "game/sdk/legacy/QuarnSdkInitializer.h"
#include "game/sdk/legacy/QuarnThirdPartySdkConfigurationController.h"
#include "game/sdk/hub/QuarnInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

static_assert(QuarnInitializer::loadingSceneBuildIndex == loadingSceneBuildIndex,
              "the hub's initializer loads the loading scene");

namespace {

// The legacy SDK's objects; its start-up object goes last, so everything it moves and starts is there.
void CreateLegacySdk() {
    GameObject& facadeObject = GameObject::Create("QuarnSdk");
    QuarnSdk& facade = facadeObject.AddComponent<QuarnSdk>();
    // The vendor SDKs' own objects; our stand-ins live with VendorStandIns, these keep the scene's shape.
    GameObject& adjust = GameObject::Create("Adjust");
    GameObject& gameAnalytics = GameObject::Create("GameAnalytics");
    GameObject& firebase = GameObject::Create("QuarnSdkFirebaseManager");
    firebase.AddComponent<QuarnSdkFirebaseManager>();
    GameObject::Create("QuarnThirdPartySdkConfigurationController")
        .AddComponent<QuarnThirdPartySdkConfigurationController>();

    QuarnSdkInitializer& initializer =
        GameObject::Create("QuarnSdkInitializer").AddComponent<QuarnSdkInitializer>();
    initializer.quarnSdk = facadeObject;
    initializer.adjust = adjust;
    initializer.gameAnalytics = gameAnalytics;
    initializer.firebase = firebase;
#ifdef DIGSITE_DEVELOPER_BUILD
    initializer.debugView = QuarnSdkDebugView::Build(facade);
#else
    (void)facade;
#endif
}

}  // namespace

void RegisterStartScene() {
    SdkResources::Register();
    SceneManager::RegisterScene(startSceneBuildIndex, "Start", [] {
        VendorStandIns::Ensure();
        // The hub first: its consent provider is the source the legacy start-up waits on.
        QuarnHubBuilder::Build(QuarnHubBuilder::LoadSettings());
        CreateLegacySdk();
        // No load here: the hub's pipeline is what leaves this scene, its end loads the loading scene.
    });
}
