/*
 * Stores the body's position when contact begins and puts the body back there during contact. The
 * stay handler relies on playerRB from the enter handler, so a contact refused there has no effect
 * later.
 */
#include "game/gameplay/player/PassageBlocker.h"

#include "game/gameplay/player/PlayerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool IsPlayer(const Collision& collision) {
    return collision.collider && collision.gameObject().GetComponentInParent<PlayerCharacter>();
}
}  // namespace

void PassageBlocker::OnCollisionEnter(Collision& collision) {
    if (!IsPlayer(collision) || !collision.rigidbody || !collision.rigidbody->isKinematic()) return;
    playerRB = collision.rigidbody;
    pos = collision.rigidbody->position();
}

void PassageBlocker::OnCollisionStay(Collision& collision) {
    if (!playerRB || !IsPlayer(collision)) return;
    if (glm::length(playerRB->velocity()) <= 0.0f) return;
    const Transform& character = playerRB->transform();
    const Vector3 fromBlocker = character.position() - transform().position();
    // A negative product means the character faces the blocker; one that has turned away gets a
    // positive product and can walk off.
    if (glm::dot(character.forward(), fromBlocker) < 0.0f) playerRB->SetPosition(pos);
}

void PassageBlocker::OnCollisionExit(Collision& collision) {
    if (IsPlayer(collision)) playerRB = nullptr;
}
