/*
 * Takes money items from the pool, holds them in a queue and launches them one at a time. An item
 * goes from SpawnMoney into _moneySpawnQueue, through Throw into _spawnedMoneys, and leaves that
 * list when its Collecting event fires. Saved money skips the queue and is tracked at once. Both
 * containers hold Refs that can turn empty, so counting and saving skip empty entries and Update
 * drops them before it throws.
 */
#include "game/town/shredder/MoneyThrower.h"

#include <algorithm>
#include <string>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Money.h"
#include "game/town/buildings/BuildingItemRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"

namespace {
using ItemHandler = Delegate<void(CollectableItem&)>;

}  // namespace

// Queued items are left out, so this number rises as items are thrown, not when ThrowMoney is
// called.
int MoneyThrower::SpawnedMoneyAmount() const {
    return static_cast<int>(std::count_if(_spawnedMoneys.begin(), _spawnedMoneys.end(),
                                          [](const Ref<CollectableItem>& item) { return bool(item); }));
}

int MoneyThrower::QueuedMoneyAmount() const {
    return static_cast<int>(std::count_if(_moneySpawnQueue.begin(), _moneySpawnQueue.end(),
                                          [](const Ref<CollectableItem>& item) { return bool(item); }));
}

// Gives an inactive item already carrying its value, or nullptr after logging. A pooled object
// without a CollectableItem is handed back to the pool, since no list here would hold it. The
// model is chosen after SetValue because it depends on the value.
CollectableItem* MoneyThrower::SpawnMoney(int value) {
    if (!PoolManager::Instance) {
        Log::Error("MoneyThrower '" + gameObject().name + "': no PoolManager; money not thrown.");
        return nullptr;
    }
    const Vector3 at = spawnPoint ? spawnPoint->position() : transform().position();
    GameObject* object = PoolManager::Instance->Spawn(Pools::Types::Money, at, Utility::GetRandomRotation());
    CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (!item) {
        Log::Error("MoneyThrower '" + gameObject().name + "': the Money pool gave no item.");
        if (object) PoolManager::Instance->Despawn(Pools::Types::Money, *object);
        return nullptr;
    }
    item->SetActiveState(false, 0.0f);  // not for the magnet until it is thrown
    item->CollectableItemData().SetValue(value);
    if (auto* money = object->GetComponent<Money>()) money->ChangeMoneyModelWithValue();
    return item;
}

// With value 3 and no calculator, three items of 1 are queued; a value of zero or less queues
// nothing in that mode. An item that could not be spawned is skipped and the rest still go in.
void MoneyThrower::ThrowMoney(int value, bool useMoneyCalculator) {
    if (!useMoneyCalculator) {
        for (int i = 0; i < value; ++i)
            if (CollectableItem* item = SpawnMoney(1)) _moneySpawnQueue.emplace_back(*item);
        return;
    }
    for (int denomination : Utility::CalculateMoney(value))
        if (CollectableItem* item = SpawnMoney(denomination)) _moneySpawnQueue.emplace_back(*item);
}

void MoneyThrower::Update() {
    Prune();
    if (_moneySpawnQueue.empty()) {
        // An empty queue clears the timer, so the first item of a new batch also waits a full
        // throwingFrequency.
        _throwTimer = 0.0f;
        return;
    }
    _throwTimer += Time::deltaTime();
    if (_throwTimer < throwingFrequency) return;
    // Restarting from zero limits throwing to one item per frame and rounds the wait up to whole
    // frames: at 0.1 s with frames of 0.04 s, the timer reads 0.04, 0.08, 0.12 and the third frame
    // throws.
    _throwTimer = 0.0f;
    const Ref<CollectableItem> item = _moneySpawnQueue.front();
    _moneySpawnQueue.pop_front();
    if (item) Throw(*item);
}

void MoneyThrower::Throw(CollectableItem& item) {
    item.SetActiveState(true, moneyActivationDurationAfterThrow);
    if (moneyHolder) item.transform().SetParent(*moneyHolder, true);
    if (auto* physics = item.gameObject().GetComponent<CollectablePhysicsController>()) {
        physics->ActivatePhysics();
        if (Rigidbody* body = physics->CollectableRigidbody()) {
            const Vector3 forward = spawnPoint ? spawnPoint->forward() : transform().forward();
            body->AddForce(forward * Random::Range(throwForceMinMax.x, throwForceMinMax.y),
                           ForceMode::Impulse);
            body->AddTorque(Vector3(1.0f) * Random::Range(torqueAmountMinMax.x, torqueAmountMinMax.y),
                            ForceMode::Impulse);
        }
    }
    Track(item);
}

void MoneyThrower::Track(CollectableItem& item) {
    const Ref<CollectableItem> ref(item);
    // The early return keeps one entry and one Collecting handler per item, which the single
    // RemoveLast in OnMoneyCollecting and OnDestroy relies on.
    if (std::find(_spawnedMoneys.begin(), _spawnedMoneys.end(), ref) != _spawnedMoneys.end()) return;
    _spawnedMoneys.push_back(ref);
    item.Collecting.Add(ItemHandler(this, &MoneyThrower::OnMoneyCollecting));
}

void MoneyThrower::OnMoneyCollecting(CollectableItem& item) {
    // The item goes back to its pool and may be handed out again: it is no longer ours.
    item.Collecting.RemoveLast(ItemHandler(this, &MoneyThrower::OnMoneyCollecting));
    std::erase(_spawnedMoneys, Ref<CollectableItem>(item));
}

void MoneyThrower::Prune() {
    std::erase_if(_spawnedMoneys, [](const Ref<CollectableItem>& item) { return !item; });
    std::erase_if(_moneySpawnQueue, [](const Ref<CollectableItem>& item) { return !item; });
}

// Pooled items can outlive this component, and their handlers are bound to it. Queued items need
// no such step, because the handler is added in Track, after the throw.
void MoneyThrower::OnDestroy() {
    for (const Ref<CollectableItem>& item : _spawnedMoneys)
        if (item) item->Collecting.RemoveLast(ItemHandler(this, &MoneyThrower::OnMoneyCollecting));
}

// Restored items get no impulse and do not pass through the queue, so money that was still queued
// when saved comes back as money already lying there. Records that yield no item are skipped.
void MoneyThrower::CreateSavedMoneys(const std::vector<CollectableSaveDataWithTransformInfo>& moneys,
                                     bool useMoneyCalculator) {
    const std::string owner = "MoneyThrower '" + gameObject().name + "'";
    for (const CollectableSaveDataWithTransformInfo& saved : moneys) {
        CollectableItem* item = BuildingItemRecords::SpawnSaved(saved, moneyHolder.Get(), owner);
        if (!item) continue;
        item->SetActiveState(true, 0.0f);
        if (useMoneyCalculator)
            if (auto* money = item->gameObject().GetComponent<Money>()) money->ChangeMoneyModelWithValue();
        Track(*item);
    }
}

std::vector<CollectableSaveDataWithTransformInfo> MoneyThrower::GetSpawnedMoneySaveData() const {
    std::vector<CollectableSaveDataWithTransformInfo> records;
    for (const Ref<CollectableItem>& item : _spawnedMoneys)
        if (item) records.push_back(BuildingItemRecords::Posed(*item, moneyHolder.Get()));
    for (const Ref<CollectableItem>& item : _moneySpawnQueue)
        if (item) records.push_back(BuildingItemRecords::Posed(*item, moneyHolder.Get()));
    return records;
}
