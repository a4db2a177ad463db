#include "content/scenes/StartScene.h"

#include "content/scenes/LoadingScene.h"
#include "content/scenes/VendorStandIns.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

void RegisterStartScene() {
    SceneManager::RegisterScene(startSceneBuildIndex, "Start", [] {
        VendorStandIns::Ensure();
        SceneManager::LoadScene(loadingSceneBuildIndex);
    });
}
