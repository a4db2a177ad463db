/*
 * Switches the item's body and collider between resting and simulated, and saves which of the two
 * applies. ResetObject makes the item rest, and ActivatePhysics hands it to the simulation. The
 * item's Collecting event leads to the first; the underground object's Revealed event leads to the
 * second and adds an upward push. These events are heard only while the component is enabled,
 * whereas the save handlers last from Awake to OnDestroy.
 */
#include "game/gameplay/collectables/CollectablePhysicsController.h"

#include <variant>

#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr const char* physicsActiveKey = "physicsActive";
}  // namespace

void CollectablePhysicsController::Awake() {
    body = gameObject().GetComponent<Rigidbody>();
    collider = gameObject().GetComponent<Collider>();
    item = gameObject().GetComponent<CollectableItem>();
    undergroundObject = gameObject().GetComponent<UndergroundObject2>();
    savable = gameObject().GetComponent<SavableObject>();
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &CollectablePhysicsController::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &CollectablePhysicsController::OnLoading));
    }
    // Must follow the lookups above, since it works on the body and collider they found.
    ResetObject();
}

void CollectablePhysicsController::OnEnable() {
    if (item)
        item->Collecting.Add(
            Delegate<void(CollectableItem&)>(this, &CollectablePhysicsController::OnCollecting));
    if (undergroundObject)
        undergroundObject->Revealed.Add(Delegate<void()>(this, &CollectablePhysicsController::OnRevealed));
}

// OnEnable adds the handlers again each time, so without this removal a reused item would react
// more than once to one event.
void CollectablePhysicsController::OnDisable() {
    if (item)
        item->Collecting.RemoveLast(
            Delegate<void(CollectableItem&)>(this, &CollectablePhysicsController::OnCollecting));
    if (undergroundObject)
        undergroundObject->Revealed.RemoveLast(
            Delegate<void()>(this, &CollectablePhysicsController::OnRevealed));
}

void CollectablePhysicsController::OnDestroy() {
    if (savable) {
        savable->Saving.RemoveLast(
            SavableObject::SavingHandler(this, &CollectablePhysicsController::OnSaving));
        savable->Loading.RemoveLast(
            SavableObject::LoadingHandler(this, &CollectablePhysicsController::OnLoading));
    }
}

void CollectablePhysicsController::ActivatePhysics() {
    // Collider first, so the body does not turn dynamic while it has nothing to land with.
    if (collider) collider->SetEnabled(true);
    if (body) body->SetIsKinematic(false);
}

void CollectablePhysicsController::ResetObject() {
    if (body) {
        body->SetIsKinematic(true);
        // ActivatePhysics sets no velocity; clearing it here lets the next drop start from rest.
        ResetVelocity();
    }
    if (collider) collider->SetEnabled(false);
}

void CollectablePhysicsController::ResetVelocity() {
    if (!body) return;
    body->SetVelocity(Vector3(0.0f));
    body->SetAngularVelocity(Vector3(0.0f));
}

void CollectablePhysicsController::OnCollecting(CollectableItem&) {
    ResetObject();
}

void CollectablePhysicsController::OnRevealed() {
    ActivatePhysics();
    // A force does not move a kinematic body, so the activation has to come first. An impulse is
    // divided by mass: 12 on a mass of 2 adds a speed of 6.
    if (body) body->AddForce(Vector3(0.0f, revealImpulse, 0.0f), ForceMode::Impulse);
}

void CollectablePhysicsController::OnSaving(ObjectSaveData& record) {
    // A flying item is saved as dropped loose (see CollectableItem), so its body is saved as simulated.
    const bool active = (body && !body->isKinematic()) || (item && item->IsFlyingToCollector());
    record.SetGenericValue(physicsActiveKey, active);
}

void CollectablePhysicsController::OnLoading(const ObjectSaveData& record) {
    const auto* value = record.GetValueByKey(physicsActiveKey);
    const bool* active = value ? std::get_if<bool>(value) : nullptr;
    // A saved false, a missing key or another type leaves the body and collider as they are.
    if (active && *active) ActivatePhysics();
}
