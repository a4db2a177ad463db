#pragma once
#include <mutex>
#include <string>

#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The base of the SDK's base singleton: Instance() makes, on first access, a scene object named after T
// (T::className) with " (singleton)" appended, holding one T, kept across scene loads. Once per run: it
// is made again only after the one before was destroyed (a new Engine). The creation is guarded by a
// lock, though it happens on the main thread. T implements AwakeImpl, which runs when the component
// is created; T must not override Awake or OnDestroy.
template <class T>
class QuarnSdkLazySingleton : public QuarnSdkLogger {
public:
    static T& Instance() {
        std::lock_guard<std::recursive_mutex> lock(creation);
        if (T* existing = instance.Get()) return *existing;
        GameObject& object = GameObject::Create(std::string(T::className) + " (singleton)");
        T& created = object.AddComponent<T>();
        instance = &created;
        DontDestroyOnLoad(object);
        return created;
    }

    // Whether the singleton exists, without making it.
    static bool Exists() { return static_cast<bool>(instance); }

protected:
    virtual void AwakeImpl() = 0;

    void Awake() final { AwakeImpl(); }
    void OnDestroy() final {
        if (instance.Get() == static_cast<T*>(this)) instance.Reset();
        OnDestroyImpl();
    }
    virtual void OnDestroyImpl() {}

private:
    static inline Ref<T> instance;
    static inline std::recursive_mutex creation;
};
