#pragma once
#include <string>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

// How GetCopyOf copies one component class: a specialization with a static Copy(T& to, const T& from)
// that sets every value the class itself declares (not those of its base classes, so a copied collider
// keeps its own isTrigger and enabled).
template <class T>
struct ComponentCopy;

template <>
struct ComponentCopy<BoxCollider> {
    static void Copy(BoxCollider& to, const BoxCollider& from) {
        to.SetCenter(from.center());
        to.SetSize(from.size());
    }
};

// Copies the settings of one component into another of the same class.
class ComponentExtentions {
public:
    ComponentExtentions() = delete;

    // Copies other's values into component and returns it, when both are of one class. Null, with
    // nothing copied, when their classes differ. T is normally that class itself; T may be a base class
    // (to compare two components of unknown class), but then only the check is made: nothing is copied
    // and null comes back (logged).
    template <class T>
    static T* GetCopyOf(T& component, const T& other) {
        if (typeid(component) != typeid(other)) return nullptr;
        if constexpr (requires { ComponentCopy<T>::Copy(component, other); }) {
            if (typeid(component) == typeid(T)) {
                ComponentCopy<T>::Copy(component, other);
                return &component;
            }
        }
        Log::Warning("GetCopyOf: no copy is known for the class of '" + component.name() +
                     "' as it was asked for; nothing was copied");
        return nullptr;
    }

    // Adds a new T to object (its Awake and OnEnable run first, with T's defaults) and copies toAdd's
    // values into it. The pointer is valid for this call. T must have a ComponentCopy.
    template <class T>
    static T* AddComponent(GameObject& object, const T& toAdd) {
        static_assert(
            requires(T & to, const T& from) { ComponentCopy<T>::Copy(to, from); },
            "AddComponent copies through ComponentCopy<T>; specialize it for this class");
        return GetCopyOf(object.AddComponent<T>(), toAdd);
    }
};
