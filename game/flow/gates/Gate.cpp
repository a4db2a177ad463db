/*
 * Opens a pair of doors when the lock beside them reports being unlocked, and keeps that state in
 * the object's save record. Playing and loading take different ways: an unlock runs a swing that
 * ends in a navigation refresh, a load sets the hinges directly. Both set the same flag, which
 * makes a later unlock do nothing.
 */
#include "game/flow/gates/Gate.h"

#include <variant>

#include "game/flow/gates/GateLockController.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
// Part of the saved data: with another key, the state in existing saves would no longer be found.
constexpr const char* doorOpenKey = "isDoorOpen";
using UnlockedHandler = Delegate<void(float)>;
}  // namespace

void Gate::Awake() {
    _lock = gameObject().GetComponent<GateLockController>();
    _savable = gameObject().GetComponent<SavableObject>();
    if (_savable) {
        // The record's handlers stay from Awake to OnDestroy, unlike the lock's, so a disabled
        // gate still saves and loads its state.
        _savable->Saving.Add(SavableObject::SavingHandler(this, &Gate::OnSaving));
        _savable->Loading.Add(SavableObject::LoadingHandler(this, &Gate::OnLoading));
    }
}

void Gate::OnDestroy() {
    if (!_savable) return;
    _savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &Gate::OnSaving));
    _savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &Gate::OnLoading));
}

void Gate::OnEnable() {
    if (!_lock) return;
    _subscribedLock = _lock;
    _subscribedLock->Unlocked.Add(UnlockedHandler(this, &Gate::OnGateUnlocked));
}

void Gate::OnDisable() {
    if (_subscribedLock) _subscribedLock->Unlocked.RemoveLast(UnlockedHandler(this, &Gate::OnGateUnlocked));
    _subscribedLock = nullptr;
}

// A delay of 0 opens the doors within the same call; only a positive one goes through the routine.
void Gate::OnGateUnlocked(float delay) {
    if (delay > 0.0f) {
        StartRoutine(WaitAndOpenDoor(delay));
    } else {
        OpenDoor();
    }
}

Routine Gate::WaitAndOpenDoor(float delay) {
    co_await WaitForSeconds(delay);
    OpenDoor();
}

void Gate::OpenDoor() {
    if (_isDoorOpen) return;
    _doorSequence.Kill();
    // Set before the doors move, so a second unlock during the swing does not restart it and a
    // save made then records an open gate.
    _isDoorOpen = true;
    _doorSequence = Tweens::NewSequence();
    if (leftDoorHinge)
        _doorSequence.Join(Tweens::LocalRotate(*leftDoorHinge, Vector3(0.0f, -openAngle, 0.0f), doorSeconds)
                               .SetEase(Ease::OutBack));
    if (rightDoorHinge)
        _doorSequence.Join(Tweens::LocalRotate(*rightDoorHinge, Vector3(0.0f, openAngle, 0.0f), doorSeconds)
                               .SetEase(Ease::OutBack));
    // Appended after the joined turns, so the refresh is asked for when the doors have come to
    // rest, not while they still block the way.
    _doorSequence.AppendCallback([] { EventManager::Get<RefreshNavmeshSurface>().Execute(); });
}

void Gate::SetDoorsOpenAtOnce() {
    _doorSequence.Kill();
    _isDoorOpen = true;
    if (leftDoorHinge) leftDoorHinge->SetLocalRotation(Math::Euler(0.0f, -openAngle, 0.0f));
    if (rightDoorHinge) rightDoorHinge->SetLocalRotation(Math::Euler(0.0f, openAngle, 0.0f));
}

void Gate::OnSaving(ObjectSaveData& record) {
    record.SetGenericValue(doorOpenKey, _isDoorOpen);
}

void Gate::OnLoading(const ObjectSaveData& record) {
    if (const auto* value = record.GetValueByKey(doorOpenKey)) {
        // A value of another type under this key is ignored, as is a stored false: loading never
        // closes doors.
        const bool* open = std::get_if<bool>(value);
        if (open && *open) SetDoorsOpenAtOnce();
    }
    // Saved in the second between the unlock and the doors moving: the lock restores itself as open
    // (possibly after this handler), and its doors follow without a sequence or an event.
    const Ref<Gate> self(this);
    // The call runs later, when the gate may be gone, so it holds a Ref and tests it before
    // anything else. The flag is tested again because the doors may have been opened by then.
    Tweens::DelayedCall(0.0f, [self] {
        if (self && !self->_isDoorOpen && self->_lock && self->_lock->IsUnlocked())
            self->SetDoorsOpenAtOnce();
    });
}
