#pragma once
#include <string>
#include <vector>

class GameObject;

// A loaded set of root objects. The engine keeps the active scene, the persistent scene
// (DontDestroyOnLoad) and, before the first load, an untitled scene for objects made without one.
class Scene {
public:
    Scene(int buildIndex, std::string name) : index(buildIndex), sceneName(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return index; }  // -1 for the untitled and the persistent scene
    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return loaded; }
    std::size_t rootCount() const { return roots.size(); }
    // The root objects in the order they became roots. Valid for the current call only.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }

private:
    friend class World;
    int index;
    std::string sceneName;
    bool loaded = true;
    std::vector<GameObject*> roots;
};
