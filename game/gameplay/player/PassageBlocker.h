#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class Collision;
class Rigidbody;

// A solid obstacle the kinematic player cannot walk into: while the player touches it and faces it, the
// player's body goes back to where the contact began.
class PassageBlocker : public Behaviour {
protected:
    void OnCollisionEnter(Collision& collision) override;
    void OnCollisionStay(Collision& collision) override;
    void OnCollisionExit(Collision& collision) override;

private:
    Ref<Rigidbody> playerRB;  // while in contact
    Vector3 pos{0.0f};        // the body's position at first contact
};
