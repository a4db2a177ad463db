/*
 * Tests in each physics step whether a buried object has come almost free of the ground, and
 * raises Revealed when it has. A small sphere probe finds a ground collider, then a penetration
 * query measures how deep the object's own collider sits in it. The revealed flag ends the testing
 * and travels through the save hooks, so a load can raise the same event without a new test.
 */
#include "game/gameplay/collectables/UndergroundObject.h"

#include <variant>

#include "game/framework/save/SavableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr const char* revealedKey = "isrevealed";
}  // namespace

void UndergroundObject::Awake() {
    ownCollider = gameObject().GetComponent<Collider>();
    savable = gameObject().GetComponent<SavableObject>();
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &UndergroundObject::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &UndergroundObject::OnLoading));
    }
}

void UndergroundObject::OnDestroy() {
    if (savable) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &UndergroundObject::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &UndergroundObject::OnLoading));
    }
}

void UndergroundObject::Reveal() {
    // Set before the event, so listeners already read IsRevealed as true.
    _isRevealed = true;
    Revealed.Invoke();
}

void UndergroundObject::FixedUpdate() {
    if (_isRevealed || !ownCollider || !ownCollider->isActiveAndEnabled()) return;
    const int count = Physics::OverlapSphereNonAlloc(transform().position(), probeRadius, buffer, groundMask);
    // Just the first collider found is measured, however many the probe touched.
    if (count < 1 || !buffer[0]) return;
    const Collider& other = *buffer[0];
    Vector3 direction(0.0f);
    float distance = 0.0f;
    const bool overlapping = Physics::ComputePenetration(
        *ownCollider, ownCollider->transform().position(), ownCollider->transform().rotation(), other,
        other.transform().position(), other.transform().rotation(), direction, distance);
    // Both sides are squared. With the limit 0.02, a depth of 0.1 gives 0.01 and reveals, while
    // 0.2 gives 0.04 and stays buried. No overlap reveals nothing.
    if (overlapping && distance * distance <= distDiffForSeperation) Reveal();
}

void UndergroundObject::OnSaving(ObjectSaveData& record) {
    record.SetGenericValue(revealedKey, _isRevealed);
}

void UndergroundObject::OnLoading(const ObjectSaveData& record) {
    const auto* value = record.GetValueByKey(revealedKey);
    const bool* revealed = value ? std::get_if<bool>(value) : nullptr;
    // A record without the key, or with a value that is not a bool, leaves the current state
    // alone.
    if (!revealed) return;
    _isRevealed = *revealed;
    if (_isRevealed) Revealed.Invoke();
}
