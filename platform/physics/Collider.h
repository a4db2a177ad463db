#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/math/Bounds.h"

class Rigidbody;
struct ColliderProxy;

enum class ColliderType { Box = 0, Sphere = 1, Capsule = 2, Mesh = 3 };

// The base of the shapes that take part in physics. A collider counts while it is enabled and its object
// is active in the hierarchy; it moves with its transform, and with the nearest Rigidbody above it (its
// own object included) it is part of that body. Its layer is its object's layer.
// Turning it off, deactivating its object or switching isTrigger forgets its contacts without any exit
// callback; turned on again where it overlaps, it reports enter again.
class Collider : public Behaviour {
public:
    ~Collider() override;

    virtual ColliderType type() const = 0;

    bool isTrigger() const { return trigger; }
    // A trigger reports overlaps (OnTrigger*) and pushes nothing.
    void SetIsTrigger(bool value);

    // The body this collider is part of while it counts, else nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as it stands now.
    Bounds bounds() const;

    // Creation order across the process; physics results that tie are ordered by it.
    std::uint64_t creationOrder() const { return order; }

protected:
    Collider();
    // Subclasses call it when a shape setting changed.
    void ShapeChanged();

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class ContactEvents;

    ColliderProxy* proxy = nullptr;  // set while registered with the physics world
    std::uint64_t registration = 0;  // which registration: a collider turned off and on is a new one
    std::uint64_t order = 0;
    bool trigger = false;
};
