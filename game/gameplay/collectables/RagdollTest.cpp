/*
 * Collects the rigid bodies below the root, inactive ones included, and switches them together
 * between kinematic and dynamic.
 */
#include "game/gameplay/collectables/RagdollTest.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

void RagdollTest::Awake() {
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) bodies.emplace_back(body);
    // Runs after the list is filled; on an empty list it would freeze nothing.
    DeactivateAllRagdollParts();
}

void RagdollTest::ActivateAllRagdollParts() {
    for (const Ref<Rigidbody>& body : bodies)
        if (body) body->SetIsKinematic(false);
}

void RagdollTest::DeactivateAllRagdollParts() {
    for (const Ref<Rigidbody>& body : bodies)
        if (body) body->SetIsKinematic(true);
}
