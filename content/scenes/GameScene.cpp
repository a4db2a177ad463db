#include "content/scenes/GameScene.h"

#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

void RegisterGameScene() {
    SceneManager::RegisterScene(gameSceneBuildIndex, "Game", [] {
        // First object of the scene, so the saved state is loaded before anything else wakes.
        GameObject::Create("SaveManager").AddComponent<SaveManager>();
    });
}
