#include "content/scenes/StartScene.h"

#include "content/data/GameTuning.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/VendorStandIns.h"
#include "content/sdk/QuarnHubBuilder.h"
#include "platform/engine/GameObject.h"
#include "game/sdk/hub/QuarnInitializer.h"
#include "platform/engine/SceneManager.h"

static_assert(QuarnInitializer::loadingSceneBuildIndex == loadingSceneBuildIndex,
              "the hub's initializer loads the loading scene");

void RegisterStartScene() {
    SceneManager::RegisterScene(startSceneBuildIndex, "Start", [] {
        VendorStandIns::Ensure();
        // The hub's pipeline is what leaves this scene: its end loads the loading scene.
        QuarnHubBuilder::Build(QuarnHubBuilder::LoadSettings(GameTuning::DefaultDirectory()));
    });
}
