#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

// A weak handle to a game object or component (or to an interface a component implements). It tests
// false once the target's memory is gone, which is at the end of the frame its Destroy was called in:
// until then a handler may still read the target. Keep a Ref for anything held past the current call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(LifeOf(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target(other.target), life(other.life) {}

    // The target, or nullptr once it is destroyed (or for a null Ref).
    T* Get() const { return life && life->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Only on a Ref that tests true; checking first is the caller's job.
    T* operator->() const {
        T* p = Get();
        assert(p && "Ref used after its target was destroyed; test it first");
        return p;
    }
    T& operator*() const { return *operator->(); }

    void Reset() {
        target = nullptr;
        life.reset();
    }

    // A Ref to a destroyed target equals nullptr, like any other null Ref.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    static std::shared_ptr<ObjectLife> LifeOf(T* p) {
        if (!p) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(p)->life();
        } else {
            static_assert(std::is_polymorphic_v<T>, "Ref<T> needs T to be an engine object or an interface");
            const Object* object = dynamic_cast<const Object*>(p);
            assert(object && "Ref to an interface whose object is not an engine object");
            return object ? object->life() : std::shared_ptr<ObjectLife>{};
        }
    }

    T* target = nullptr;
    std::shared_ptr<ObjectLife> life;
};
