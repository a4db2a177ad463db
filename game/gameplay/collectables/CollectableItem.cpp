/*
 * Carries an item from waiting, through being collectable, to its collector and back to the pool.
 * A reveal starts a timed wait that sets isActive; Collect ends that state, flies the item and
 * runs the collection behaviours on arrival; ResetAndDespawn cancels whatever is pending. flightId
 * ties each arrival callback to its own flight, so stale ones are ignored. Saving and loading go
 * through handlers attached to the SavableObject beside it.
 */
#include "game/gameplay/collectables/CollectableItem.h"

#include <variant>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/util/IResetable.h"
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "game/gameplay/collectables/ObjectMovementBehaviour.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr const char* activeKey = "active";
constexpr const char* waitingKey = "isWaitingForActivation";

// Gives null both for a missing key and for a value that is not a bool, so the caller can tell
// "not recorded" from false.
const bool* ReadFlag(const ObjectSaveData& record, const char* key) {
    const auto* value = record.GetValueByKey(key);
    return value ? std::get_if<bool>(value) : nullptr;
}

}  // namespace

void CollectableItem::Awake() {
    for (CollectionBehaviour* behaviour : gameObject().GetComponents<CollectionBehaviour>())
        _collectionBehaviours.emplace_back(behaviour);
    for (IResetable* resetable : gameObject().GetComponents<IResetable>())
        _resetableComponents.emplace_back(resetable);
    _undergroundObject = gameObject().GetComponent<UndergroundObject2>();
    savable = gameObject().GetComponent<SavableObject>();
    // The save component is optional. These handlers stay attached from Awake until OnDestroy, so
    // a disabled item still answers saving and loading.
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &CollectableItem::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &CollectableItem::OnLoading));
    }
}

// Attached only while enabled and taken off once in OnDisable; without that pairing, a pooled item
// would gather one more handler with each reuse.
void CollectableItem::OnEnable() {
    if (_undergroundObject)
        _undergroundObject->Revealed.Add(Delegate<void()>(this, &CollectableItem::OnRevealed));
}

void CollectableItem::OnDisable() {
    if (_undergroundObject)
        _undergroundObject->Revealed.RemoveLast(Delegate<void()>(this, &CollectableItem::OnRevealed));
}

void CollectableItem::OnDestroy() {
    StopActivationWait();
    if (savable) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &CollectableItem::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &CollectableItem::OnLoading));
    }
}

void CollectableItem::OnRevealed() {
    SetActiveState(true, revealActivationDelay);
}

// Stops the tween and clears its handle and the flag together, since SetActiveState and OnLoading
// consult the handle while saving reads the flag. isActive is left alone.
void CollectableItem::StopActivationWait() {
    activationWait.Kill();
    activationWait = Tween();
    _isWaitingForActivation = false;
}

void CollectableItem::SetActiveState(bool value, float duration) {
    // A running wait can't be cut short from here: after a reveal starts its 0.5 s wait, a call
    // with true and 0 leaves the item inactive until that wait ends.
    if (!value || activationWait.IsActive()) {
        isActive = false;
        return;
    }
    if (duration > 0.0f) {
        StopActivationWait();
        _isWaitingForActivation = true;
        const Ref<CollectableItem> self(this);
        // The item may be destroyed before the delay is over, hence the Ref and its check.
        activationWait = Tweens::DelayedCall(duration, [self] {
            if (!self) return;
            self->isActive = true;
            self->_isWaitingForActivation = false;
            self->activationWait = Tween();
        });
        return;
    }
    isActive = true;
}

void CollectableItem::Collect(GameObject& collector) {
    // Invoked before anything changes, so handlers still see the item under its old parent and
    // with its old isActive.
    Collecting.Invoke(*this);
    // A wait left running would make the item collectable again after it has been taken.
    StopActivationWait();
    isActive = false;
    transform().SetParent(collector.transform(), true);
    // Numbers this flight. If flight 3 is under way and the item is reset, flightId becomes 4, and
    // the callback holding 3 returns without running the behaviours.
    const int flight = ++flightId;
    if (!moveToCollectorBehaviour) {
        // Clears the mark an earlier, unfinished flight may have left.
        flyingToCollector = false;
        ExecuteCollectionBehaviours(collector);
        return;
    }
    // Set before the movement starts, so a movement that calls back at once still leaves it false.
    flyingToCollector = true;
    const Ref<CollectableItem> self(this);
    const Ref<GameObject> collectorRef(collector);
    moveToCollectorBehaviour->MoveToPosition(moveToCollectorBehaviourOffset, transform().eulerAngles(),
                                             [self, collectorRef, flight] {
                                                 if (!self || self->flightId != flight) return;
                                                 self->flyingToCollector = false;
                                                 // If the collector is gone by arrival, the flight
                                                 // counts as over but no collection behaviour runs.
                                                 if (collectorRef)
                                                     self->ExecuteCollectionBehaviours(*collectorRef);
                                             });
}

void CollectableItem::ExecuteCollectionBehaviours(GameObject& collector) {
    // Copied: a behaviour may hand the item back to its pool, which must not cut the walk short.
    const std::vector<Ref<CollectionBehaviour>> behaviours = _collectionBehaviours;
    for (const Ref<CollectionBehaviour>& behaviour : behaviours)
        if (behaviour) behaviour->Execute(collector);
}

void CollectableItem::ResetAndDespawn() {
    StopActivationWait();
    ++flightId;  // a flight still under way never arrives
    flyingToCollector = false;
    // Tweens end before the components are reset, so none can go on moving the item after its
    // reset.
    Tweens::KillAll(transform());
    for (const Ref<IResetable>& resetable : _resetableComponents)
        if (resetable) resetable->ResetObject();
    // By now the item is fully reset, so a pooled one goes back without a pending wait, flight or
    // tween.
    if (!isPoolObject) {
        Destroy(gameObject());
        return;
    }
    if (!PoolManager::Instance) {
        Log::Warning("CollectableItem: no PoolManager to take back '" + gameObject().name + "'; destroyed.");
        Destroy(gameObject());
        return;
    }
    PoolManager::Instance->Despawn(collectableItemData.poolType, gameObject());
}

void CollectableItem::OnSaving(ObjectSaveData& record) {
    // An item caught mid-flight has left the ground but not reached its collector: it is saved as loose
    // and collectable, so the reload does not leave it hanging inactive in the air.
    const bool savedActive = isActive || flyingToCollector;
    // An item in flight has isActive false and flyingToCollector true, and is recorded as active.
    record.SetGenericValue(activeKey, savedActive);
    // The waiting flag is recorded only for an inactive item; OnLoading reads it only in that case
    // too.
    if (!savedActive) record.SetGenericValue(waitingKey, _isWaitingForActivation);
}

void CollectableItem::OnLoading(const ObjectSaveData& record) {
    // A wait already running at load time wins over the record: the item stays inactive and the
    // wait activates it at its end.
    const bool waitRunning = activationWait.IsActive();
    // A record without the key leaves isActive as it was.
    if (const bool* active = ReadFlag(record, activeKey)) isActive = *active && !waitRunning;
    if (!isActive) {
        const bool* waiting = ReadFlag(record, waitingKey);
        // The time left of a wait is not recorded, so an item saved while waiting becomes
        // collectable at once on loading.
        if (waiting && *waiting && !waitRunning) isActive = true;
    }
}
