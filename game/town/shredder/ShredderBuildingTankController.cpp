/*
 * Moves junk from the player's saved stock into the tank and hands it out again in batches. Update
 * takes one junk per gatheringFrequency while a player stands in the area; TakeJunk spawns its
 * model, which waits in _itemsJumpingIn during the jump and moves to _collectableItemsInTank on
 * landing, where DespawnTankItems can remove it. Start, OnEnable or the end of a load leads to
 * ApplyRecord, which sizes the tank and restores saved items. Until that has run, _isSetUp is
 * false and the save controller will not overwrite a fetched record.
 */
#include "game/town/shredder/ShredderBuildingTankController.h"

#include <algorithm>
#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/BuildingGroundCollectableController.h"
#include "game/town/buildings/BuildingItemRecords.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/shredder/MoneyThrower.h"
#include "game/town/shredder/ShredderBuildingSaveController.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace {

using PlayerHandler = Delegate<void(PlayerCharacter&)>;
using LoadHandler = Delegate<void()>;

// Empty Refs are skipped, so a count is right even between two Prune calls.
int LiveCount(const std::vector<Ref<CollectableItem>>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Ref<CollectableItem>& item) { return bool(item); }));
}

void Erase(std::vector<Ref<CollectableItem>>& list, CollectableItem& item) {
    std::erase(list, Ref<CollectableItem>(item));
}

GamePanel* Hud() {
    return UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
}

}  // namespace

int ShredderBuildingTankController::JunkCountInTank() const {
    return LiveCount(_collectableItemsInTank);
}

int ShredderBuildingTankController::JunkJumpingInCount() const {
    return LiveCount(_itemsJumpingIn);
}

void ShredderBuildingTankController::Awake() {
    // Taken before an upgrade resizes the tank. CalculateTankSizeWithUpgrade works from this scale
    // and not from the current one, so repeated calls do not add up.
    if (tankTransform) _initialTankScale = tankTransform->localScale();
    _shredderBuildingSaveController = gameObject().GetComponent<ShredderBuildingSaveController>();
    _moneyThrower = gameObject().GetComponent<::MoneyThrower>();
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
}

// The objects subscribed to are remembered separately from the fields, so OnDisable detaches from
// the same ones even if a field has changed meanwhile.
void ShredderBuildingTankController::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &ShredderBuildingTankController::OnUpgradeApplied);
    if (playerInteractionArea) {
        _subscribedArea = playerInteractionArea;
        _subscribedArea->PlayerEnteredArea.Add(
            PlayerHandler(this, &ShredderBuildingTankController::OnPlayerEnteredArea));
    }
    if (_shredderBuildingSaveController) {
        _subscribedSaveController = _shredderBuildingSaveController;
        _subscribedSaveController->LoadCompleted.Add(
            LoadHandler(this, &ShredderBuildingTankController::OnLoadCompleted));
    }
    if (groundCollectableController) {
        _subscribedGround = groundCollectableController;
        const Ref<ShredderBuildingTankController> self(this);
        // This is a single callback slot, not a list: assigning replaces what was there, and
        // OnDisable empties it. The lambda holds a Ref and tests it, so a call after this
        // component is gone does nothing.
        _subscribedGround->CollectableItemFallsIntoGround = [self](CollectableItem& item) {
            if (self) self->OnItemFallsIntoGround(item);
        };
    }
    // Hidden while its record was on its way, the load never completed: it restores what was fetched.
    if (_started && !_isSetUp && !IsLoadPending()) ApplyRecord();
}

void ShredderBuildingTankController::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this,
                                                       &ShredderBuildingTankController::OnUpgradeApplied);
    if (_subscribedArea)
        _subscribedArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &ShredderBuildingTankController::OnPlayerEnteredArea));
    if (_subscribedSaveController)
        _subscribedSaveController->LoadCompleted.RemoveLast(
            LoadHandler(this, &ShredderBuildingTankController::OnLoadCompleted));
    if (_subscribedGround) _subscribedGround->CollectableItemFallsIntoGround = nullptr;
    _subscribedArea = nullptr;
    _subscribedSaveController = nullptr;
    _subscribedGround = nullptr;
}

// On the first enable _started is still false, so OnEnable leaves the restore to this method. If a
// load is pending, OnLoadCompleted does it instead; with no save controller nothing is pending and
// setup happens here.
void ShredderBuildingTankController::Start() {
    _started = true;
    if (!_isSetUp && !IsLoadPending()) ApplyRecord();
}

bool ShredderBuildingTankController::IsLoadPending() const {
    return _shredderBuildingSaveController && _shredderBuildingSaveController->WillBeLoaded();
}

void ShredderBuildingTankController::Update() {
    Prune();
    const SaveManager* save = SaveManager::Instance.Get();
    const PlayerCharacter* player =
        playerInteractionArea ? playerInteractionArea->PlayerCharacter() : nullptr;
    // The timer stands still while nobody is in the area or no junk is left, and it is not
    // cleared, so the next visit continues from the time already gathered. One junk at most is
    // taken per frame.
    if (player && save && save->GetCurrentJunkAmount() > 0) {
        _timer += Time::deltaTime();
        if (_timer >= gatheringFrequency) {
            _timer = 0.0f;
            TakeJunk(*player);
        }
    }
    // The rollers need a full batch of landed junk; items still jumping do not count.
    // _canMoveShredders is the switch that ShredderBuilding turns off while too much money lies
    // around.
    if (JunkCountInTank() >= junkAmountToShred && _canMoveShredders) MoveShredders();
}

// Requires a SaveManager, which is dereferenced without a test; Update has checked it, and that
// the stock is above zero, before calling.
void ShredderBuildingTankController::TakeJunk(const PlayerCharacter& player) {
    SaveManager& save = *SaveManager::Instance;
    // The kind has to be read before the removal, since afterwards the last collected junk is a
    // different one or none.
    const JunkID kind = save.GetLastCollectedJunkID();
    const int count = save.RemoveLastCollectedJunk();
    if (GamePanel* hud = Hud()) {
        hud->SetCurrencyAmountText(CurrencyAmountHolderID::Junk, count);
        hud->CheckMaxJunkCapReached();
    }
    EventManager::Get<JunkRemoved>().Execute();
    // The stock, the HUD and the JunkRemoved event are already dealt with at this point; without a
    // kind or a pool the step ends with no model in the tank.
    if (kind == JunkID::None || !PoolManager::Instance) return;

    GameObject* object = PoolManager::Instance->Spawn(
        Pools::Types::Junk, player.transform().position() + Vector3(0.0f, spawnHeight, 0.0f),
        Utility::GetRandomRotation());
    CollectableItem* item = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (!item) {
        Log::Error("ShredderBuildingTankController '" + gameObject().name + "': the Junk pool gave no item.");
        if (object) PoolManager::Instance->Despawn(Pools::Types::Junk, *object);
        return;
    }
    item->SetActiveState(false, 0.0f);  // lying in the tank, not for the magnet
    Transform& model = object->transform();
    if (tankJunksHolder) model.SetParent(*tankJunksHolder, true);
    item->CollectableItemData().junkID = kind;
    if (auto* junk = object->GetComponent<Junk>()) junk->SetJunkID(kind);
    // The model starts at scale zero and grows to 1 through the Scale tween that runs alongside
    // the jump.
    model.SetLocalScale(Vector3(0.0f));

    const Vector3 top = topPoint ? topPoint->position() : transform().position();
    const Vector3 spread = Random::insideUnitSphere();
    // Landing points are spread up to 0.5 units around the top point, at its exact height. With
    // top at (4, 3, 2) and a spread of x 0.6 and z -0.4, the target is (4.3, 3, 1.8).
    const Vector3 target(top.x + 0.5f * spread.x, top.y, top.z + 0.5f * spread.z);
    // Listed from the moment it leaves the player, so a save during the jump keeps it.
    _itemsJumpingIn.emplace_back(*item);
    const Ref<ShredderBuildingTankController> self(this);
    const Ref<CollectableItem> jumping(*item);
    // Both tweens are speed-based, so their durations follow from the distance and the scale
    // change, not from a fixed time.
    Sequence jump = Tweens::NewSequence();
    jump.Append(
        Tweens::Jump(model, target, target.y + 0.1f, 1, jumpSpeed).SetSpeedBased().SetEase(Ease::Linear));
    jump.Join(Tweens::Scale(model, 1.0f, scaleSpeed).SetSpeedBased().SetEase(Ease::Linear));
    jump.OnComplete([self, jumping] {
        // Either Ref may have become empty during the jump, when the component or the item was
        // destroyed.
        if (!self || !jumping) return;
        const auto found = std::find(self->_itemsJumpingIn.begin(), self->_itemsJumpingIn.end(), jumping);
        // An item no longer listed was dropped during its jump, for instance by
        // OnItemFallsIntoGround, and must not enter the tank. Moving it from one list to the other
        // keeps it from being counted or saved twice.
        if (found == self->_itemsJumpingIn.end()) return;
        self->_itemsJumpingIn.erase(found);
        if (auto* physics = jumping->gameObject().GetComponent<CollectablePhysicsController>())
            physics->ActivatePhysics();
        self->_collectableItemsInTank.push_back(jumping);
    });
}

// The turn is multiplied on the right of the rotation, so a roller spins about its own right axis
// however it is placed. The right roller turns against the other two. Missing bodies are skipped.
void ShredderBuildingTankController::MoveShredders() {
    const float turn = shredderRotationSpeed * Time::deltaTime();
    const auto roll = [](Rigidbody* body, float degrees) {
        if (body) body->MoveRotation(body->rotation() * Math::AngleAxis(degrees, Math::right));
    };
    roll(leftShredderRigidbody.Get(), turn);
    roll(middleShredderRigidbody.Get(), turn);
    roll(rightShredderRigidbody.Get(), -turn);
}

void ShredderBuildingTankController::Prune() {
    std::erase_if(_collectableItemsInTank, [](const Ref<CollectableItem>& item) { return !item; });
    std::erase_if(_itemsJumpingIn, [](const Ref<CollectableItem>& item) { return !item; });
}

// Removes one batch from the front of the list, so junk that landed first goes first. With 12
// items and a batch of 5, the first 5 go and 7 stay; with 4 items nothing changes and the result
// is false. Prune comes first so that empty Refs cannot fill up a batch.
bool ShredderBuildingTankController::DespawnTankItems() {
    Prune();
    // A setting of zero or less still shreds one item, so a true result means that at least one
    // entry left the tank.
    const int batch = std::max(junkAmountToShred, 1);
    if (static_cast<int>(_collectableItemsInTank.size()) < batch) return false;
    // The batch is copied and erased from the tank before despawning begins, so a change to the
    // tank list during the loop cannot disturb the iteration.
    const std::vector<Ref<CollectableItem>> shredded(_collectableItemsInTank.begin(),
                                                     _collectableItemsInTank.begin() + batch);
    _collectableItemsInTank.erase(_collectableItemsInTank.begin(), _collectableItemsInTank.begin() + batch);
    for (const Ref<CollectableItem>& item : shredded) {
        if (!item) continue;
        if (PoolManager::Instance)
            PoolManager::Instance->Spawn(Pools::Types::JunkShredParticle, item->transform().position(),
                                         Math::identity);
        // Despawned after the particle is placed, because the particle needs the item's position.
        item->ResetAndDespawn();
    }
    return true;
}

// Landed items come first, then those still jumping. Both kinds go into the same record, so a junk
// saved in mid-jump is restored as an ordinary tank item. Poses are taken relative to
// tankJunksHolder, the same parent ApplyRecord passes when it spawns them.
std::vector<CollectableSaveDataWithTransformInfo> ShredderBuildingTankController::GetTankItemsSaveData()
    const {
    std::vector<CollectableSaveDataWithTransformInfo> records;
    for (const auto* list : {&_collectableItemsInTank, &_itemsJumpingIn})
        for (const Ref<CollectableItem>& item : *list)
            if (item) records.push_back(BuildingItemRecords::Posed(*item, tankJunksHolder.Get()));
    return records;
}

void ShredderBuildingTankController::CalculateTankSizeWithUpgrade() {
    Log::Info("Building Values Calculating => Shredder Building Tank Controller");
    if (!tankTransform || !_upgradeTarget) return;
    const Upgrade* upgrade =
        GameUpgradesManager::Instance
            ? GameUpgradesManager::Instance->GetUpgradeByUpgradeType(UpgradeType::ShredderBuildingCapacity)
            : nullptr;
    if (!upgrade) return;
    const Vector3 maxSize = GameDataManager::Instance
                                ? GameDataManager::Instance->ShredderBuildingData().tankMaxSize
                                : ShredderBuildingData{}.tankMaxSize;
    const Vector3 initial = _initialTankScale;
    // With authored upgrade values just the height changes, and width and depth keep their initial
    // scale. The linear growth below is for an upgrade without such values.
    if (!upgrade->upgradeValues.empty()) {
        tankTransform->SetLocalScale(
            Vector3(initial.x,
                    Utility::GetUpgradedValue(UpgradeType::ShredderBuildingCapacity, initial.y, maxSize.y,
                                              *_upgradeTarget, true),
                    initial.z));
        return;
    }
    // maxLevel is the divisor below, so zero has to be ruled out.
    if (upgrade->maxLevel <= 0) return;
    // Level 1 means zero steps and thus the initial size. With height 1, maximum 2 and maxLevel 5,
    // level 3 gives 2 steps and a height of 1 + 1 / 5 * 2 = 1.4.
    const float steps = static_cast<float>(upgrade->GetCurrentLevel(*_upgradeTarget) - 1);
    const float levels = static_cast<float>(upgrade->maxLevel);
    // Width and depth grow by the same amount, worked out from x. A maximum x at or below the
    // initial one gives 0, so the tank does not get narrower.
    const float grow = maxSize.x > initial.x ? (maxSize.x - initial.x) / levels * steps : 0.0f;
    tankTransform->SetLocalScale(
        Vector3(initial.x + grow, initial.y + (maxSize.y - initial.y) / levels * steps, initial.z + grow));
}

void ShredderBuildingTankController::OnUpgradeApplied(const Upgrade& upgrade) {
    if (upgrade.upgradeType == UpgradeType::ShredderBuildingCapacity) CalculateTankSizeWithUpgrade();
}

void ShredderBuildingTankController::OnPlayerEnteredArea(PlayerCharacter& /*player*/) {
    const SaveManager* save = SaveManager::Instance.Get();
    // Checked on entry, before Update has taken the first junk, so the event stands for a player
    // who arrives with junk to drop.
    if (save && save->GetCurrentJunkAmount() > 0 && GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::JunkDropped);
}

// The item may be in either list, depending on whether it had landed. Once erased it is no longer
// counted, shredded or saved as tank junk, and a jump still running will not add it on completion.
void ShredderBuildingTankController::OnItemFallsIntoGround(CollectableItem& item) {
    Erase(_collectableItemsInTank, item);
    Erase(_itemsJumpingIn, item);
}

void ShredderBuildingTankController::OnLoadCompleted() {
    Log::Info(std::string("Load Completed => Shredder Building Tank Controller \nIs Save Data Null => ") +
              (StoredRecord() ? "False" : "True"));
    ApplyRecord();
}

std::shared_ptr<ShredderBuildingSaveData> ShredderBuildingTankController::StoredRecord() const {
    // A record of another kind counts as none.
    return _shredderBuildingSaveController ? std::dynamic_pointer_cast<ShredderBuildingSaveData>(
                                                 _shredderBuildingSaveController->BuildingSaveData())
                                           : nullptr;
}

void ShredderBuildingTankController::ApplyRecord() {
    // Set even when there is no record, because from here on the tank's contents are the real
    // state and Save may write them.
    _isSetUp = true;
    CalculateTankSizeWithUpgrade();
    const auto record = StoredRecord();
    if (!record) return;
    if (record->tankItems) {
        const std::string owner = "ShredderBuildingTankController '" + gameObject().name + "'";
        for (const CollectableSaveDataWithTransformInfo& saved : *record->tankItems) {
            CollectableItem* item = BuildingItemRecords::SpawnSaved(saved, tankJunksHolder.Get(), owner);
            if (!item) continue;
            item->transform().SetLocalScale(Vector3(1.0f));  // a model caught growing in its jump
            item->SetActiveState(false, 0.0f);               // lying in the tank, not for the magnet
            // Restored junk skips the jump and counts towards a batch at once.
            _collectableItemsInTank.emplace_back(*item);
        }
    }
    // The thrower's money is restored from here because it shares the shredder's record; passing
    // true gives the items the model that fits their value.
    if (record->moneys && _moneyThrower) _moneyThrower->CreateSavedMoneys(*record->moneys, true);
}
