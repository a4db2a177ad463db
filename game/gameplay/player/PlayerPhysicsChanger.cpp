/*
 * Switches the player's body between kinematic and dynamic on entering the trigger, searching the
 * collider's parents so that a collider on a child object counts too.
 */
#include "game/gameplay/player/PlayerPhysicsChanger.h"

#include "game/gameplay/player/PlayerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void PlayerPhysicsChanger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().GetComponentInParent<PlayerCharacter>()) return;
    Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    body->SetIsKinematic(changeToKinematic);
    // Clears leftover motion so that the released body does not shoot off.
    if (!changeToKinematic) {
        body->SetVelocity(Math::zero);
        body->SetAngularVelocity(Math::zero);
    }
}
