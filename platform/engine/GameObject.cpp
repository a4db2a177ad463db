/*
 * Joins scene objects to the World, which does the creating, activating, attaching and destroying.
 * The calls here look up the current world and pass the object along. Hierarchy questions go
 * through the Transform instead, which lets the header's templates walk children and parents with
 * Transform only declared.
 */
#include "platform/engine/GameObject.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

// AddComponent saves and restores this, so a component constructor that adds another component
// nests correctly.
GameObject* GameObject::constructing = nullptr;

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return World::Get().CreateObject(std::move(name), nullptr);
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    return World::Get().CreateObject(std::move(name), &parent);
}

Scene& GameObject::scene() const {
    return World::Get().SceneOf(*this);
}

void GameObject::SetLayer(int layer) {
    // Both ends are valid: 0 and 31 are stored, while -1 and 32 are logged and leave the old
    // layer.
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer(" + std::to_string(layer) + ") on '" + name + "' ignored: layers are 0 to 31");
        return;
    }
    layerIndex = layer;
}

void GameObject::SetActive(bool value) {
    World::Get().SetActive(*this, value);
}

bool GameObject::isMarkedForDestruction() const {
    // Starts at this object and climbs, so a child of a destroyed parent reports true though its
    // own flags are unset.
    for (const GameObject* object = this; object; object = object->ParentObject()) {
        if (object->marked || object->destroying) return true;
    }
    return false;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    return World::Get().Attach(*this, std::move(component));
}

std::size_t GameObject::ChildCount() const {
    return transformComponent->childCount();
}

GameObject& GameObject::ChildAt(std::size_t index) const {
    return transformComponent->GetChild(index).gameObject();
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transformComponent->parent();
    // Null at a root, which ends the upward walks.
    return parent ? &parent->gameObject() : nullptr;
}

void Destroy(GameObject& object, float delaySeconds) {
    World::Get().Destroy(object, delaySeconds);
}

void Destroy(Component& component, float delaySeconds) {
    World::Get().Destroy(component, delaySeconds);
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Destroy(*object, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
    if (component) Destroy(*component, delaySeconds);
}

void DontDestroyOnLoad(GameObject& object) {
    World::Get().DontDestroyOnLoad(object);
}
