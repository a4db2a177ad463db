#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Scene.h"

// Scenes by build index. Each scene is a builder that creates its objects; content registers them
// with the running Engine. Loading replaces the active scene at the end of a frame: the old scene's
// objects are destroyed and sceneUnloaded raised, then the builder runs (Awake and OnEnable of its
// objects once it returns) and sceneLoaded is raised. The persistent scene is never unloaded.
class SceneManager {
public:
    SceneManager() = delete;

    using Builder =
        std::function<void()>;  // creates the scene's root objects with GameObject::Create / Instantiate

    // Replaces an earlier registration under the same index.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);
    static int sceneCountInBuildSettings();  // highest registered index + 1

    // Activates the scene at the end of this frame. An unknown index is logged and ignored.
    static void LoadScene(int buildIndex);
    // Loads over a few frames; progress stops at 0.9 while allowSceneActivation is false. Returns
    // nullptr (logged) for an unknown index. A newer load request replaces one not yet activated.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static Scene& GetActiveScene();

    // Raised after a scene's objects ran Awake and OnEnable, before any of them starts.
    static CallbackList<Scene&>& sceneLoaded();
    // Raised after the scene's objects were destroyed.
    static CallbackList<Scene&>& sceneUnloaded();
};
