#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class World;

// Points in the frame where engine services plug in (physics, input, tweens, navigation).
enum class FrameHook {
    FrameStart = 0,  // after main-thread work posted by other threads ran, before Start
    FixedStep = 1,   // each fixed step, after FixedUpdate and the routines waiting for it: physics
    Input = 2,       // after the fixed steps, before Update: the host's input for the frame
    Tweens = 3,      // after the routines, before LateUpdate: tweens and delayed calls
    EndOfFrame = 4,  // after deferred destruction, before a due scene activation
};

// The headless host: owns the world of objects and runs frames. One Engine at a time; the app and each
// test make their own, and a new one after the last is gone starts clean. Destroying it destroys every
// object (the persistent ones last), running OnDisable and OnDestroy, then the services.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Exists() { return current != nullptr; }
    static Engine& Current();  // asserts an Engine exists

    // Runs one frame of deltaSeconds (the host's step; negative is taken as 0). See docs/engine.md.
    void Step(double deltaSeconds);

    using HookHandle = std::uint64_t;
    // Hooks of one point run in the order they were added. Safe to add or remove from inside a hook.
    HookHandle AddHook(FrameHook where, std::function<void()> hook);
    void RemoveHook(HookHandle handle);

    // This engine's single T, made on first use (default constructed) and destroyed after every object
    // at teardown, in the reverse order of creation. For engine services such as the physics world.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

private:
    struct ServiceEntry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    static inline Engine* current = nullptr;
    std::unique_ptr<World> world;
    std::vector<ServiceEntry> services;
};

template <class T>
T& Engine::Service() {
    if (T* found = FindService<T>()) return *found;
    auto instance = std::make_shared<T>();
    T& result = *instance;
    services.push_back({std::type_index(typeid(T)), std::move(instance)});
    return result;
}

template <class T>
T* Engine::FindService() const {
    for (const auto& entry : services) {
        if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.instance.get());
    }
    return nullptr;
}
