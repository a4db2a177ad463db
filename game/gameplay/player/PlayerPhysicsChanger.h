#pragma once
#include "platform/engine/Behaviour.h"

class Collider;

// A trigger zone that makes the player's body kinematic, or dynamic and at rest, when the player enters.
class PlayerPhysicsChanger : public Behaviour {
public:
    bool changeToKinematic = false;  // scene setting

protected:
    void OnTriggerEnter(Collider& other) override;
};
