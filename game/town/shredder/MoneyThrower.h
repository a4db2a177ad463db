#pragma once
#include <deque>
#include <vector>

#include "game/town/buildings/BuildingSaveData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

class CollectableItem;
class Transform;

// Throws money out of a building: ThrowMoney queues money items at spawnPoint, and one leaves the queue
// every throwingFrequency seconds with an impulse along spawnPoint's forward and a spin, to lie under
// moneyHolder until the player collects it (not before moneyActivationDurationAfterThrow seconds).
// Lives on the shredder's object.
class MoneyThrower : public Behaviour {
public:
    Ref<Transform> spawnPoint;                       // where items appear; its forward is the throw
    Vector2 throwForceMinMax{2.0f, 4.0f};            // least and most impulse
    Vector2 torqueAmountMinMax{0.5f, 1.5f};          // least and most spin impulse, about (1, 1, 1)
    float moneyActivationDurationAfterThrow = 2.0f;  // seconds a thrown item cannot be collected
    float throwingFrequency = 0.1f;                  // seconds per thrown item
    Ref<Transform> moneyHolder;                      // parent of the thrown items

    // Thrown items the player has not collected yet.
    int SpawnedMoneyAmount() const;
    int QueuedMoneyAmount() const;

    // Queues value items of 1, or with the calculator one item per denomination of value (largest
    // first), each showing its banknote.
    void ThrowMoney(int value, bool useMoneyCalculator);
    // Puts saved money back where it lay, under moneyHolder, collectable at once.
    void CreateSavedMoneys(const std::vector<CollectableSaveDataWithTransformInfo>& moneys,
                           bool useMoneyCalculator);
    // One record per thrown item still lying, then per queued one, posed local to moneyHolder: a save
    // loses neither.
    std::vector<CollectableSaveDataWithTransformInfo> GetSpawnedMoneySaveData() const;

protected:
    void Update() override;
    void OnDestroy() override;  // lets go of the items' Collecting handlers

private:
    CollectableItem* SpawnMoney(int value);
    void Throw(CollectableItem& item);
    void Track(CollectableItem& item);
    void OnMoneyCollecting(CollectableItem& item);
    void Prune();

    std::deque<Ref<CollectableItem>> _moneySpawnQueue;
    float _throwTimer = 0.0f;
    std::vector<Ref<CollectableItem>> _spawnedMoneys;  // a set: each item once
};
