/*
 * Holds what the kinds of gate lock share: saving and restoring, finding the paying player, flying
 * the paid units, and the unlock itself. A derived Update takes the payment and calls FlyUnit; the
 * landing callback then calls UnlockWhenPaid, which runs UnlockActions and tells the gate. A lock
 * restored as open goes from OnLoading straight to UnlockActions without animation. _isUnlocked is
 * the shared state that ends both paying and opening.
 */
#include "game/flow/gates/GateLockController.h"

#include <algorithm>
#include <variant>

#include "game/flow/gates/GateLock.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"

void GateLockController::Awake() {
    _gateAnimator = gameObject().GetComponent<Animator>();
    _savable = gameObject().GetComponent<SavableObject>();
    if (_savable) {
        _savable->Saving.Add(SavableObject::SavingHandler(this, &GateLockController::OnSaving));
        _savable->Loading.Add(SavableObject::LoadingHandler(this, &GateLockController::OnLoading));
    }
}

void GateLockController::OnSaving(ObjectSaveData& record) {
    record.SetGenericValue("isUnlocked", _isUnlocked);
    record.SetGenericValue(PaidKey(), PaidAmount());
}

void GateLockController::OnLoading(const ObjectSaveData& record) {
    const auto* unlocked = record.GetValueByKey("isUnlocked");
    // A record without "isUnlocked" leaves the lock as it was built, and its paid amount is not
    // read either.
    if (!unlocked) return;
    const bool* flag = std::get_if<bool>(unlocked);
    if (flag && *flag) {
        UnlockActions(false);
        return;
    }
    // A missing amount, or one not stored as an int, counts as 0, and a negative one is raised to
    // 0.
    int paid = 0;
    if (const auto* saved = record.GetValueByKey(PaidKey()))
        if (const int* amount = std::get_if<int>(saved)) paid = std::max(*amount, 0);
    // RestorePaid is called even for 0, so the kind's text and its may-pay flag always match the
    // loaded amount.
    if (RestorePaid(paid)) UnlockActions(false);
}

void GateLockController::OnDestroy() {
    if (!_savable) return;
    // The handlers are built from the same object and methods as in Awake, so they match the ones
    // added there.
    _savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &GateLockController::OnSaving));
    _savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &GateLockController::OnLoading));
}

GameObject* GateLockController::PlayerObject() const {
    const PlayerInteractionArea* area = playerInteractionArea.Get();
    PlayerCharacter* player =
        area && area->gameObject().activeInHierarchy() ? area->PlayerCharacter() : nullptr;
    return player ? &player->gameObject() : nullptr;
}

void GateLockController::SetShake(bool shaking) {
    if (Animator* animator = _gateAnimator.Get()) animator->SetBool("Shake", shaking);
}

void GateLockController::UnlockActions(bool withAnim) {
    SetShake(false);
    if (withAnim) {
        if (Animator* animator = _gateAnimator.Get()) animator->SetTrigger("Unlock");
        if (gateLock) gateLock->PlayUnlockEffect();
        EventManager::Get<GateUnlocked>().Execute();
        StartRoutine(WaitAndDisableLock());
    } else {
        DisableLockAndBarrier();
        // The level rebuilt the mesh as it was created, before its objects came back from the save: the
        // barrier gone now would still stand in it.
        EventManager::Get<RefreshNavmeshSurface>().Execute();
    }
    // Set at once in both cases, not after the delay: the derived Update methods and landing
    // callbacks test it, so nothing is paid or opened a second time while WaitAndDisableLock is
    // still waiting.
    _isUnlocked = true;
    if (playerInteractionArea) playerInteractionArea->gameObject().SetActive(false);
}

Routine GateLockController::WaitAndDisableLock() {
    co_await WaitForSeconds(lockRemovalDelay);
    DisableLockAndBarrier();
}

void GateLockController::DisableLockAndBarrier() {
    if (gateLock) gateLock->Unlock();
    if (nonWalkableArea) nonWalkableArea->SetActive(false);
}

void GateLockController::UnlockWhenPaid() {
    // The lock is already marked unlocked when the gate hears Unlocked. A restored lock does not
    // pass through here, so loading repeats neither that event nor the milestone.
    UnlockActions(true);
    InvokeUnlockedEvent(doorOpenDelay);
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::GateUnlocked);
}

void GateLockController::FlyUnit(Pools::Types poolType, Transform* point, float delay, bool randomTurn,
                                 std::function<void()> landed) {
    // Without a player, a pool manager or a spawned unit, landed runs before this method returns.
    // Callers must therefore have their paid amounts and counters up to date before they call.
    const GameObject* player = PlayerObject();
    PoolManager* pools = PoolManager::Instance.Get();
    const Pools::Types type = poolType;
    GameObject* unit =
        player && pools
            ? pools->Spawn(type, player->transform().position() + Vector3(0.0f, unitSpawnHeight, 0.0f),
                           Math::identity)
            : nullptr;
    if (!unit) {
        // Nothing to show: the payment still lands.
        if (landed) landed();
        return;
    }
    // A picture of the payment: the magnet must not hand it back.
    if (auto* item = unit->GetComponent<CollectableItem>()) item->SetActiveState(false, 0.0f);
    Transform& moving = unit->transform();
    moving.SetParent(transform(), true);
    const Vector3 top = player->transform().position() + Vector3(0.0f, Random::Range(riseMin, riseMax), 0.0f);
    // Read once at launch, so the flight does not follow a point that moves later. Without a point
    // the unit flies to the lock itself.
    const Vector3 end = point ? point->position() : transform().position();
    Sequence flight = Tweens::NewSequence();
    // Appended steps follow one another and joined ones run beside the last appended step. A unit
    // with a delay of 0.5 s rises until 1.0 s and lands at 1.5 s.
    if (delay > 0.0f) flight.AppendInterval(delay);
    flight.Append(Tweens::Move(moving, top, flightSeconds));
    if (randomTurn)
        flight.Join(Tweens::Rotate(moving, Math::EulerAngles(Utility::GetRandomRotation()), flightSeconds));
    flight.Append(Tweens::Move(moving, end, flightSeconds));
    flight.Join(Tweens::Rotate(moving, Vector3(0.0f), flightSeconds));
    // The unit may be gone by the time the flight ends, so it is held by a Ref that is tested
    // before use.
    const Ref<GameObject> flying(*unit);
    flight.OnComplete([flying, type, landed = std::move(landed)] {
        if (flying) {
            if (auto* item = flying->GetComponent<CollectableItem>()) {
                item->ResetAndDespawn();
            } else if (PoolManager::Instance) {
                PoolManager::Instance->Despawn(type, *flying);
            }
        }
        // Runs even if the unit has vanished, since the payment was already taken and the lock
        // still waits for this landing.
        if (landed) landed();
    });
}
