/*
 * Frees a buried body part once its UndergroundObject2 reports it revealed. Awake finds both
 * components, and the subscription lasts only while this behaviour is enabled.
 */
#include "game/gameplay/collectables/RagdollPart.h"

#include "game/gameplay/collectables/UndergroundObject2.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

void RagdollPart::Awake() {
    body = gameObject().GetComponent<Rigidbody>();
    undergroundObject = gameObject().GetComponent<UndergroundObject2>();
}

void RagdollPart::OnEnable() {
    if (undergroundObject) undergroundObject->Revealed.Add(Delegate<void()>(this, &RagdollPart::OnRevealed));
}

// Removes the same delegate OnEnable added, so switching the part off and on does not pile up
// subscriptions.
void RagdollPart::OnDisable() {
    if (undergroundObject)
        undergroundObject->Revealed.RemoveLast(Delegate<void()>(this, &RagdollPart::OnRevealed));
}

void RagdollPart::OnRevealed() {
    if (body) body->SetIsKinematic(false);
}
