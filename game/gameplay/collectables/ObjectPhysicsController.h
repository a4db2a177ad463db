#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Rigidbody;

// Offers its object's rigid body, found when created.
class ObjectPhysicsController final : public Behaviour {
public:
    Rigidbody* ObjectRigidbody() const { return body.Get(); }

protected:
    void Awake() override;

private:
    Ref<Rigidbody> body;
};
