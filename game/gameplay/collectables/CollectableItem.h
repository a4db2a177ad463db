#pragma once
#include <functional>
#include <vector>

#include "game/framework/events/MulticastDelegate.h"
#include "game/gameplay/collectables/CollectableItemData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class CollectionBehaviour;
class GameObject;
class IResetable;
class ObjectMovementBehaviour;
struct ObjectSaveData;
class SavableObject;
class UndergroundObject2;

// Everything that can be picked up, carried, stored, sold or spent. An item becomes collectable through
// SetActiveState, is collected once (inactive from that moment), flies to its collector when it has a
// movement behaviour, runs its collection behaviours on arrival, and is used up through ResetAndDespawn.
class CollectableItem : public Behaviour {
public:
    static constexpr float revealActivationDelay = 0.5f;

    ::CollectableItemData collectableItemData;  // per template
    bool isActive = false;                      // may be collected now
    bool isStackable = true;                    // a collector takes it only while its stack has room
    bool isPoolObject = true;                   // on reset: back to its pool, else destroyed
    Ref<ObjectMovementBehaviour> moveToCollectorBehaviour;  // may be none: behaviours run at once
    Vector3 moveToCollectorBehaviourOffset{0.0f};           // the collector-local point it flies to

    // Invoked first when the item is collected; the physics controller, the dirt marker and the money
    // thrower attach here.
    MulticastDelegate<void(CollectableItem&)> Collecting;

    bool IsActive() const { return isActive; }
    bool IsStackable() const { return isStackable; }
    ::CollectableItemData& CollectableItemData() { return collectableItemData; }
    const ::CollectableItemData& CollectableItemData() const { return collectableItemData; }
    bool IsWaitingForActivation() const { return _isWaitingForActivation; }
    // Collected with a movement behaviour and not arrived yet.
    bool IsFlyingToCollector() const { return flyingToCollector; }

    // The collector takes the item: it becomes inactive, is parented to the collector and flies there (or
    // runs its collection behaviours at once without a movement behaviour).
    virtual void Collect(GameObject& collector);
    // false, or true while a wait runs: inactive now (a running wait still activates at its end).
    // true with duration > 0: a new wait replaces any earlier one. true with duration <= 0: active now.
    void SetActiveState(bool value, float duration);
    // Stops the wait and any tween on the item, resets every IResetable component, then goes back to the
    // pool of collectableItemData.poolType (or is destroyed when it is no pool object). isActive is left
    // for whoever spawns it next.
    void ResetAndDespawn();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRevealed();
    void StopActivationWait();
    void ExecuteCollectionBehaviours(GameObject& collector);
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    std::vector<Ref<CollectionBehaviour>> _collectionBehaviours;
    std::vector<Ref<IResetable>> _resetableComponents;
    Ref<UndergroundObject2> _undergroundObject;
    Ref<SavableObject> savable;
    Tween activationWait;
    bool _isWaitingForActivation = false;
    bool flyingToCollector = false;
    int flightId = 0;  // a flight's arrival counts only while no newer collect or reset came after it
};
