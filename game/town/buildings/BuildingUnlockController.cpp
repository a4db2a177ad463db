/*
 * Sells one building at a spot in the town, either for money handed to the taker or through the
 * panel's transaction. The spot's visuals appear once the save lists the kind as revealed. Both
 * ways of paying meet in UnlockBuildingActions, which closes the spot, opens the padlock if there
 * is one, and through FinishUnlock builds the building and switches the spot off. A saved unlock
 * takes the same path without the padlock. _isBuildingUnlocked is shared by all of this and keeps
 * a second payment from counting.
 */
#include "game/town/buildings/BuildingUnlockController.h"

#include <algorithm>
#include <variant>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/LockController.h"
#include "game/gameplay/takers/MoneyCollectableTaker.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingSaveController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/offers/GenericPanelWithRewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

// These keys are part of the stored data: under a changed name, values saved earlier are no longer
// found.
constexpr const char* unlockedKey = "isUnlocked";
constexpr const char* moneySpentKey = "moneySpent";

using PlayerHandler = Delegate<void(PlayerCharacter&)>;

std::string KindName(BuildingID id) {
    return std::string(NameOf(id).value_or("?"));
}

}  // namespace

void BuildingUnlockController::Awake() {
    _savable = gameObject().GetComponent<SavableObject>();
    if (_savable) {
        _savable->Saving.Add(SavableObject::SavingHandler(this, &BuildingUnlockController::OnSaving));
        _savable->Loading.Add(SavableObject::LoadingHandler(this, &BuildingUnlockController::OnLoading));
    }
}

void BuildingUnlockController::OnDestroy() {
    if (!_savable) return;
    // Removal works with a handler built from the same object and method as the one added in
    // Awake.
    _savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &BuildingUnlockController::OnSaving));
    _savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &BuildingUnlockController::OnLoading));
}

void BuildingUnlockController::OnEnable() {
    EventManager::Get<BuildingRevealed>().AddListener(this, &BuildingUnlockController::OnBuildingRevealed);
    if (playerInteractionArea) {
        // The area subscribed to is remembered on its own, so OnDisable unsubscribes from that
        // very area even if playerInteractionArea has been set to another since.
        _subscribedArea = playerInteractionArea;
        _subscribedArea->PlayerEnteredArea.Add(
            PlayerHandler(this, &BuildingUnlockController::OnPlayerEnteredArea));
        _subscribedArea->PlayerExitedArea.Add(
            PlayerHandler(this, &BuildingUnlockController::OnPlayerExitedArea));
    }
    const Ref<BuildingUnlockController> self(this);
    if (moneyTaker)
        moneyTaker->TakeCompleted = [self](int remaining) {
            if (self) self->OnTakeCompleted(remaining);
        };
    if (unlockPanel)
        unlockPanel->TransactionCompleted = [self] {
            if (self) self->OnTransactionCompleted();
        };
}

void BuildingUnlockController::OnDisable() {
    EventManager::Get<BuildingRevealed>().RemoveListener(this, &BuildingUnlockController::OnBuildingRevealed);
    if (_subscribedArea) {
        _subscribedArea->PlayerEnteredArea.RemoveLast(
            PlayerHandler(this, &BuildingUnlockController::OnPlayerEnteredArea));
        _subscribedArea->PlayerExitedArea.RemoveLast(
            PlayerHandler(this, &BuildingUnlockController::OnPlayerExitedArea));
    }
    _subscribedArea = nullptr;
    if (moneyTaker) moneyTaker->TakeCompleted = nullptr;
    if (unlockPanel) unlockPanel->TransactionCompleted = nullptr;
}

void BuildingUnlockController::Start() {
    // Before the town has any records the saved values never come: the taker asks for the price.
    if (!_loaded) InitializeTaker();
    StartRoutine(CheckRevealedLater());
}

// Decides the first visibility of the spot, one frame after Start at the earliest and not before a
// town exists. Until _checked is set, Update leaves the visuals alone.
Routine BuildingUnlockController::CheckRevealedLater() {
    co_await NextFrame();
    co_await WaitUntil([] { return bool(TownController::Instance); });
    Log::Info("Check if " + KindName(buildingIDToUnlock) + " building revealed!");
    Log::Info(IsKindRevealed() ? "True" : "False");
    _checked = true;
    if (visualsHolder) visualsHolder->SetActive(IsKindRevealed());
}

// Without a SaveManager the kind counts as not revealed, so the spot stays hidden.
bool BuildingUnlockController::IsKindRevealed() const {
    const SaveManager* save = SaveManager::Instance.Get();
    return save && save->IsBuildingRevealed(buildingIDToUnlock);
}

void BuildingUnlockController::Update() {
    // The town reveals kinds silently as it starts (rows the level counter has passed): a spot of such a
    // kind shows as soon as the save says so.
    if (_checked && !_isBuildingUnlocked) ShowIfRevealed();
}

void BuildingUnlockController::ShowIfRevealed() {
    GameObject* visuals = visualsHolder.Get();
    if (visuals && !visuals->activeSelf() && IsKindRevealed()) visuals->SetActive(true);
}

// Shows the spot as soon as its kind is announced, without waiting for Update. A spot already paid
// for is left as it is.
void BuildingUnlockController::OnBuildingRevealed(BuildingID buildingID) {
    if (buildingID != buildingIDToUnlock || _isBuildingUnlocked) return;
    if (visualsHolder) visualsHolder->SetActive(true);
}

// Looks the price up by buildingUnlockControllerID, not by kind, so two spots of one kind can cost
// different amounts. If an id occurs twice, the first row counts.
std::optional<int> BuildingUnlockController::Price() const {
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (data) {
        const auto& rows = data->BuildingUnlockControllerIDUnlockPriceEntries();
        const auto row = std::find_if(rows.begin(), rows.end(), [this](const auto& entry) {
            return entry.id == buildingUnlockControllerID;
        });
        if (row != rows.end()) return row->price;
    }
    Log::Error("BuildingUnlockController '" + gameObject().name + "': no price row with id '" +
               buildingUnlockControllerID + "'; the spot stays locked.");
    return std::nullopt;
}

// Tells the taker how much has been paid and what the full price is. With 30 saved from an earlier
// session and a price of 100, it receives (30, 100). OnLoading calls this again if the record
// arrives after Start.
void BuildingUnlockController::InitializeTaker() {
    if (!moneyTaker || _isBuildingUnlocked) return;
    const std::optional<int> price = Price();
    if (!price) {
        // With no price known the taker must not accept money, as there would be no amount at
        // which the unlock completes.
        moneyTaker->canTake = false;
        return;
    }
    moneyTaker->InitializeCollectableTake(_currentMoneySpentAmount, *price);
}

void BuildingUnlockController::OnPlayerEnteredArea(PlayerCharacter& /*player*/) {
    if (unlockPanel) unlockPanel->gameObject().SetActive(true);
}

void BuildingUnlockController::OnPlayerExitedArea(PlayerCharacter& /*player*/) {
    if (unlockPanel) unlockPanel->gameObject().SetActive(false);
}

void BuildingUnlockController::OnTakeCompleted(int /*remaining*/) {
    // The panel's transaction may have unlocked the spot already; without this check the unlock
    // would be reported and started twice.
    if (_isBuildingUnlocked) return;
    if (GameEventManager::Instance)
        GameEventManager::Instance->BuildingUnlocked(buildingIDToUnlock, buildingSubID, false);
    UnlockBuildingActions(true);
}

void BuildingUnlockController::OnTransactionCompleted() {
    if (_isBuildingUnlocked) return;
    if (unlockPanel) unlockPanel->gameObject().SetActive(false);
    if (GameEventManager::Instance)
        GameEventManager::Instance->BuildingUnlocked(buildingIDToUnlock, buildingSubID, true);
    UnlockBuildingActions(true);
}

void BuildingUnlockController::UnlockBuildingActions(bool withAnim) {
    // Set before the padlock opens, so a save made during the animation already stores the spot as
    // unlocked, and the next load builds the building directly.
    _isBuildingUnlocked = true;
    if (playerInteractionArea) playerInteractionArea->gameObject().SetActive(false);
    if (moneyTaker) moneyTaker->gameObject().SetActive(false);
    // Without a padlock there is nothing to wait for: the paid building comes at once.
    if (!withAnim || !lockController) {
        FinishUnlock();
        return;
    }
    const Ref<BuildingUnlockController> self(this);
    lockController->OpenLock([self] {
        if (self) self->FinishUnlock();
    });
}

void BuildingUnlockController::FinishUnlock() {
    if (buildingSilhouette) buildingSilhouette->SetActive(false);
    RevealBuilding();
    // Comes last: the building hangs under the spot's parent, not under the spot, and so stays
    // active when the spot goes.
    gameObject().SetActive(false);
}

void BuildingUnlockController::RevealBuilding() {
    // One building per spot, however often this is reached.
    if (_unlockedBuilding) return;
    if (!buildingTemplate) {
        Log::Error("BuildingUnlockController '" + gameObject().name +
                   "': no building template; nothing built.");
        return;
    }
    Transform* parent = transform().parent();
    // Built under an inactive holder, so the sub ID and the upgrade target are set before any of the new
    // building's components wakes.
    GameObject& holder = parent ? GameObject::Create("UnlockedBuildingHolder", *parent)
                                : GameObject::Create("UnlockedBuildingHolder");
    holder.SetActive(false);
    GameObject& created = Instantiate(*buildingTemplate, holder.transform());
    created.transform().SetPosition(transform().position());
    Building* building = created.GetComponent<Building>();
    if (building) {
        building->SetBuildingSubID(buildingSubID);
    } else {
        Log::Error("BuildingUnlockController '" + gameObject().name + "': the template '" + created.name +
                   "' has no Building.");
    }
    // The target's id joins kind and sub ID: the Sifting building with sub ID 2 gets "Sifting_2".
    // Two spots with the same kind and sub ID would share one id.
    if (auto* target = created.GetComponent<UpgradeTarget>())
        target->InitializeUpgradeTarget(KindName(buildingIDToUnlock) + "_" + std::to_string(buildingSubID),
                                        false);
    // Moves the building out of the inactive holder while keeping its world position; from here on
    // its components can wake. It has to happen before the holder is destroyed, or the building
    // would go with it.
    created.transform().SetParent(parent, true);
    Destroy(holder);

    // A building made at runtime has to be handed to the town: its save controller so that its
    // record is written with the others, and the building itself for the list of all buildings.
    TownController* town = TownController::Instance.Get();
    if (town && building) {
        if (auto* controller = created.GetComponent<BuildingSaveController>())
            if (TownSaveController* townSave = town->TownSaveController())
                townSave->AddBuildingSaveController(*controller);
        town->AddBuildingToAllBuildings(*building);
    }
    if (building) _unlockedBuilding = building;
    // The new building changes the ground that can be walked on, so the navigation surface is
    // asked to refresh once it stands in place.
    EventManager::Get<RefreshNavmeshSurface>().Execute();
}

void BuildingUnlockController::OnSaving(ObjectSaveData& record) {
    record.SetGenericValue(unlockedKey, _isBuildingUnlocked);
    // The amount is read from the taker, which counts the payments; _currentMoneySpentAmount holds
    // only the value the taker was started with.
    if (moneyTaker) record.SetGenericValue(moneySpentKey, moneyTaker->CurrentTakeAmount());
}

void BuildingUnlockController::OnLoading(const ObjectSaveData& record) {
    // Tells a Start still to come that the taker is set up from the record here.
    _loaded = true;
    if (const auto* value = record.GetValueByKey(unlockedKey)) {
        if (const bool* unlocked = std::get_if<bool>(value)) _isBuildingUnlocked = *unlocked;
    }
    // A spot bought earlier gets its building again at once, with no padlock animation and no
    // second analytics event.
    if (_isBuildingUnlocked) {
        UnlockBuildingActions(false);
        return;
    }
    if (!moneyTaker) return;
    if (const auto* value = record.GetValueByKey(moneySpentKey)) {
        // A value of another type is ignored, and a negative one counts as nothing paid: -5
        // becomes 0.
        if (const int* spent = std::get_if<int>(value)) _currentMoneySpentAmount = std::max(*spent, 0);
    }
    InitializeTaker();
}
