#include "content/scenes/GameScene.h"

#include "content/data/GameTuning.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

void RegisterGameScene() {
    SceneManager::RegisterScene(gameSceneBuildIndex, "Game", [] {
        // First object of the scene, so the saved state is loaded before anything else wakes.
        GameObject::Create("SaveManager").AddComponent<SaveManager>();
        // The tuning read before the scene; the data manager applies its remote values when the scene starts.
        GameTuning::CreateManagers();
    });
}
