#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The hub's generic base: one T per run, made on the first read of Instance() as a new scene object
// named after the type ("Quarn (singleton)") that is kept across scene loads. T names itself with a
// static typeName. Main thread only; needs a running Engine.
template <class T>
class QuarnSingleton : public Behaviour {
public:
    static T& Instance() {
        if (T* existing = instance.Get()) return *existing;
        GameObject& object = GameObject::Create(std::string(T::typeName) + " (singleton)");
        T& created = object.AddComponent<T>();
        instance = &created;
        DontDestroyOnLoad(object);
        return created;
    }

protected:
    // Runs when the component is created.
    virtual void AwakeImpl() {}
    void Awake() override {
        instance = static_cast<T*>(this);
        AwakeImpl();
    }

private:
    static inline Ref<T> instance;
};
