/*
 * Runs the dirt-to-ingot cycle and the hand-over of finished ingots. Each Update first forgets
 * ingots whose flight is over, then tries to turn tank items into an ingot, then serves the
 * characters recorded as standing in the output areas. Upgrades and power-ups change the period,
 * capacity and quality through events, and the same values are computed in full at start and after
 * a load. The stored output and timer are applied once the load completes, or at start when no
 * load is pending, and _isSetUp marks that point.
 */
#include "game/town/sifting/SiftingBuilding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/statemachine/StateController.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/collectables/AddToStack.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sifting/SiftingBuildingSaveController.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "game/town/workers/WorkerCharacter.h"
#include "game/ui/hud/CollectableStackMaxIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace {

constexpr const char* collectIngotStateID = "CollectIngot";

using PlayerHandler = Delegate<void(PlayerCharacter&)>;
using WorkerHandler = Delegate<void(WorkerCharacter&)>;
using LoadHandler = Delegate<void()>;

// Without a GameDataManager the default-constructed tuning is used, so the upgrade calculations
// still have numbers to work from.
SiftingBuildingData Tuning() {
    return GameDataManager::Instance ? GameDataManager::Instance->SiftingBuildingData()
                                     : SiftingBuildingData{};
}

}  // namespace

// Worked out on each call, so a power-up acts on the period already running. With siftingFrequency
// 4, the period falls to about 1.33 s, and a timer standing at 2 s is due at the next Update.
float SiftingBuilding::CurrentSiftingPeriod() const {
    return _isProcessingSpeedPowerUpActive ? siftingFrequency / powerUpPeriodDivisor : siftingFrequency;
}

// Ingots in flight are appended after the stacked ones because they have left the output but are
// not yet in their character's stack; leaving them out would lose them in a save made during the
// flight.
std::vector<CollectableItemData> SiftingBuilding::GetCurrentCollectableStackItemDatas() const {
    std::vector<CollectableItemData> records;
    if (collectableStack) records = collectableStack->GetCollectableItemData();
    for (const LeavingIngot& leaving : _leavingIngots) {
        // Only while it is still on its way: once it lands, its character's stack saves it.
        if (!leaving.item || !leaving.owner || !leaving.item->IsFlyingToCollector()) continue;
        // The same tests as in PruneLeavingIngots, repeated because a save can come after an
        // ingot's flight has ended but before the next Update has pruned the list.
        if (leaving.item->transform().parent() != &leaving.owner->transform()) continue;
        records.push_back(leaving.item->CollectableItemData());
    }
    return records;
}

void SiftingBuilding::Awake() {
    _siftingBuildingTankController = gameObject().GetComponent<::SiftingBuildingTankController>();
    _siftingBuildingSaveController = gameObject().GetComponent<SiftingBuildingSaveController>();
    _upgradeTarget = gameObject().GetComponent<UpgradeTarget>();
}

void SiftingBuilding::OnEnable() {
    EventManager::Get<UpgradeApplied>().AddListener(this, &SiftingBuilding::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().AddListener(this, &SiftingBuilding::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().AddListener(this, &SiftingBuilding::OnPowerUpExpired);
    if (playerInteractionArea) {
        _subscribedPlayerArea = playerInteractionArea;
        _subscribedPlayerArea->PlayerEnteredArea.Add(
            PlayerHandler(this, &SiftingBuilding::OnPlayerEnteredArea));
        _subscribedPlayerArea->PlayerExitedArea.Add(
            PlayerHandler(this, &SiftingBuilding::OnPlayerExitedArea));
    }
    if (workerInteractionArea) {
        _subscribedWorkerArea = workerInteractionArea;
        _subscribedWorkerArea->WorkerEnteredArea.Add(
            WorkerHandler(this, &SiftingBuilding::OnWorkerEnteredArea));
        _subscribedWorkerArea->WorkerExitedArea.Add(
            WorkerHandler(this, &SiftingBuilding::OnWorkerExitedArea));
    }
    if (_siftingBuildingSaveController) {
        _subscribedSaveController = _siftingBuildingSaveController;
        _subscribedSaveController->LoadCompleted.Add(LoadHandler(this, &SiftingBuilding::OnLoadCompleted));
    }
    // Power-up events are not heard while disabled, so the flag is read afresh from the controller
    // instead of trusting its last value.
    RefreshPowerUpFlag();
    // Hidden while its record was on its way, the load never completed: it restores what was fetched.
    if (_started && !_isSetUp && !IsLoadPending()) ApplyRecord();
}

void SiftingBuilding::OnDisable() {
    EventManager::Get<UpgradeApplied>().RemoveListener(this, &SiftingBuilding::OnUpgradeApplied);
    EventManager::Get<PowerUpActivated>().RemoveListener(this, &SiftingBuilding::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().RemoveListener(this, &SiftingBuilding::OnPowerUpExpired);
    if (_subscribedPlayerArea) {
        _subscribedPlayerArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &SiftingBuilding::OnPlayerEnteredArea));
        _subscribedPlayerArea->PlayerExitedArea.RemoveLast(
            PlayerHandler(this, &SiftingBuilding::OnPlayerExitedArea));
    }
    if (_subscribedWorkerArea) {
        _subscribedWorkerArea->WorkerEnteredArea.RemoveLast(
            WorkerHandler(this, &SiftingBuilding::OnWorkerEnteredArea));
        _subscribedWorkerArea->WorkerExitedArea.RemoveLast(
            WorkerHandler(this, &SiftingBuilding::OnWorkerExitedArea));
    }
    if (_subscribedSaveController)
        _subscribedSaveController->LoadCompleted.RemoveLast(
            LoadHandler(this, &SiftingBuilding::OnLoadCompleted));
    // OnEnable sets these references only for areas and controllers that are present. Clearing
    // them keeps an old one from lasting into a later OnDisable, which would then remove a handler
    // that was not added in between.
    _subscribedPlayerArea = nullptr;
    _subscribedWorkerArea = nullptr;
    _subscribedSaveController = nullptr;
    // Exits are not heard while disabled; one still inside is recorded again when its area wakes.
    _stackOwners.clear();
}

// _started is what lets a later OnEnable apply the record itself. On the first enable it is still
// false, so that work is left to this method or to the load event.
void SiftingBuilding::Start() {
    _started = true;
    // Computed again once a record is in; a building no load pass reaches (bought or revealed later)
    // starts from these values alone.
    CalculateAllBuildingValuesWithUpgrades();
    RefreshPowerUpFlag();
    // The load may already have completed before this runs; testing _isSetUp keeps the stored
    // ingots from being created a second time.
    if (!_isSetUp && !IsLoadPending()) ApplyRecord();
}

// A building without a save controller has no load to wait for, so it counts as not pending and
// sets itself up at once.
bool SiftingBuilding::IsLoadPending() const {
    return _siftingBuildingSaveController && _siftingBuildingSaveController->WillBeLoaded();
}

// Sifting is checked before the hand-over, so when a full output loses an ingot to a character,
// the replacement is made in the next Update at the earliest.
void SiftingBuilding::Update() {
    PruneLeavingIngots();
    CheckForSifting();
    CheckForCharacterStack();
}

// Fills all three values in one go, where OnUpgradeApplied recomputes just the one that changed;
// both use the same tuning limits and flags and have to stay in step. Capacity and quality are cut
// down to whole numbers, so 2.9 becomes 2.
void SiftingBuilding::CalculateAllBuildingValuesWithUpgrades() {
    Log::Info("Building Values Calculating => Sifting Building");
    if (!_upgradeTarget) {
        Log::Warning("SiftingBuilding '" + gameObject().name +
                     "': no UpgradeTarget on its object; the upgrade values stay as they are.");
        return;
    }
    const SiftingBuildingData tuning = Tuning();
    siftingFrequency =
        Utility::GetUpgradedValue(UpgradeType::SiftingBuildingProcessSpeed, tuning.baseSiftingFrequency,
                                  tuning.minSiftingFrequency, *_upgradeTarget, true);
    if (collectableStack)
        collectableStack->SetStackCapacity(static_cast<int>(Utility::GetUpgradedValue(
            UpgradeType::SiftingBuildingCapacity, static_cast<float>(tuning.baseIngotStackCapacity),
            static_cast<float>(tuning.maxIngotStackCapacity), *_upgradeTarget, false)));
    siftingProcessQualityLevel = static_cast<int>(Utility::GetUpgradedValue(
        UpgradeType::SiftingBuildingProcessQuality, static_cast<float>(tuning.baseSiftingQuality),
        static_cast<float>(tuning.maxSiftingQuality), *_upgradeTarget, true));
}

// An attempt needs both an elapsed period and room on the output. Room is checked before the tank
// is touched, so a full output consumes no dirt.
void SiftingBuilding::CheckForSifting() {
    _siftingTimer += Time::deltaTime();
    // A full output lets the timer run on, so the next ingot follows as soon as one is taken.
    if (_siftingTimer < CurrentSiftingPeriod() || !collectableStack || !collectableStack->HasCapacity())
        return;
    // Reset before the tank is asked, so an attempt that finds too little dirt also costs a whole
    // period: with 4 s, a miss is followed by the next try 4 s later, even if dirt arrives
    // meanwhile.
    _siftingTimer = 0.0f;
    if (!_siftingBuildingTankController ||
        !_siftingBuildingTankController->DespawnTankItems(dirtAmountNeededForSifting))
        return;
    SpawnIngot();
}

// Expects collectableStack to be set, which CheckForSifting has tested before calling. The first
// row with the current quality level wins, so a second row for the same level has no effect.
void SiftingBuilding::SpawnIngot() {
    const auto row =
        std::find_if(processQualityLevelPoolTypeEntries.begin(), processQualityLevelPoolTypeEntries.end(),
                     [this](const ProcessQualityLevelIngotInfoEntry& entry) {
                         return entry.qualityLevel == siftingProcessQualityLevel;
                     });
    if (row == processQualityLevelPoolTypeEntries.end()) {
        Log::Error("SiftingBuilding '" + gameObject().name + "': no quality row for level " +
                   std::to_string(siftingProcessQualityLevel) + "; no ingot made.");
        return;
    }
    if (!PoolManager::Instance) {
        Log::Error("SiftingBuilding '" + gameObject().name + "': no PoolManager; no ingot made.");
        return;
    }
    // Without an output point the ingot appears at the building's own position.
    const Vector3 position = outputPoint ? outputPoint->position() : transform().position();
    GameObject* object = PoolManager::Instance->Spawn(Pools::Types::Ingot, position, Math::identity);
    CollectableItem* ingot = object ? object->GetComponent<CollectableItem>() : nullptr;
    if (!ingot) {
        Log::Error("SiftingBuilding '" + gameObject().name + "': the Ingot pool gave no item.");
        if (object) PoolManager::Instance->Despawn(Pools::Types::Ingot, *object);
        return;
    }
    // The value and material go into the item's data, which is what the save collects, while the
    // material changer below alters the look. Both take the same row, so a restored ingot can
    // match the one that was made.
    ingot->CollectableItemData().SetValue(row->ingotValue);
    ingot->CollectableItemData().SetMaterialID(row->materialID, row->uvChannel);
    if (auto* changer = object->GetComponent<CollectableMaterialChanger>())
        changer->ChangeMaterial(row->materialID, row->uvChannel);
    if (auto* addToStack = object->GetComponent<AddToStack>()) {
        addToStack->Execute(collectableStack->gameObject());
    } else {
        Log::Error("SiftingBuilding '" + gameObject().name + "': the ingot has no AddToStack; returned.");
        // An ingot that cannot join the stack goes back to its pool instead of staying loose at
        // the output point.
        ingot->ResetAndDespawn();
    }
}

// Serves the recorded characters in the order they entered. One pass can hand out several ingots,
// one per record at most, so the remaining count is tested again for each record.
void SiftingBuilding::CheckForCharacterStack() {
    if (!collectableStack) return;
    for (StackOwner& record : _stackOwners) {
        if (collectableStack->ItemCount() == 0) return;
        // A character whose stack is full is passed over before its timer is ticked, so the time
        // spent full does not count towards its next ingot.
        if (!record.owner || !record.collectibleStack || !record.collectibleStack->HasCapacity()) continue;
        if (!record.Tick(Time::deltaTime(), collectionFrequency)) continue;
        // A worker takes ingots only in its collecting state; while it does something else nobody
        // behind it is served this frame.
        if (const auto* states = record.owner->GetComponent<StateController>()) {
            // Having no current state counts as not collecting. An owner without a StateController
            // is not held to this test.
            const auto& state = states->CurrentState();
            if (!state || state->StateID() != collectIngotStateID) return;
        }
        CollectableItem* ingot = collectableStack->GetLastItem(true);
        if (!ingot) return;
        // Noted before the flight starts, so a save made at any time during it can find the ingot.
        // Pruning cannot drop the entry too early, since it next runs in a later Update, after
        // Collect has been called.
        _leavingIngots.push_back({Ref<CollectableItem>(ingot), record.owner});
        ingot->Collect(*record.owner);
    }
}

// An entry stays while the ingot and its owner both exist, the ingot is still flying and it still
// hangs under that owner. Failing any one of these ends the building's responsibility for saving
// it.
void SiftingBuilding::PruneLeavingIngots() {
    std::erase_if(_leavingIngots, [](const LeavingIngot& leaving) {
        return !leaving.item || !leaving.owner || !leaving.item->IsFlyingToCollector() ||
               leaving.item->transform().parent() != &leaving.owner->transform();
    });
}

// A missing controller counts as no power-up, which leaves the normal period in force.
void SiftingBuilding::RefreshPowerUpFlag() {
    _isProcessingSpeedPowerUpActive =
        PowerUpsController::Instance &&
        PowerUpsController::Instance->IsPowerUpActive(PowerUpID::SiftingBuildingProcessingSpeed);
}

// The event is shared, so upgrades meant for other buildings arrive here too and fall through to
// the default case. A new upgrade type for this building needs a case here and a line in
// CalculateAllBuildingValuesWithUpgrades.
void SiftingBuilding::OnUpgradeApplied(const Upgrade& upgrade) {
    if (!_upgradeTarget) return;
    const SiftingBuildingData tuning = Tuning();
    switch (upgrade.upgradeType) {
        case UpgradeType::SiftingBuildingProcessSpeed:
            siftingFrequency = Utility::GetUpgradedValue(upgrade.upgradeType, tuning.baseSiftingFrequency,
                                                         tuning.minSiftingFrequency, *_upgradeTarget, true);
            break;
        case UpgradeType::SiftingBuildingCapacity:
            if (collectableStack)
                collectableStack->SetStackCapacity(static_cast<int>(Utility::GetUpgradedValue(
                    upgrade.upgradeType, static_cast<float>(tuning.baseIngotStackCapacity),
                    static_cast<float>(tuning.maxIngotStackCapacity), *_upgradeTarget, false)));
            // Refreshed after the new capacity is set, so that the indicator is not updated
            // against the old limit.
            if (collectableStackMaxIndicator) collectableStackMaxIndicator->UpdateIndicator();
            break;
        case UpgradeType::SiftingBuildingProcessQuality:
            siftingProcessQualityLevel = static_cast<int>(Utility::GetUpgradedValue(
                upgrade.upgradeType, static_cast<float>(tuning.baseSiftingQuality),
                static_cast<float>(tuning.maxSiftingQuality), *_upgradeTarget, true));
            break;
        default:
            break;
    }
}

void SiftingBuilding::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::SiftingBuildingProcessingSpeed)
        _isProcessingSpeedPowerUpActive = true;
}

void SiftingBuilding::OnPowerUpExpired(PowerUp& powerUp) {
    if (powerUp.powerUpID == PowerUpID::SiftingBuildingProcessingSpeed)
        _isProcessingSpeedPowerUpActive = false;
}

void SiftingBuilding::OnPlayerEnteredArea(PlayerCharacter& player) {
    AddStackOwner(player.gameObject());
    if (GameEventManager::Instance)
        GameEventManager::Instance->SendFirstTimeEvent(FirstTimeEventID::DroppedSoilToSifting);
}

void SiftingBuilding::OnPlayerExitedArea(PlayerCharacter& player) {
    RemoveStackOwner(player.gameObject());
}

void SiftingBuilding::OnWorkerEnteredArea(WorkerCharacter& worker) {
    AddStackOwner(worker.gameObject());
}

void SiftingBuilding::OnWorkerExitedArea(WorkerCharacter& worker) {
    RemoveStackOwner(worker.gameObject());
}

// Makes one record per entry without looking for an existing one, and each exit removes one, so
// entries and exits must stay paired. A character without a stack gets no record, and its exit
// then finds nothing to remove.
void SiftingBuilding::AddStackOwner(GameObject& owner) {
    auto* stack = owner.GetComponentInChildren<::CollectableStack>();
    if (!stack) return;
    _stackOwners.emplace_back(owner, *stack, std::nullopt);
}

void SiftingBuilding::RemoveStackOwner(GameObject& owner) {
    const Ref<GameObject> leaving(owner);
    const auto found = std::find_if(_stackOwners.begin(), _stackOwners.end(),
                                    [&](const StackOwner& record) { return record.owner == leaving; });
    // Erasing one element keeps the others in their order, so the remaining characters keep their
    // turn.
    if (found != _stackOwners.end()) _stackOwners.erase(found);
}

void SiftingBuilding::OnLoadCompleted() {
    // Comes before ApplyRecord so that the output already has its upgraded capacity when the
    // stored ingots are put on it.
    CalculateAllBuildingValuesWithUpgrades();
    Log::Info(std::string("Load Completed => Sifting Building \nIs Save Data Null => ") +
              (StoredRecord() ? "False" : "True"));
    ApplyRecord();
}

std::shared_ptr<SiftingBuildingSaveData> SiftingBuilding::StoredRecord() const {
    // A record of another kind counts as none.
    return _siftingBuildingSaveController ? std::dynamic_pointer_cast<SiftingBuildingSaveData>(
                                                _siftingBuildingSaveController->BuildingSaveData())
                                          : nullptr;
}

// Marks the building as set up even when there is no record, because starting empty is then its
// true state and may be saved. Start and OnEnable test the flag before calling.
void SiftingBuilding::ApplyRecord() {
    _isSetUp = true;
    if (const auto record = StoredRecord()) {
        if (record->stackItemDatas && !record->stackItemDatas->empty() && collectableStack)
            CollectableItemsCreator().CreateItems(*record->stackItemDatas, *collectableStack);
        // A damaged timer (negative, not a number) would hold the next ingot back for good.
        const float saved = record->passedSiftingDuration;
        if (std::isfinite(saved) && saved >= 0.0f) {
            // Continues the interrupted period: 2.5 s saved against a 4 s period leaves 1.5 s to
            // the next attempt. A value beyond the period makes an attempt due at the next Update.
            _siftingTimer = saved;
        } else {
            Log::Warning("SiftingBuilding '" + gameObject().name + "': saved sifting timer " +
                         std::to_string(saved) + " is not usable; starting from 0.");
            _siftingTimer = 0.0f;
        }
    }
    // Last, and outside the record check, so the indicator is refreshed for restored ingots as
    // well as for an empty start.
    if (collectableStackMaxIndicator) collectableStackMaxIndicator->UpdateIndicator();
}
