#pragma once
// The hub's boot scene as content builds it, for the SDK tests: a QuarnInitializer with the given
// settings asset and provider children, and a stand-in loading scene at build index 1.
#include <functional>
#include <memory>

#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

inline void RegisterHubBoot(std::function<void(GameObject& initializer)> addProviders,
                            std::shared_ptr<QuarnConfigObject> settings = std::make_shared<QuarnConfigObject>()) {
    SceneManager::RegisterScene(0, "Boot", [addProviders, settings] {
        GameObject& object = GameObject::Create("QuarnInitializer");
        object.AddComponent<QuarnInitializer>().quarnConfigObject = settings;
        if (addProviders) addProviders(object);
    });
    SceneManager::RegisterScene(1, "Loading", [] { GameObject::Create("LoadingSceneMarker"); });
    SceneManager::LoadScene(0);
}

// A provider component T on its own child object of the initializer.
template <class T>
T& AddProvider(GameObject& initializer, const char* name) {
    return GameObject::Create(name, initializer.transform()).AddComponent<T>();
}
