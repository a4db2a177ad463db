#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Rigidbody;

// A ragdoll's root: holds every rigid body among its children, all kinematic from creation.
class RagdollTest final : public Behaviour {
public:
    void ActivateAllRagdollParts();    // every listed body dynamic
    void DeactivateAllRagdollParts();  // every listed body kinematic

    const std::vector<Ref<Rigidbody>>& Bodies() const { return bodies; }

protected:
    void Awake() override;

private:
    std::vector<Ref<Rigidbody>> bodies;
};
