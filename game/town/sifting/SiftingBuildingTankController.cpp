/*
 * Moves accepted items from the stacks of characters in the drop areas into the tank and keeps
 * them until they are consumed. Entering an area creates a record in `_stackOwners`; Update takes
 * items from those records and sends them jumping, and each one passes from `_itemsJumpingIn` to
 * `_collectableItemsInTank` when its jump completes. Only landed items count for shaking and
 * consumption, but both lists are saved. Start, OnEnable and the load event can each lead to
 * ApplyRecord, which restores the stored items, sets the tank's size and marks it as set up.
 */
#include "game/town/sifting/SiftingBuildingTankController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/statemachine/StateController.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/BuildingGroundCollectableController.h"
#include "game/town/buildings/BuildingItemRecords.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingSaveController.h"
#include "game/town/workers/WorkerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace {

// Update compares this with the state ID of a stack's owner, so it must match the worker state's
// ID exactly, or workers would never unload.
constexpr const char* dropSoilStateID = "DropSoil";

using PlayerHandler = Delegate<void(PlayerCharacter&)>;
using WorkerHandler = Delegate<void(WorkerCharacter&)>;
using LoadHandler = Delegate<void()>;

// The cast is there only to build a comparable Ref; the item itself is not changed. An item that
// is not in the list is simply ignored.
void Erase(std::vector<Ref<CollectableItem>>& list, const CollectableItem& item) {
    const Ref<CollectableItem> target(const_cast<CollectableItem&>(item));
    std::erase(list, target);
}

}  // namespace

std::vector<CollectableItem*> SiftingBuildingTankController::CollectableItemsInTank() const {
    std::vector<CollectableItem*> items;
    for (const Ref<CollectableItem>& item : _collectableItemsInTank)
        if (item) items.push_back(item.Get());
    return items;
}

// Counts live references instead of using size(), because a destroyed item leaves an empty entry
// until the next PruneDeadItems. Items still jumping in are not included.
int SiftingBuildingTankController::TankItemCount() const {
    return static_cast<int>(std::count_if(_collectableItemsInTank.begin(), _collectableItemsInTank.end(),
                                          [](const Ref<CollectableItem>& item) { return bool(item); }));
}

// The factor is applied on reading and `shakeSpeed` itself stays untouched, so repeated
// activations cannot pile up. With the defaults the result is 10, or 10 * 3 = 30 under the
// power-up.
float SiftingBuildingTankController::CurrentShakeSpeed() const {
    return _isProcessingSpeedPowerUpActive ? shakeSpeed * powerUpShakeMultiplier : shakeSpeed;
}

void SiftingBuildingTankController::Awake() {
    _rb = tankTransform ? tankTransform->gameObject().GetComponent<Rigidbody>() : nullptr;
    // This is the base from which CalculateTankSizeWithUpgrade measures, so it must be read before
    // the first resize. Taking it from an already grown tank would add the growth twice.
    if (tankTransform) _initialTankScale = tankTransform->localScale();
    _siftingBuildingSaveController = gameObject().GetComponent<SiftingBuildingSaveController>();
    _siftingBuilding = gameObject().GetComponent<SiftingBuilding>();
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
}

void SiftingBuildingTankController::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &SiftingBuildingTankController::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().AddListener(this,
                                                      &SiftingBuildingTankController::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().AddListener(this, &SiftingBuildingTankController::OnPowerUpExpired);
    if (playerInteractionArea) {
        // The subscribed object is remembered separately, so OnDisable detaches from the same area
        // even if the public field has been pointed elsewhere meanwhile. The other `_subscribed`
        // references work the same way.
        _subscribedPlayerArea = playerInteractionArea;
        _subscribedPlayerArea->PlayerEnteredArea.Add(
            PlayerHandler(this, &SiftingBuildingTankController::OnPlayerEnteredArea));
        _subscribedPlayerArea->PlayerExitedArea.Add(
            PlayerHandler(this, &SiftingBuildingTankController::OnPlayerExitedArea));
    }
    if (workerInteractionArea) {
        _subscribedWorkerArea = workerInteractionArea;
        _subscribedWorkerArea->WorkerEnteredArea.Add(
            WorkerHandler(this, &SiftingBuildingTankController::OnWorkerEnteredArea));
        _subscribedWorkerArea->WorkerExitedArea.Add(
            WorkerHandler(this, &SiftingBuildingTankController::OnWorkerExitedArea));
    }
    if (_siftingBuildingSaveController) {
        _subscribedSaveController = _siftingBuildingSaveController;
        _subscribedSaveController->LoadCompleted.Add(
            LoadHandler(this, &SiftingBuildingTankController::OnLoadCompleted));
    }
    if (groundCollectableController) {
        _subscribedGround = groundCollectableController;
        // The callback holds a Ref, not a bare `this`, so a call after this component is gone does
        // nothing.
        const Ref<SiftingBuildingTankController> self(this);
        _subscribedGround->CollectableItemFallsIntoGround = [self](CollectableItem& item) {
            if (self) self->OnItemFallsIntoGround(item);
        };
    }
    // Activation and expiry are not heard while disabled, so the current state is asked for on
    // every enable.
    SetPowerUpActive(PowerUpsController::Instance && PowerUpsController::Instance->IsPowerUpActive(
                                                         PowerUpID::SiftingBuildingProcessingSpeed));
    // Hidden while its record was on its way, the load never completed: it restores what was fetched.
    if (_started && !_isSetUp && !IsLoadPending()) ApplyRecord();
}

void SiftingBuildingTankController::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this,
                                                       &SiftingBuildingTankController::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().RemoveListener(this,
                                                         &SiftingBuildingTankController::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().RemoveListener(this,
                                                       &SiftingBuildingTankController::OnPowerUpExpired);
    if (_subscribedPlayerArea) {
        _subscribedPlayerArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &SiftingBuildingTankController::OnPlayerEnteredArea));
        _subscribedPlayerArea->PlayerExitedArea.RemoveLast(
            PlayerHandler(this, &SiftingBuildingTankController::OnPlayerExitedArea));
    }
    if (_subscribedWorkerArea) {
        _subscribedWorkerArea->WorkerEnteredArea.RemoveLast(
            WorkerHandler(this, &SiftingBuildingTankController::OnWorkerEnteredArea));
        _subscribedWorkerArea->WorkerExitedArea.RemoveLast(
            WorkerHandler(this, &SiftingBuildingTankController::OnWorkerExitedArea));
    }
    if (_subscribedSaveController)
        _subscribedSaveController->LoadCompleted.RemoveLast(
            LoadHandler(this, &SiftingBuildingTankController::OnLoadCompleted));
    if (_subscribedGround) _subscribedGround->CollectableItemFallsIntoGround = nullptr;
    // Exits are not heard while disabled: drop the records, or a character who leaves meanwhile would
    // keep a stack closed for good. One still inside is recorded again when its area wakes.
    for (StackOwner& record : _stackOwners)
        if (record.collectibleStack) record.collectibleStack->SetIsClosedToAdd(false);
    _stackOwners.clear();
    _subscribedPlayerArea = nullptr;
    _subscribedWorkerArea = nullptr;
    _subscribedSaveController = nullptr;
    _subscribedGround = nullptr;
}

void SiftingBuildingTankController::Start() {
    // Lets the check at the end of OnEnable act only once Start has run; before that, the decision
    // is left to Start.
    _started = true;
    // A tank no load pass reaches (bought or revealed later) still takes the size its saved upgrade
    // level gives.
    if (!_isSetUp && !IsLoadPending()) ApplyRecord();
}

// Without a save controller no load is pending, so the tank starts empty at once.
bool SiftingBuildingTankController::IsLoadPending() const {
    return _siftingBuildingSaveController && _siftingBuildingSaveController->WillBeLoaded();
}

void SiftingBuildingTankController::Update() {
    PruneDeadItems();
    for (std::size_t i = 0; i < _stackOwners.size(); ++i) {
        // This is a reference into the vector, so nothing called from the loop body may add or
        // remove stack owners.
        StackOwner& record = _stackOwners[i];
        if (!record.owner || !record.collectibleStack || !record.stackItemsOfAcceptableTypes ||
            record.stackItemsOfAcceptableTypes->empty())
            continue;
        if (!record.Tick(Time::deltaTime(), gatheringFrequency)) continue;
        // A worker unloads only in its dropping state; until then nothing else happens this frame.
        if (const auto* states = record.owner->GetComponent<StateController>()) {
            const auto& state = states->CurrentState();
            if (!state || state->StateID() != dropSoilStateID) return;
        }
        TakeNextItem(record);
        // A player can collect again as soon as the last accepted item is gone, even while still
        // in the area. A worker's stack stays closed until its record is removed or this component
        // is disabled.
        if (record.stackItemsOfAcceptableTypes->empty() && record.owner->GetComponent<PlayerCharacter>())
            record.collectibleStack->SetIsClosedToAdd(false);
    }
    if (_siftingBuilding && TankItemCount() >= _siftingBuilding->DirtAmountNeededForSifting()) Shake();
}

// Takes at most one item per call and returns whether it did. Stale entries are dropped on the
// way: if the first of three has already left the stack, it is discarded, the second jumps and the
// third waits for a later call.
bool SiftingBuildingTankController::TakeNextItem(StackOwner& record) {
    auto& list = *record.stackItemsOfAcceptableTypes;
    while (!list.empty()) {
        // Copied, not referenced, because the next line erases the list element.
        const Ref<CollectableItem> item = list.front();
        list.erase(list.begin());
        // An item that left the stack some other way since the record was made is not ours to take.
        if (!item || !record.collectibleStack->Contains(item.Get())) continue;
        record.collectibleStack->RemoveItem(item.Get());
        JumpIntoTank(*item);
        return true;
    }
    return false;
}

void SiftingBuildingTankController::JumpIntoTank(CollectableItem& item) {
    Transform& itemTransform = item.transform();
    Tweens::KillAll(itemTransform);  // a slot flight still under way on the character's back
    if (tankDirtsHolder) itemTransform.SetParent(*tankDirtsHolder, true);
    // The landing point is scattered horizontally by up to half a unit around the opening so that
    // items do not land on one spot; the sphere's y is ignored. A spread of x 0.6 and z -0.4
    // shifts the target by 0.3 and -0.2. Without `topPoint` the building's own position serves as
    // the centre.
    const Vector3 top = topPoint ? topPoint->position() : transform().position();
    const Vector3 spread = Random::insideUnitSphere();
    const Vector3 target(top.x + 0.5f * spread.x, top.y, top.z + 0.5f * spread.z);
    // Listed from the moment it leaves the character's stack, so a save during the jump keeps it.
    _itemsJumpingIn.emplace_back(item);
    // The jump lasts beyond this call, and the tank or the item may be gone before it ends, so the
    // completion callback holds Refs and checks both.
    const Ref<SiftingBuildingTankController> self(this);
    const Ref<CollectableItem> jumping(item);
    Tweens::Jump(itemTransform, target, target.y + 0.1f, 1, jumpSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self, jumping] {
            if (!self || !jumping) return;
            const auto found = std::find(self->_itemsJumpingIn.begin(), self->_itemsJumpingIn.end(), jumping);
            // An item no longer listed as jumping was removed on the way, for example by
            // OnItemFallsIntoGround, and must not be counted as landed.
            if (found == self->_itemsJumpingIn.end()) return;
            self->_itemsJumpingIn.erase(found);
            // Physics is activated only on landing; during the jump the tween moves the item.
            if (auto* physics = jumping->gameObject().GetComponent<CollectablePhysicsController>())
                physics->ActivatePhysics();
            self->_collectableItemsInTank.push_back(jumping);
        });
}

// Swings the tank body along the building's local x while keeping its local y and z. The offset is
// computed afresh from the timer and not added to the last one, so the body cannot drift away.
// With the defaults, a timer of 0.05 gives sin(0.05 * 10) * 0.1, about 0.048.
void SiftingBuildingTankController::Shake() {
    if (!_rb) return;
    Vector3 local = transform().InverseTransformPoint(_rb->position());
    local.x = std::sin(_shakeTimer * CurrentShakeSpeed()) * shakeAmplitude;
    _rb->MovePosition(transform().TransformPoint(local));
    // The timer advances only while shaking, so after a pause the swing goes on from where it
    // stopped.
    _shakeTimer += Time::deltaTime();
}

// A destroyed item leaves an empty Ref in its list. Removing those keeps size() equal to the
// number of live items, which DespawnTankItems relies on.
void SiftingBuildingTankController::PruneDeadItems() {
    std::erase_if(_collectableItemsInTank, [](const Ref<CollectableItem>& item) { return !item; });
    std::erase_if(_itemsJumpingIn, [](const Ref<CollectableItem>& item) { return !item; });
}

// It consumes all of the requested amount or nothing. With 5 items landed, an amount of 3 removes
// the three oldest and leaves 2, while 6 returns false and leaves the tank as it was. An amount of
// zero or less consumes nothing and returns true.
bool SiftingBuildingTankController::DespawnTankItems(int amount) {
    PruneDeadItems();
    if (static_cast<int>(_collectableItemsInTank.size()) < amount) return false;
    // The items are copied out and unlisted before the first one is despawned, so anything
    // ResetAndDespawn sets off finds the list already consistent and cannot disturb the loop.
    const std::vector<Ref<CollectableItem>> consumed(_collectableItemsInTank.begin(),
                                                     _collectableItemsInTank.begin() + std::max(amount, 0));
    _collectableItemsInTank.erase(_collectableItemsInTank.begin(),
                                  _collectableItemsInTank.begin() + std::max(amount, 0));
    for (const Ref<CollectableItem>& item : consumed)
        if (item) item->ResetAndDespawn();
    return true;
}

std::vector<CollectableSaveDataWithTransformInfo> SiftingBuildingTankController::GetTankItemsSaveDatas()
    const {
    std::vector<CollectableSaveDataWithTransformInfo> records;
    // Items in mid-jump are saved with the pose they have at that moment. ApplyRecord restores
    // them as landed items, after those that were in the tank before them.
    for (const auto* list : {&_collectableItemsInTank, &_itemsJumpingIn})
        for (const Ref<CollectableItem>& item : *list)
            if (item) records.push_back(BuildingItemRecords::Posed(*item, tankDirtsHolder.Get()));
    return records;
}

// The list is not checked for duplicates, so the caller must not pass an item that is already in
// the tank: it would be counted twice. Physics is not activated here, unlike after a jump.
void SiftingBuildingTankController::AddCollectableItemToTank(CollectableItem& item) {
    if (tankDirtsHolder) item.transform().SetParent(*tankDirtsHolder, true);
    item.SetActiveState(false, 0.0f);  // lying in the tank, not for the magnet
    _collectableItemsInTank.emplace_back(item);
}

void SiftingBuildingTankController::CalculateTankSizeWithUpgrade() {
    Log::Info("Building Values Calculating => Sifting Building Tank Controller");
    if (!tankTransform || !_upgradeTarget) return;
    const Upgrade* upgrade =
        GameUpgradesManager::Instance
            ? GameUpgradesManager::Instance->GetUpgradeByUpgradeType(UpgradeType::SiftingBuildingCapacity)
            : nullptr;
    // Without the upgrade's definition the present scale is left alone.
    if (!upgrade) return;
    // Without a GameDataManager the default height of the tuning struct is used.
    const float maxY = GameDataManager::Instance
                           ? GameDataManager::Instance->SiftingBuildingData().tankMaxSize.y
                           : SiftingBuildingData{}.tankMaxSize.y;
    // The height stays at this value when the upgrade has neither a value table nor a positive
    // `maxLevel`; the check on `maxLevel` also prevents a division by zero.
    float y = _initialTankScale.y;
    if (!upgrade->upgradeValues.empty()) {
        y = Utility::GetUpgradedValue(UpgradeType::SiftingBuildingCapacity, _initialTankScale.y, maxY,
                                      *_upgradeTarget, true);
    } else if (upgrade->maxLevel > 0) {
        // Over maxLevel steps, not maxLevel - 1: the last level stays one step below the full size.
        const int level = upgrade->GetCurrentLevel(*_upgradeTarget);
        // For example, with an initial height of 1.0, a full height of 2.2 and a `maxLevel` of 4,
        // one step is 0.3: level 1 gives 1.0, level 3 gives 1.6 and level 4 gives 1.9.
        y = _initialTankScale.y + (maxY - _initialTankScale.y) / static_cast<float>(upgrade->maxLevel) *
                                      static_cast<float>(level - 1);
    }
    // Only the height grows. Width and depth come from the initial scale, so repeated calls at the
    // same level give the same size.
    tankTransform->SetLocalScale(Vector3(_initialTankScale.x, y, _initialTankScale.z));
}

void SiftingBuildingTankController::SetPowerUpActive(bool active) {
    _isProcessingSpeedPowerUpActive = active;
    if (overloadingParticle) overloadingParticle->SetActive(active);
}

void SiftingBuildingTankController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::SiftingBuildingCapacity) CalculateTankSizeWithUpgrade();
}

void SiftingBuildingTankController::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::SiftingBuildingProcessingSpeed) SetPowerUpActive(true);
}

void SiftingBuildingTankController::OnPowerUpExpired(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::SiftingBuildingProcessingSpeed) SetPowerUpActive(false);
}

void SiftingBuildingTankController::OnPlayerEnteredArea(PlayerCharacter& player) {
    AddStackOwner(player.gameObject(), true);
}

void SiftingBuildingTankController::OnPlayerExitedArea(PlayerCharacter& player) {
    RemoveStackOwner(player.gameObject());
}

void SiftingBuildingTankController::OnWorkerEnteredArea(WorkerCharacter& worker) {
    AddStackOwner(worker.gameObject(), false);
}

void SiftingBuildingTankController::OnWorkerExitedArea(WorkerCharacter& worker) {
    RemoveStackOwner(worker.gameObject());
}

void SiftingBuildingTankController::AddStackOwner(GameObject& owner, bool isPlayer) {
    auto* stack = owner.GetComponentInChildren<CollectableStack>();
    // A character carrying nothing acceptable gets no record and its stack stays open.
    if (!stack || !stack->IsItemTypesExists(acceptedTypes)) return;
    std::vector<Ref<CollectableItem>> items;
    // The list is a snapshot taken on entry. It is kept as Refs so that TakeNextItem can notice
    // items destroyed since then.
    if (const auto listed = stack->GetItemsByTypes(acceptedTypes))
        for (CollectableItem* item : *listed) items.emplace_back(item);
    // The character collects nothing while it unloads.
    stack->SetIsClosedToAdd(true);
    _stackOwners.emplace_back(owner, *stack, std::move(items));
    if (isPlayer && GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::DroppedSoilToSifting);
}

// Items not yet taken remain on the character's stack, since only TakeNextItem removes them from
// it.
void SiftingBuildingTankController::RemoveStackOwner(GameObject& owner) {
    const Ref<GameObject> leaving(owner);
    const auto found = std::find_if(_stackOwners.begin(), _stackOwners.end(),
                                    [&](const StackOwner& record) { return record.owner == leaving; });
    // Finding no record is normal: AddStackOwner makes none for a character who arrived without
    // accepted items.
    if (found == _stackOwners.end()) return;
    // The stack has to be reopened before the record is erased, because the record holds the
    // reference to it.
    if (found->collectibleStack) found->collectibleStack->SetIsClosedToAdd(false);
    _stackOwners.erase(found);
}

// The item may have landed or may still be jumping, so both lists are cleared of it. If its jump
// completes afterwards, the callback no longer finds it and does not list it again.
void SiftingBuildingTankController::OnItemFallsIntoGround(CollectableItem& item) {
    Erase(_collectableItemsInTank, item);
    Erase(_itemsJumpingIn, item);
}

void SiftingBuildingTankController::OnLoadCompleted() {
    Log::Info(std::string("Load Completed => Sifting Building Tank Controller \nIs Save Data Null => ") +
              (StoredRecord() ? "False" : "True"));
    ApplyRecord();
}

// The cast yields null both for an absent record and for one of another type. The returned shared
// pointer keeps the record alive while ApplyRecord reads it, even if the save controller replaces
// its own.
std::shared_ptr<SiftingBuildingSaveData> SiftingBuildingTankController::StoredRecord() const {
    // A record of another kind counts as none.
    return _siftingBuildingSaveController ? std::dynamic_pointer_cast<SiftingBuildingSaveData>(
                                                _siftingBuildingSaveController->BuildingSaveData())
                                          : nullptr;
}

// Items are appended without clearing the list first, so a second run on the same record would
// hold them twice. Start and OnEnable therefore check `_isSetUp` before calling.
void SiftingBuildingTankController::ApplyRecord() {
    // Set even when there is no record, since a tank that starts empty is also set up and its
    // state may then be saved.
    _isSetUp = true;
    const auto record = StoredRecord();
    if (record && record->tankItems) {
        if (!PoolManager::Instance) {
            Log::Error("SiftingBuildingTankController '" + gameObject().name +
                       "': no PoolManager; the saved tank items are not restored.");
        } else {
            for (const CollectableSaveDataWithTransformInfo& saved : *record->tankItems) {
                GameObject* object =
                    PoolManager::Instance->Spawn(saved.collectableItemData.poolType, tankDirtsHolder.Get());
                CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
                if (!item) {
                    Log::Warning("SiftingBuildingTankController '" + gameObject().name +
                                 "': no item for a saved tank record of pool " +
                                 Pools::GetTypeStr(saved.collectableItemData.poolType) + "; skipped.");
                    // A spawned object without a CollectableItem goes back to the pool it came
                    // from instead of lying unlisted in the tank.
                    if (object) PoolManager::Instance->Despawn(saved.collectableItemData.poolType, *object);
                    continue;
                }
                // The pose was saved relative to `tankDirtsHolder`, the parent given to Spawn, so
                // it is put back as a local pose.
                object->transform().SetLocalRotation(saved.rotation);
                object->transform().SetLocalPosition(saved.position);
                item->SetActiveState(false, 0.0f);  // lying in the tank, not for the magnet
                item->CollectableItemData().SetValue(saved.collectableItemData.value);
                item->CollectableItemData().SetMaterialID(saved.collectableItemData.materialID, 0);
                // The material ID in the item's data and the material shown are set separately;
                // without this call the item could look different from what its data says.
                if (auto* changer = object->GetComponent<CollectableMaterialChanger>())
                    changer->ChangeMaterial(saved.collectableItemData.materialID, 0);
                // Comes after the pose is set, so the physics starts from the saved place.
                if (auto* physics = object->GetComponent<CollectablePhysicsController>())
                    physics->ActivatePhysics();
                // Appending in record order keeps the oldest items in front, so they are still
                // consumed first after a load.
                _collectableItemsInTank.emplace_back(*item);
            }
        }
    }
    // Placed outside the record check, so a tank without stored items also gets the size of its
    // upgrade level.
    CalculateTankSizeWithUpgrade();
}
