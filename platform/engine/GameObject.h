#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

class Scene;
class Transform;
class World;

// A node of the scene: a name, an active switch, a layer, a Transform and its components in the order
// they were added. Owned by its scene (roots) or its parent; game code never deletes one, it calls
// Destroy(). Every operation is main thread only and needs a live Engine.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active root object in the active scene. Created outside Instantiate, its components run
    // Awake and OnEnable as each is added.
    static GameObject& Create(std::string name = "GameObject");
    // The same, made a child of parent (local position zero).
    static GameObject& Create(std::string name, Transform& parent);

    std::string name;

    Transform& transform() const { return *transformComponent; }
    Scene& scene() const;

    int layer() const { return layerIndex; }
    void SetLayer(int layer);  // 0..31; anything else is logged and ignored

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    // Runs OnDisable (parent first) or Awake-on-first-activation and OnEnable on the subtree at once;
    // no-op when activeSelf already has that value. Deactivating stops the subtree's routines for good.
    void SetActive(bool value);

    // From Destroy() of this object or an ancestor until its memory goes at the end of the frame.
    bool isMarkedForDestruction() const;

    // Attaches a new T (constructed from args). On an active object outside a build, T's Awake and
    // OnEnable run before this returns; Start comes in the next frame's start phase.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // The first component that is a T (T may be an interface), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the children depth first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t componentCount() const { return components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components[index]; }

private:
    friend class World;
    friend class Component;
    friend class Transform;

    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    // Hierarchy access for the templates below, so this header needs Transform only declared.
    std::size_t ChildCount() const;
    GameObject& ChildAt(std::size_t index) const;
    GameObject* ParentObject() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    static GameObject* constructing;  // owner of the component being constructed

    std::vector<std::unique_ptr<Component>> components;
    Transform* transformComponent = nullptr;
    Scene* rootScene = nullptr;  // the scene holding this object when it is a root
    std::size_t slot = 0;        // index in the world's object list
    std::uint64_t sequence = 0;  // creation order
    int layerIndex = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;  // kept for the whole subtree on SetActive / SetParent
    bool pendingBuild = false;         // made during Instantiate or a scene build; hooks wait for its end
    bool marked = false;               // Destroy() was called on this object
    bool destroying = false;           // its OnDisable/OnDestroy are running, memory goes next
};

// Queues the object (with its children) or the component for destruction at the end of this frame, or
// at the end of the first frame at least delaySeconds of scaled time later. Calling it again, or on a
// null Ref, is harmless; the earliest time wins. A Transform cannot be destroyed on its own.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component, float delaySeconds = 0.0f);
template <class T>
void Destroy(const Ref<T>& target, float delaySeconds = 0.0f) {
    if (T* p = target.Get()) Destroy(*p, delaySeconds);
}

// Moves a root object (with its children) into the persistent scene, which no scene load unloads.
void DontDestroyOnLoad(GameObject& object);

// [SECTION] Template definitions

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    GameObject* previous = constructing;
    constructing = this;
    std::unique_ptr<Component> component;
    try {
        component = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        constructing = previous;
        throw;
    }
    constructing = previous;
    return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !isActiveInHierarchy) return;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
            if (firstOnly) return;
        }
    }
    for (std::size_t i = 0, count = ChildCount(); i < count; ++i) {
        ChildAt(i).CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->ParentObject()) {
        if (!includeInactive && !object->isActiveInHierarchy) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().GetComponentInParent<T>(includeInactive);
}

#include "platform/engine/Transform.h"
