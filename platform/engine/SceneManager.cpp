/*
 * Gives static access to the scene state that World holds: the registry, load requests, the active
 * scene and the callback lists. Both load calls check the index first and then pass a request to
 * World; the builder is not run here.
 */
#include "platform/engine/SceneManager.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    World::Get().sceneRegistry[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    return World::Get().sceneRegistry.contains(buildIndex);
}

int SceneManager::sceneCountInBuildSettings() {
    const auto& registry = World::Get().sceneRegistry;
    // Gaps count: with only indices 0 and 5 registered the result is 6. This relies on the
    // registry being ordered by key, so that the last entry has the highest index.
    return registry.empty() ? 0 : registry.rbegin()->first + 1;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("LoadScene(" + std::to_string(buildIndex) + ") ignored: no scene has that build index");
        return;
    }
    // The null operation means that nobody follows the progress of this load.
    World::Get().RequestLoad(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("LoadSceneAsync(" + std::to_string(buildIndex) +
                   ") ignored: no scene has that build index");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    World::Get().RequestLoad(buildIndex, operation);
    return operation;
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

CallbackList<Scene&>& SceneManager::sceneLoaded() {
    return World::Get().sceneLoaded;
}

CallbackList<Scene&>& SceneManager::sceneUnloaded() {
    return World::Get().sceneUnloaded;
}
