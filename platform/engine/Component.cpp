/*
 * Answers a component's questions by asking the object that owns it.
 */
#include "platform/engine/Component.h"

#include <cassert>

// AddComponent sets constructing around make_unique, so a subclass constructor can already use
// gameObject().
Component::Component() : owner(GameObject::constructing) {}

Component::~Component() = default;

GameObject& Component::gameObject() const {
    assert(owner && "a Component is made only by GameObject::AddComponent");
    return *owner;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const std::string& Component::name() const {
    return gameObject().name;
}

bool Component::isActiveAndEnabled() const {
    return owner && owner->activeInHierarchy();
}

bool Component::isMarkedForDestruction() const {
    // The owner's check climbs its ancestors too.
    return marked || destroying || (owner && owner->isMarkedForDestruction());
}
