#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

class GameObject;
class Transform;
class Collider;
class Collision;
class World;

// The base of everything attached to a GameObject. Made only by GameObject::AddComponent<T>(); the
// owning object is already known inside the constructor, but set-up that needs other components belongs
// in Awake. The hooks below are called by the engine in the order docs/engine.md gives; each is empty
// by default, so a component overrides only what it needs (and never has to call the base).
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const;
    Transform& transform() const;
    const std::string& name() const;  // the object's name

    // Plain components count as always enabled; Behaviour adds its own switch.
    virtual bool isActiveAndEnabled() const;
    // True from Destroy() of this component or of its object (or an ancestor) until the memory goes.
    bool isMarkedForDestruction() const;

    // Shortcuts to the same look-ups on the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();

    // Once per life, when the object is first active in the hierarchy (even when this is disabled).
    virtual void Awake() {}
    // Each time the component becomes active and enabled; may deactivate its own object.
    virtual void OnEnable() {}
    // Once per life, at the start of the first frame after it was enabled, before its first Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}  // every fixed step, Time::deltaTime() is the fixed step here
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Each time it stops being active and enabled, and before OnDestroy when it is destroyed.
    virtual void OnDisable() {}
    // Once, at the end of the frame it was destroyed in, if Awake ran.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(Collision& collision) { (void)collision; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnAnimationEvent(const std::string& eventName) { (void)eventName; }

    // For subclasses that gate their own enabled state (Behaviour).
    virtual bool enabledSelf() const { return true; }

private:
    friend class World;
    friend class GameObject;
    friend class Behaviour;
    friend class ComponentHooks;

    GameObject* owner = nullptr;
    std::size_t slot = 0;        // index in the world's component list
    std::uint64_t sequence = 0;  // creation order across the world
    bool awoken = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool startQueued = false;
    bool pendingBuild = false;  // added during Instantiate or a scene build; hooks wait for its end
    bool marked = false;        // Destroy() was called on this component
    bool destroying = false;    // its OnDisable/OnDestroy are running, memory goes next
    bool behaviour = false;     // a Behaviour: may own routines
};

// The engine's access to the protected hooks, for engine services (physics contacts, animation events).
class ComponentHooks {
public:
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, Collision& collision) { c.OnCollisionEnter(collision); }
    static void CollisionStay(Component& c, Collision& collision) { c.OnCollisionStay(collision); }
    static void CollisionExit(Component& c, Collision& collision) { c.OnCollisionExit(collision); }
    static void AnimationEvent(Component& c, const std::string& eventName) { c.OnAnimationEvent(eventName); }
};

#include "platform/engine/GameObject.h"
