#pragma once
// The engine's own state and the rules of the frame. Not for game code: game code goes through
// GameObject, Component, Behaviour, Transform, SceneManager, Instantiate and Destroy.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

// One started routine: the outermost coroutine, the innermost one to resume and what it waits for.
struct RoutineTask {
    enum class Wait { None, Seconds, Realtime, Frames, Until, FixedStep, EndOfFrame };

    Behaviour* owner = nullptr;
    Routine root;
    std::coroutine_handle<> current;
    Wait wait = Wait::None;
    double due = 0.0;         // seconds (scaled or unscaled) or the frame number it may resume in
    std::uint64_t stamp = 0;  // the counter of its phase when it suspended: never resumed in that pass
    std::function<bool()> until;
    bool running = false;  // inside resume(); stopping it then takes effect at its next wait
    bool finished = false;
    bool stopped = false;
    bool failed = false;   // threw: logged, and the whole routine ends
    bool retired = false;  // frames destroyed, waiting to leave the list
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();  // asserts an Engine exists
    static World* Find() { return current; }

    // [SECTION] Objects and components
    GameObject& CreateObject(std::string name, Transform* parent);
    Component& Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool value);
    void SetEnabled(Behaviour& behaviour, bool value);
    void SetParent(Transform& child, Transform* parent, bool keepWorld);
    void Destroy(GameObject& object, float delaySeconds);
    void Destroy(Component& component, float delaySeconds);
    void DontDestroyOnLoad(GameObject& object);
    Scene& SceneOf(const GameObject& object) const;
    void DeliverFocus(bool hasFocus);

    // Instantiate and scene builds: objects and components made in between wait for EndBuild.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    // [SECTION] Routines
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(Behaviour& owner, const RoutineHandle& handle);
    void StopAllRoutines(Behaviour& owner);
    void Suspend(Routine::Handle routine, RoutineTask::Wait wait, double amount,
                 std::function<bool()> until = {});

    // [SECTION] Scenes and templates
    struct SceneEntry {
        std::string name;
        std::function<void()> builder;
    };
    std::map<int, SceneEntry> sceneRegistry;
    std::map<std::string, Template, std::less<>> templates;
    CallbackList<Scene&> sceneLoaded;
    CallbackList<Scene&> sceneUnloaded;
    Scene& activeScene() const { return *active; }
    void RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> operation);

    // [SECTION] Frame
    void Step(double deltaSeconds);
    Engine::HookHandle AddHook(FrameHook where, std::function<void()> hook);
    void RemoveHook(Engine::HookHandle handle);
    void Teardown();

private:
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due = 0.0;
    };
    struct PendingLoad {
        int buildIndex = 0;
        std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
    };

    template <class Hook>
    void Call(Component& component, const char* hookName, Hook&& hook);

    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RefreshHierarchy(GameObject& object, bool parentActive);
    void RunEnable(GameObject& object);
    void RunDisable(GameObject& object);
    void CollectChildrenFirst(GameObject& object, std::vector<GameObject*>& order);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void FreeObjects(const std::vector<GameObject*>& order);
    void Unlink(GameObject& object);
    void FlushDestroyed();
    void Compact();

    void RunStarts();
    void RunComponents(void (Component::*hook)(), const char* hookName);
    void RunRoutines(RoutineTask::Wait phase);
    void Resume(RoutineTask& task);
    void Retire(RoutineTask& task);
    void Kill(RoutineTask& task);
    void RunHooks(FrameHook where);

    void AdvanceSceneLoad();
    void ActivateScene(int buildIndex);
    void UnloadScene(Scene& scene);

    static inline World* current = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects;  // creation order; null slots until Compact
    std::vector<Component*> components;                // creation order, Transforms left out
    std::vector<Component*> startQueue;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::shared_ptr<RoutineTask>> tasks;  // start order

    std::unique_ptr<Scene> untitledOrActive;  // owns the active scene
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::unique_ptr<PendingLoad> pendingLoad;

    std::vector<GameObject*> buildObjects;
    std::vector<Component*> buildComponents;  // added during a build to objects made before it
    int buildDepth = 0;

    CallbackList<> hooks[5];
    struct HookEntry {
        Engine::HookHandle handle;
        FrameHook where;
        CallbackList<>::Handle listHandle;
    };
    std::vector<HookEntry> hookIndex;
    Engine::HookHandle lastHook = 0;

    std::uint64_t objectSequence = 0;
    std::uint64_t componentSequence = 0;
    std::uint64_t fixedSteps = 0;
    std::uint64_t endOfFramePasses = 0;
    double fixedAccumulator = 0.0;
    bool inFrame = false;
    bool tearingDown = false;
};
