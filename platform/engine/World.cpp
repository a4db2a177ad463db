/*
 * Runs the frame loop and holds the objects, components, routines and scenes it works on. Step
 * drives a frame in fixed order: starts, fixed steps, updates, routines, late updates, then
 * destruction, scene change and clean-up. Hooks may create, disable or destroy things at nearly
 * any point, so loops go by index up to a count taken beforehand, freed slots become null, and
 * Compact closes the gaps once the frame's loops are over. Destroy requests queue until
 * FlushDestroyed, and objects made between BeginBuild and EndBuild stay asleep until the whole
 * batch exists.
 */
#include "platform/engine/World.h"

// Index:
// [SECTION] Life of the world
// [SECTION] Objects and components
// [SECTION] Activation
// [SECTION] Destruction
// [SECTION] Routines
// [SECTION] Scenes
// [SECTION] Frame

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace {

// Frame clocks add up host steps in double; a wait of whole frames must not miss its frame by rounding.
constexpr double kTimeEpsilon = 1e-7;
// Steps of an asynchronous load before it reaches 0.9: it spans a few frames, like a real load.
constexpr float kAsyncProgressPerFrame = 0.3f;
// Progress goes 0.3, 0.6, 0.9 on successive frames and then rests here until allowSceneActivation
// permits the switch on a later frame.
constexpr float kAsyncHoldProgress = 0.9f;
// Teardown and scene unloads repeat while callbacks keep making objects, but not forever.
constexpr int kMaxUnloadRounds = 8;

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace

// [SECTION] Life of the world

World::World() {
    assert(current == nullptr && "only one Engine may exist at a time");
    current = this;
    Time::Reset();
    // Both built-in scenes carry index -1; ActivateScene uses the sign to tell the placeholder
    // from a registered scene.
    untitledOrActive = std::make_unique<Scene>(-1, "Untitled");
    persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    active = untitledOrActive.get();
}

World::~World() {
    // Runs while current is still set, because the hooks called during teardown may need
    // World::Get.
    Teardown();
    if (current == this) current = nullptr;
}

World& World::Get() {
    assert(current && "no Engine: create one (tests: TestEngine) before making objects");
    return *current;
}

template <class Hook>
void World::Call(Component& component, const char* hookName, Hook&& hook) {
    // An exception ends just the hook that threw it: it is logged with the object's name and the
    // caller's loop goes on to the next component.
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hookName + " of " + Quoted(component.name()) + ": " +
                   e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + hookName + " of " + Quoted(component.name()));
    }
}

void World::Teardown() {
    // Teardown may be asked for again by a hook it runs, or by the destructor after an earlier
    // call; the second request does nothing.
    if (tearingDown) return;
    tearingDown = true;
    pendingLoad.reset();
    delayedDestroys.clear();

    // The active scene goes first, so the persistent managers outlive everything that may call them.
    for (int round = 0; round < kMaxUnloadRounds; ++round) {
        // Refs rather than the live lists, because DestroyNow edits those lists, and a hook may
        // move a later root under one that is dying. Such a root is then gone when its turn comes
        // and Get returns null.
        std::vector<Ref<GameObject>> roots;
        for (Scene* scene : {active, persistent.get()}) {
            for (GameObject* root : scene->roots) roots.emplace_back(root);
        }
        for (auto& root : roots) {
            if (GameObject* object = root.Get()) DestroyNow(*object);
        }
        // Handles what the hooks of this round asked to destroy, before the check whether another
        // round is needed.
        FlushDestroyed();
        if (active->roots.empty() && persistent->roots.empty()) break;
    }
    if (!active->roots.empty() || !persistent->roots.empty()) {
        Log::Warning("Engine teardown: objects kept being created while destroying; freed without callbacks");
        for (auto& object : objects) {
            if (!object) continue;
            // Routines end while their owners still exist, because Retire writes to the owner's
            // routineCount.
            for (auto& component : object->components) {
                if (component->behaviour) StopAllRoutines(static_cast<Behaviour&>(*component));
            }
        }
        objects.clear();
        active->roots.clear();
        persistent->roots.clear();
    }
    for (auto& task : tasks) Kill(*task);
    tasks.clear();
    components.clear();
    startQueue.clear();
    destroyQueue.clear();
    objects.clear();

    // Listeners and frame hooks go after the objects, so an OnDestroy that unsubscribes still
    // works on filled lists.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    for (auto& list : hooks) list.Clear();
    hookIndex.clear();
    sceneRegistry.clear();
    templates.clear();

    MainThreadDispatcher::Clear();
    Time::Reset();
    Application::Reset();
}

// [SECTION] Objects and components

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.sequence = ++objectSequence;
    object.slot = objects.size();
    objects.push_back(std::move(owned));

    // constructing names the new object while the Transform's constructor runs. The previous value
    // is put back, so a creation nested inside another leaves the outer one intact.
    GameObject* previous = GameObject::constructing;
    GameObject::constructing = &object;
    auto transform = std::make_unique<Transform>();
    GameObject::constructing = previous;
    transform->owner = &object;
    transform->sequence = ++componentSequence;
    transform->awoken = true;  // a Transform has no hooks; it never enters the component list
    transform->started = true;
    object.transformComponent = transform.get();
    object.components.push_back(std::move(transform));

    if (buildDepth > 0) {
        // During a build the object is merely noted; EndBuild wakes it later through RunEnable.
        object.pendingBuild = true;
        buildObjects.push_back(&object);
    }
    if (parent) {
        parent->children.push_back(object.transformComponent);
        object.transformComponent->parentTransform = parent;
        // A child of an inactive parent starts inactive in the hierarchy, so components attached
        // to it wait for activation.
        object.isActiveInHierarchy = parent->gameObject().isActiveInHierarchy;
    } else {
        // New roots join the active scene, even when a hook of a persistent object creates them.
        active->roots.push_back(&object);
        object.rootScene = active;
        object.isActiveInHierarchy = true;
    }
    return object;
}

Component& World::Attach(GameObject& object, std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component.owner = &object;
    component.sequence = ++componentSequence;
    // slot is the component's index in the flat list, which lets destruction clear the entry
    // without a search. Transforms are not in that list.
    component.slot = components.size();
    components.push_back(&component);
    object.components.push_back(std::move(owned));

    if (buildDepth > 0) {
        component.pendingBuild = true;
        // Components of an object that is itself pending are reached through that object; just
        // those added to an already living object need a list of their own.
        if (!object.pendingBuild) buildComponents.push_back(&component);
        return component;
    }
    // Outside a build Awake and OnEnable run before Attach returns. On an inactive object both
    // wait until RunEnable reaches it.
    if (object.isActiveInHierarchy && !object.pendingBuild && !object.destroying) EnableComponent(component);
    return component;
}

void World::SetActive(GameObject& object, bool value) {
    if (object.isActiveSelf == value || object.destroying) return;
    const bool was = object.isActiveInHierarchy;
    object.isActiveSelf = value;
    const Transform* parent = object.transformComponent->parentTransform;
    const bool parentActive = parent ? parent->gameObject().isActiveInHierarchy : true;
    // The flags of the whole subtree change before the first hook runs, so hooks read the final
    // state and not a half-updated one.
    RefreshHierarchy(object, parentActive);
    // Switching an object under an inactive parent changes isActiveSelf but not its state in the
    // hierarchy, so no hooks run.
    if (was == object.isActiveInHierarchy) return;
    if (object.isActiveInHierarchy) {
        RunEnable(object);
    } else {
        RunDisable(object);
    }
}

void World::SetEnabled(Behaviour& behaviour, bool value) {
    if (behaviour.isEnabled == value) return;
    behaviour.isEnabled = value;
    // During a build the flag alone is recorded; EndBuild reads it through enabledSelf when it
    // wakes the component.
    if (behaviour.destroying || behaviour.pendingBuild) return;
    GameObject& object = *behaviour.owner;
    if (!object.isActiveInHierarchy || object.pendingBuild || object.destroying) return;
    if (value) {
        EnableComponent(behaviour);
    } else {
        // Disabling a behaviour leaves its routines running; they stop when the object is
        // deactivated or destroyed.
        DisableComponent(behaviour);
    }
}

void World::SetParent(Transform& child, Transform* parent, bool keepWorld) {
    GameObject& object = child.gameObject();
    if (parent == child.parentTransform) return;
    // IsChildOf also holds for the transform itself, so this refuses self-parenting as well. A
    // cycle would keep the walks up the parent chain from ending.
    if (parent && parent->IsChildOf(child)) {
        Log::Error("SetParent refused: " + Quoted(parent->name()) + " is " + Quoted(object.name) +
                   " or one of its children");
        return;
    }
    // World values and the scene depend on the old parent chain, so they are read before Unlink
    // cuts it.
    const Vector3 worldPosition = child.position();
    const Quaternion worldRotation = child.rotation();
    const Vector3 worldScale = child.lossyScale();
    const bool was = object.isActiveInHierarchy;

    Scene& scene = SceneOf(object);
    Unlink(object);
    if (parent) {
        parent->children.push_back(&child);
        child.parentTransform = parent;
    } else {
        // An object taken off its parent becomes a root of the scene it was already in, which may
        // be the persistent one.
        scene.roots.push_back(&object);
        object.rootScene = &scene;
    }

    if (keepWorld) {
        if (parent) {
            child.localPos = parent->InverseTransformPoint(worldPosition);
            child.localRot = Math::Normalize(Math::Inverse(parent->rotation()) * worldRotation);
            const Vector3 parentScale = parent->lossyScale();
            for (int axis = 0; axis < 3; ++axis) {
                // The world scale is divided by the new parent's: 6 under a parent of 2 is stored
                // as 3. A zero parent axis stores 0 instead of dividing by zero.
                child.localScl[axis] =
                    parentScale[axis] != 0.0f ? worldScale[axis] / parentScale[axis] : 0.0f;
            }
        } else {
            child.localPos = worldPosition;
            child.localRot = worldRotation;
            child.localScl = worldScale;
        }
    }

    // As in SetActive, flags come first and hooks after. Hooks run just when the move changed the
    // state; moving between two active parents runs none.
    RefreshHierarchy(object, parent ? parent->gameObject().isActiveInHierarchy : true);
    if (was == object.isActiveInHierarchy || object.destroying) return;
    if (object.isActiveInHierarchy) {
        RunEnable(object);
    } else {
        RunDisable(object);
    }
}

// Takes the object out of its parent's children or its scene's roots, keeping the order of the
// rest. Afterwards it is in neither list, so the caller must link it again or free it.
void World::Unlink(GameObject& object) {
    Transform& transform = *object.transformComponent;
    if (Transform* parent = transform.parentTransform) {
        std::erase(parent->children, &transform);
        transform.parentTransform = nullptr;
    } else if (object.rootScene) {
        std::erase(object.rootScene->roots, &object);
        object.rootScene = nullptr;
    }
}

Scene& World::SceneOf(const GameObject& object) const {
    const GameObject* root = &object;
    while (const Transform* parent = root->transformComponent->parentTransform) root = &parent->gameObject();
    // rootScene is set on roots alone, hence the climb. A root that is linked nowhere counts as
    // part of the active scene.
    return root->rootScene ? *root->rootScene : *active;
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.transformComponent->parentTransform) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + Quoted(object.name) +
                     " has a parent; call it on the root");
        return;
    }
    if (object.rootScene == persistent.get()) return;
    Unlink(object);
    // Scene changes unload the roots of the old active scene, so moving the root to this list is
    // enough to keep it and its children.
    persistent->roots.push_back(&object);
    object.rootScene = persistent.get();
}

void World::DeliverFocus(bool hasFocus) {
    // Components added by a handler are not told. Unlike the update loops this does not ask for
    // started, so a component that is enabled but still waits for Start hears of the focus too.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || !component->enableCalled) continue;
        Call(*component, "OnApplicationFocus", [&] { component->OnApplicationFocus(hasFocus); });
    }
}

void World::EndBuild() {
    assert(buildDepth > 0);
    // Builds can nest; the outermost end does the waking.
    if (--buildDepth > 0) return;
    // Taken into locals because the hooks below may start a build of their own, which fills the
    // member lists again.
    std::vector<GameObject*> builtObjects = std::move(buildObjects);
    std::vector<Component*> builtComponents = std::move(buildComponents);
    buildObjects.clear();
    buildComponents.clear();

    // Objects whose parent was built too are reached through that parent.
    std::vector<GameObject*> buildRoots;
    // Must run before the flags are cleared below, since pendingBuild is what shows that a parent
    // belongs to the batch.
    for (GameObject* object : builtObjects) {
        const Transform* parent = object->transformComponent->parentTransform;
        if (!parent || !parent->gameObject().pendingBuild) buildRoots.push_back(object);
    }
    // The whole batch loses its flag before the first hook, so an Awake may activate, enable or
    // extend other objects of the batch with immediate effect.
    for (GameObject* object : builtObjects) {
        object->pendingBuild = false;
        for (auto& component : object->components) component->pendingBuild = false;
    }
    for (Component* component : builtComponents) component->pendingBuild = false;

    for (GameObject* object : buildRoots) RunEnable(*object);
    for (Component* component : builtComponents) {
        GameObject& object = *component->owner;
        // Checked again here, because hooks that ran just before may have deactivated the object
        // or begun its destruction.
        if (object.isActiveInHierarchy && !object.destroying && !component->destroying) {
            EnableComponent(*component);
        }
    }
}

// [SECTION] Activation

void World::EnableComponent(Component& component) {
    // Brings a component as far as its state allows: Awake once in its life, then OnEnable if it
    // is enabled. Repeated calls are harmless, since awoken and enableCalled block a second run. A
    // disabled behaviour on an active object still gets its Awake.
    GameObject& object = *component.owner;
    if (&component == object.transformComponent || component.destroying) return;
    if (!component.awoken) {
        // Set before the call, so an Awake that toggles its own object cannot enter Awake again.
        component.awoken = true;
        Call(component, "Awake", [&] { component.Awake(); });
    }
    // Awake may have deactivated or destroyed the object, in which case OnEnable must not follow.
    if (!object.isActiveInHierarchy || component.destroying || object.destroying) return;
    if (component.enabledSelf() && !component.enableCalled) {
        component.enableCalled = true;
        // Turning a component off and on before RunStarts would queue it twice without
        // startQueued.
        if (!component.started && !component.startQueued) {
            component.startQueued = true;
            startQueue.push_back(&component);
        }
        Call(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void World::DisableComponent(Component& component) {
    // Pairs OnDisable with an earlier OnEnable: a component that was not enabled gets none.
    // Clearing the flag before the hook keeps a nested call from running it twice.
    if (!component.enableCalled) return;
    component.enableCalled = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

// Changes flags and runs no hooks. Under an inactive object a child with isActiveSelf true becomes
// inactive in the hierarchy but keeps its own flag, so it returns with its parent.
void World::RefreshHierarchy(GameObject& object, bool parentActive) {
    object.isActiveInHierarchy = object.isActiveSelf && parentActive;
    for (Transform* child : object.transformComponent->children) {
        RefreshHierarchy(child->gameObject(), object.isActiveInHierarchy);
    }
}

// Parent first, components in order. Every step re-checks the state, because any hook may deactivate,
// move or disable what comes after it.
void World::RunEnable(GameObject& object) {
    if (!object.isActiveInHierarchy || object.pendingBuild || object.destroying) return;
    // By index with a live size, because a hook may attach components and make the vector
    // reallocate. Attach has already enabled those, so visiting them again does nothing.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.pendingBuild) continue;
        EnableComponent(component);
        // A hook that deactivated the object has already triggered RunDisable, so carrying on
        // would enable components of an inactive object.
        if (!object.isActiveInHierarchy) return;
    }
    Transform& transform = *object.transformComponent;
    const std::vector<Transform*> children = transform.children;
    for (Transform* child : children) {
        if (child->parentTransform != &transform) continue;  // moved away by a hook; handled by that move
        RunEnable(child->gameObject());
        if (!object.isActiveInHierarchy) return;
    }
}

void World::RunDisable(GameObject& object) {
    if (object.isActiveInHierarchy) return;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // Deactivation stops the routines of disabled behaviours too, so this comes before
        // DisableComponent and does not depend on it.
        if (component.behaviour) StopAllRoutines(static_cast<Behaviour&>(component));
        DisableComponent(component);
        if (object.isActiveInHierarchy) return;
    }
    Transform& transform = *object.transformComponent;
    const std::vector<Transform*> children = transform.children;
    for (Transform* child : children) {
        // A child that is off by itself was inactive before its parent changed, so its hooks have
        // run already.
        if (child->parentTransform != &transform || !child->gameObject().isActiveSelf) continue;
        RunDisable(child->gameObject());
        if (object.isActiveInHierarchy) return;
    }
}

// [SECTION] Destruction

void World::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroying) return;
    if (delaySeconds > 0.0f) {
        // The delay counts scaled time, so it stands still at time scale 0: a delay of 2 asked for
        // at 10 is due at 12. Several requests may coexist; the earliest wins and the rest drop
        // out once the object is gone.
        delayedDestroys.push_back({Ref<GameObject>(object), {}, Time::scaledTime + delaySeconds});
        return;
    }
    if (object.marked) return;
    // marked keeps repeated requests from queueing twice. The object goes on working, updates
    // included, until FlushDestroyed reaches it.
    object.marked = true;
    destroyQueue.push_back({Ref<GameObject>(object), {}});
}

void World::Destroy(Component& component, float delaySeconds) {
    // Each object's links to parent and children live in its Transform, and code here reads them
    // without a check for null.
    if (&component == component.owner->transformComponent) {
        Log::Error("Destroy refused: the Transform of " + Quoted(component.name()) +
                   " goes only with its object; destroy the GameObject instead");
        return;
    }
    if (component.destroying) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys.push_back({{}, Ref<Component>(component), Time::scaledTime + delaySeconds});
        return;
    }
    if (component.marked) return;
    component.marked = true;
    destroyQueue.push_back({{}, Ref<Component>(component)});
}

void World::CollectChildrenFirst(GameObject& object, std::vector<GameObject*>& order) {
    // For A with children B and C, and D under B, the order is D, B, C, A.
    for (Transform* child : object.transformComponent->children)
        CollectChildrenFirst(child->gameObject(), order);
    order.push_back(&object);
}

// Routines stop, then OnDisable runs on the whole tree, then OnDestroy, each children first; the memory
// goes last, so every hook may still read any object of the tree.
void World::DestroyNow(GameObject& object) {
    if (object.destroying) return;
    std::vector<GameObject*> order;
    CollectChildrenFirst(object, order);
    // The whole tree is flagged before any hook runs, so a hook that calls SetActive, SetEnabled
    // or Destroy on a part of it, or starts a routine there, gets nowhere.
    for (GameObject* each : order) {
        each->destroying = true;
        for (auto& component : each->components) {
            component->destroying = true;
            if (component->behaviour) StopAllRoutines(static_cast<Behaviour&>(*component));
        }
    }
    for (GameObject* each : order) {
        for (std::size_t i = 0; i < each->components.size(); ++i) DisableComponent(*each->components[i]);
    }
    for (GameObject* each : order) {
        for (std::size_t i = 0; i < each->components.size(); ++i) {
            Component& component = *each->components[i];
            // OnDestroy answers Awake: an object that was never activated goes without either.
            if (!component.awoken || &component == each->transformComponent) continue;
            Call(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    }
    // Cutting the top is enough; the objects below stay linked to it and are freed together with
    // it.
    Unlink(object);
    // Hooks may have added children to the dying tree; they go with it.
    order.clear();
    CollectChildrenFirst(object, order);
    FreeObjects(order);
}

void World::FreeObjects(const std::vector<GameObject*>& order) {
    for (GameObject* each : order) {
        for (auto& component : each->components) {
            if (component->behaviour) StopAllRoutines(static_cast<Behaviour&>(*component));
            // Set to null instead of erased, so loops over components that are under way keep
            // their indices and skip the entry.
            if (&*component != each->transformComponent) components[component->slot] = nullptr;
            // The start queue holds raw pointers and must not keep one to freed memory.
            if (component->startQueued) std::erase(startQueue, component.get());
        }
    }
    // A second pass, after the lists have dropped their pointers to the whole tree. The empty
    // slots stay until Compact.
    for (GameObject* each : order) objects[each->slot].reset();
}

void World::DestroyNow(Component& component) {
    if (component.destroying) return;
    component.destroying = true;
    if (component.behaviour) StopAllRoutines(static_cast<Behaviour&>(component));
    DisableComponent(component);
    if (component.awoken) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    // Stops again after the hooks, before the memory the routines refer to is released.
    if (component.behaviour) StopAllRoutines(static_cast<Behaviour&>(component));
    components[component.slot] = nullptr;
    if (component.startQueued) std::erase(startQueue, &component);
    auto& list = component.owner->components;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &component; });
    if (it == list.end()) return;
    // The component leaves the list first and dies at the end of the function, so its destructor
    // sees a list without it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
}

void World::FlushDestroyed() {
    for (auto& delayed : delayedDestroys) {
        if (delayed.due > Time::scaledTime + kTimeEpsilon) continue;
        // Delay 0 moves the request to destroyQueue and adds nothing to delayedDestroys, so this
        // loop may go on over it.
        if (GameObject* object = delayed.object.Get()) Destroy(*object, 0.0f);
        if (Component* component = delayed.component.Get()) Destroy(*component, 0.0f);
        // A negative due marks the entry as handled for the erase below, which also drops entries
        // whose target has died in the meantime.
        delayed.due = -1.0;
    }
    std::erase_if(delayedDestroys, [](const DelayedDestroy& delayed) {
        return delayed.due < 0.0 || (!delayed.object && !delayed.component);
    });

    // Repeats until hooks queue nothing more. The batch is moved out because OnDestroy may add to
    // the queue. If a parent and its child are both in it, the child's Ref is empty once the
    // parent has gone.
    while (!destroyQueue.empty()) {
        std::vector<PendingDestroy> batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& entry : batch) {
            if (GameObject* object = entry.object.Get()) DestroyNow(*object);
            if (Component* component = entry.component.Get()) DestroyNow(*component);
        }
    }
}

// Closes the gaps and keeps the order, on which the order of updates depends. It must not run
// inside a loop over these lists, since indices shift: with A, null, C the last one moves from
// slot 2 to 1.
void World::Compact() {
    std::size_t kept = 0;
    for (auto& object : objects) {
        if (!object) continue;
        object->slot = kept;
        // Until the first gap this moves an entry onto itself, which unique_ptr survives by
        // releasing before it resets.
        objects[kept++] = std::move(object);
    }
    objects.resize(kept);

    kept = 0;
    for (Component* component : components) {
        if (!component) continue;
        component->slot = kept;
        components[kept++] = component;
    }
    components.resize(kept);

    // Finished routines stay listed until here, so passes by index over tasks are not disturbed.
    std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& task) { return task->retired; });
}

// [SECTION] Routines

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    GameObject& object = *owner.owner;
    if (!object.isActiveInHierarchy || object.pendingBuild) {
        Log::Error("StartRoutine refused: " + Quoted(object.name) +
                   " is inactive (or still being built); start it from OnEnable or Start instead");
        return {};
    }
    if (owner.destroying) {
        Log::Error("StartRoutine refused: " + Quoted(object.name) + " is being destroyed");
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->root = std::move(routine);
    // The promise keeps a raw pointer to the task, which stays valid because the task lives on the
    // heap and does not move when the vector grows.
    task->root.handle.promise().task = task.get();
    task->current = task->root.handle;
    // Counted and listed before the first resume, because the routine may finish or be stopped
    // inside it, and Retire takes the count down again.
    ++owner.routineCount;
    tasks.push_back(task);
    // The routine runs up to its first wait before StartRoutine returns, so the handle may already
    // belong to a finished one.
    Resume(*task);
    return RoutineHandle(task);
}

void World::StopRoutine(Behaviour& owner, const RoutineHandle& handle) {
    std::shared_ptr<RoutineTask> task = handle.task.lock();
    if (!task) return;
    if (task->owner != &owner) {
        Log::Error("StopRoutine ignored: the routine was started by another component than " +
                   Quoted(owner.name()));
        return;
    }
    Kill(*task);
}

void World::StopAllRoutines(Behaviour& owner) {
    // The count spares behaviours without routines the scan through the whole list.
    if (owner.routineCount == 0) return;
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count && owner.routineCount > 0; ++i) {
        std::shared_ptr<RoutineTask> task = tasks[i];
        if (task->owner == &owner) Kill(*task);
    }
}

void World::Suspend(Routine::Handle routine, RoutineTask::Wait wait, double amount,
                    std::function<bool()> until) {
    RoutineTask* task = routine.promise().task;
    assert(task && "a wait was awaited outside a started routine");
    // The innermost waiting coroutine becomes the point where Resume continues, even when it was
    // awaited by another.
    task->current = routine;
    task->wait = wait;
    task->until = std::move(until);
    switch (wait) {
        case RoutineTask::Wait::Seconds:
            // The stamp makes a wait last at least until the next frame, so waiting 0 seconds in a
            // loop cannot spin within one pass.
            task->stamp = static_cast<std::uint64_t>(Time::frames);
            task->due = Time::scaledTime + amount;
            break;
        case RoutineTask::Wait::Realtime:
            task->stamp = static_cast<std::uint64_t>(Time::frames);
            task->due = Time::unscaledTotal + amount;
            break;
        case RoutineTask::Wait::Frames:
            task->stamp = static_cast<std::uint64_t>(Time::frames);
            // In frame 10, amounts 0 and 1 both give frame 11, and 3 gives frame 13.
            task->due = static_cast<double>(Time::frames) + std::max(1.0, amount);
            break;
        case RoutineTask::Wait::Until:
            task->stamp = static_cast<std::uint64_t>(Time::frames);
            break;
        case RoutineTask::Wait::FixedStep:
            // Counts steps instead of frames, since one frame may run several or none: a wait
            // begun in step 7 is due in step 8.
            task->stamp = fixedSteps;
            break;
        case RoutineTask::Wait::EndOfFrame:
            task->stamp = endOfFramePasses;
            break;
        case RoutineTask::Wait::None:
            break;
    }
}

void World::Resume(RoutineTask& task) {
    if (task.retired || task.running || !task.current) return;
    // Cleared before resuming, because the coroutine sets its next wait through Suspend while
    // resume is still on the stack.
    task.wait = RoutineTask::Wait::None;
    task.until = {};
    task.running = true;
    task.current.resume();
    // Retiring waits until the coroutine has given control back; destroying its frame while it
    // runs would be undefined behaviour.
    task.running = false;
    if (task.finished || task.stopped || task.failed) Retire(task);
}

void World::Kill(RoutineTask& task) {
    if (task.retired) return;
    // A routine may stop itself or its owner's routines. It is then just marked, runs on to its
    // next wait, and Resume retires it.
    task.stopped = true;
    if (!task.running) Retire(task);
}

void World::Retire(RoutineTask& task) {
    if (task.retired) return;
    // Set first, so a destructor in the coroutine that stops routines returns at once instead of
    // retiring this one twice.
    task.retired = true;
    // Whatever ends before finishing counts as stopped, failures included.
    task.stopped = task.stopped || !task.finished;
    if (task.owner) --task.owner->routineCount;
    task.current = {};
    task.until = {};
    Routine frames = std::move(task.root);  // destroys the coroutine frames, innermost last
}

void World::RunRoutines(RoutineTask::Wait phase) {
    // The Seconds phase also serves realtime, frame and condition waits; the other two phases
    // serve their own kind. Routines started during the pass lie beyond count, and have already
    // run to their first wait.
    const std::size_t count = tasks.size();
    const auto frame = static_cast<std::uint64_t>(Time::frames);
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the task alive while its coroutine runs, even if the list grows or is
        // cleared.
        std::shared_ptr<RoutineTask> task = tasks[i];
        if (task->retired || task->running) continue;
        bool due = false;
        switch (task->wait) {
            case RoutineTask::Wait::Seconds:
                // The epsilon lets a wait due at 1.0 pass when the summed clock stands at
                // 0.99999999, instead of costing one more frame.
                due = phase == RoutineTask::Wait::Seconds && task->stamp < frame &&
                      Time::scaledTime + kTimeEpsilon >= task->due;
                break;
            case RoutineTask::Wait::Realtime:
                due = phase == RoutineTask::Wait::Seconds && task->stamp < frame &&
                      Time::unscaledTotal + kTimeEpsilon >= task->due;
                break;
            case RoutineTask::Wait::Frames:
                due = phase == RoutineTask::Wait::Seconds && static_cast<double>(frame) >= task->due;
                break;
            case RoutineTask::Wait::Until:
                if (phase == RoutineTask::Wait::Seconds && task->stamp < frame) {
                    try {
                        due = task->until();
                    } catch (const std::exception& e) {
                        Log::Error("Exception in WaitUntil of " + Quoted(task->owner->name()) + ": " +
                                   e.what());
                        // A condition that throws ends its routine; otherwise it would throw and
                        // log again each frame.
                        Kill(*task);
                    }
                }
                break;
            case RoutineTask::Wait::FixedStep:
                due = phase == RoutineTask::Wait::FixedStep && task->stamp < fixedSteps;
                break;
            case RoutineTask::Wait::EndOfFrame:
                due = phase == RoutineTask::Wait::EndOfFrame && task->stamp < endOfFramePasses;
                break;
            case RoutineTask::Wait::None:
                break;
        }
        if (due) Resume(*task);
    }
}

// [SECTION] Scenes

void World::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> operation) {
    if (pendingLoad) {
        Log::Warning("Load of scene " + std::to_string(buildIndex) + " replaces the pending load of scene " +
                     std::to_string(pendingLoad->buildIndex));
    }
    // Just records the request. The switch happens at the end of a frame, so the caller's scene
    // lives on until then.
    pendingLoad = std::make_unique<PendingLoad>(PendingLoad{buildIndex, std::move(operation)});
}

void World::AdvanceSceneLoad() {
    if (!pendingLoad) return;
    if (AsyncOperation* operation = pendingLoad->operation.get()) {
        if (operation->currentProgress < kAsyncHoldProgress) {
            operation->currentProgress =
                std::min(kAsyncHoldProgress, operation->currentProgress + kAsyncProgressPerFrame);
            return;
        }
        // Without permission the load rests at 0.9 and stays pending. A load without an operation
        // skips both steps and activates at the first frame end.
        if (!operation->allowSceneActivation) return;
    }
    // Taken out before activation, so a load requested by a builder or handler becomes the next
    // pending one and is not wiped afterwards.
    std::unique_ptr<PendingLoad> load = std::move(pendingLoad);
    ActivateScene(load->buildIndex);
    if (load->operation) {
        load->operation->currentProgress = 1.0f;
        // Set after the build and sceneLoaded, so code that polls done finds the new scene in
        // place.
        load->operation->done = true;
    }
}

void World::UnloadScene(Scene& scene) {
    // Roots made by OnDestroy are taken in the next round; the limit ends a chain of objects that
    // keep recreating each other.
    for (int round = 0; round < kMaxUnloadRounds && !scene.roots.empty(); ++round) {
        std::vector<Ref<GameObject>> roots(scene.roots.begin(), scene.roots.end());
        for (auto& root : roots) {
            if (GameObject* object = root.Get()) DestroyNow(*object);
        }
    }
    scene.loaded = false;
}

void World::ActivateScene(int buildIndex) {
    auto entry = sceneRegistry.find(buildIndex);
    // Checked before anything is unloaded, so an unknown index leaves the current scene untouched.
    if (entry == sceneRegistry.end()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not registered; the load is dropped");
        return;
    }
    // active still points at this scene, which the local keeps alive, so objects made by OnDestroy
    // land in it and UnloadScene can take them too.
    std::unique_ptr<Scene> old = std::move(untitledOrActive);
    UnloadScene(*old);

    // Objects made by unload handlers belong in the new scene.
    untitledOrActive = std::make_unique<Scene>(buildIndex, entry->second.name);
    active = untitledOrActive.get();
    // The untitled placeholder was never a loaded scene of the game: nobody hears of its end.
    if (old->buildIndex() >= 0) sceneUnloaded.Invoke(*old);
    // Whatever the handlers left in the old scene is moved over rather than lost.
    for (GameObject* root : old->roots) {
        root->rootScene = active;
        active->roots.push_back(root);
    }
    old.reset();

    // Set before the build, so the first Awake already measures from the new scene's start.
    Time::levelLoadTime = Time::scaledTime;
    const std::function<void()> builder = entry->second.builder;  // a copy: a builder may register scenes
    // No Awake runs until the builder is done, so hooks can find any object of the scene
    // regardless of creation order.
    BeginBuild();
    try {
        if (builder) builder();
    } catch (const std::exception& e) {
        Log::Error("Scene " + Quoted(active->name()) + " failed while building: " + e.what());
    }
    // Also reached when the builder threw a standard exception: the depth is balanced again and
    // the objects made so far wake up.
    EndBuild();
    // Awake and OnEnable have run by now; Start follows in the next frame.
    sceneLoaded.Invoke(*active);
}

// [SECTION] Frame

Engine::HookHandle World::AddHook(FrameHook where, std::function<void()> hook) {
    const auto listHandle = hooks[static_cast<int>(where)].Add(std::move(hook));
    const Engine::HookHandle handle = ++lastHook;
    // Callers get one number for hooks in any list; this index leads back to the list and its own
    // handle.
    hookIndex.push_back({handle, where, listHandle});
    return handle;
}

void World::RemoveHook(Engine::HookHandle handle) {
    for (auto it = hookIndex.begin(); it != hookIndex.end(); ++it) {
        if (it->handle != handle) continue;
        hooks[static_cast<int>(it->where)].Remove(it->listHandle);
        hookIndex.erase(it);
        return;
    }
}

void World::RunHooks(FrameHook where) {
    hooks[static_cast<int>(where)].Invoke();
}

void World::RunStarts() {
    // A Start that creates or enables components fills the queue again, and those start in the
    // same frame.
    while (!startQueue.empty()) {
        std::vector<Component*> batch = std::move(startQueue);
        startQueue.clear();
        // Start follows creation order, not the order in which components were enabled.
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Component* a, const Component* b) { return a->sequence < b->sequence; });
        // Cleared for the whole batch before the first Start, so a component that an earlier Start
        // turns off can queue again when it is next enabled.
        for (Component* component : batch) component->startQueued = false;
        for (Component* component : batch) {
            // Disabled again before its Start: it waits until the next OnEnable queues it once more.
            if (!component->enableCalled || component->started) continue;
            component->started = true;
            Call(*component, "Start", [&] { component->Start(); });
        }
    }
}

void World::RunComponents(void (Component::*hook)(), const char* hookName) {
    const std::size_t count = components.size();  // made during the loop: not this time
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // started keeps updates behind Start: a component made during Update starts in the next
        // frame and gets its first Update after that.
        if (!component || !component->started || !component->enableCalled) continue;
        Call(*component, hookName, [&] { (component->*hook)(); });
    }
}

void World::Step(double deltaSeconds) {
    assert(!inFrame && "Engine::Step called from inside a frame");
    // Written as a negation so that NaN fails it too; NaN, infinite and negative steps count as 0
    // and the frame still runs.
    if (!(deltaSeconds >= 0.0) || !std::isfinite(deltaSeconds)) deltaSeconds = 0.0;
    inFrame = true;

    ++Time::frames;
    Time::unscaledFrameDelta = deltaSeconds;
    Time::unscaledTotal += deltaSeconds;
    // The cap bounds the fixed steps a slow frame must catch up on: a full second at scale 1
    // counts as 0.333, which is 16 steps of 0.02 with 0.013 carried over. unscaledTotal gets the
    // whole second.
    Time::frameDelta = std::min(deltaSeconds * Time::scale, static_cast<double>(Time::maximumDeltaTime));
    Time::scaledTime += Time::frameDelta;
    fixedAccumulator += Time::frameDelta;

    // Dispatched work and FrameStart hooks come before RunStarts, so components they enable still
    // start in this frame.
    MainThreadDispatcher::RunPending();
    RunHooks(FrameHook::FrameStart);

    // 1. Start
    RunStarts();

    // 2. Fixed steps
    while (fixedAccumulator + kTimeEpsilon >= Time::fixedStep) {
        fixedAccumulator -= Time::fixedStep;
        ++fixedSteps;
        // Covers the routines and hooks of the step as well as FixedUpdate.
        Time::inFixedStep = true;
        RunComponents(&Component::FixedUpdate, "FixedUpdate");
        RunRoutines(RoutineTask::Wait::FixedStep);
        RunHooks(FrameHook::FixedStep);
        Time::inFixedStep = false;
    }
    // The epsilon can let a step run a hair early and leave a tiny negative rest, which is dropped
    // here.
    if (fixedAccumulator < 0.0) fixedAccumulator = 0.0;

    // 3. Input
    RunHooks(FrameHook::Input);

    // 4. Update
    RunComponents(&Component::Update, "Update");

    // 5. Routines
    RunRoutines(RoutineTask::Wait::Seconds);

    // 6. Tweens and delayed calls
    RunHooks(FrameHook::Tweens);

    // 7. LateUpdate
    RunComponents(&Component::LateUpdate, "LateUpdate");

    // 8. End of frame
    ++endOfFramePasses;
    // The counter has just risen, say from 4 to 5, so waits stamped 4 are due. One that waits
    // again in this pass is stamped 5 and sleeps until the next frame.
    RunRoutines(RoutineTask::Wait::EndOfFrame);
    // Objects destroyed during the frame are gone before the EndOfFrame hooks look at the world.
    FlushDestroyed();
    RunHooks(FrameHook::EndOfFrame);
    AdvanceSceneLoad();
    FlushDestroyed();  // what the new scene's Awake asked to destroy goes at once, not a frame later
    Compact();

    inFrame = false;
}
