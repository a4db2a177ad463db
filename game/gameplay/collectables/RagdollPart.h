#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Rigidbody;
class UndergroundObject2;

// One body part of a buried ragdoll: it starts to fall when its buried-object test reports it revealed.
class RagdollPart final : public Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRevealed();

    Ref<Rigidbody> body;
    Ref<UndergroundObject2> undergroundObject;
};
