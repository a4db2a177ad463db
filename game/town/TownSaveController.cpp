/*
 * Moves the town's state between the scene and SaveManager. A routine begun in Start restores the
 * loose objects after one frame and the buildings after another; the Save event writes both back.
 * Flags record how far loading has come, so an early save does not replace stored data with the
 * scene's authored state. A building revealed later joins the list through BuildingRevealed.
 */
#include "game/town/TownSaveController.h"

#include <algorithm>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/town/TownController.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingSaveController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/log/Log.h"

void TownSaveController::Awake() {
    saveStateController = Ref<::SaveStateController>(GetComponent<::SaveStateController>());
    if (!saveStateController) {
        Log::Warning("TownSaveController on '" + gameObject().name +
                     "' has no SaveStateController; the town's loose objects are kept in a new one");
        // Loading and saving use saveStateController without testing it, so one must exist from
        // here on.
        saveStateController = Ref<::SaveStateController>(gameObject().AddComponent<::SaveStateController>());
    }
}

void TownSaveController::OnEnable() {
    EventManager::Get<::Save>().AddListener(this, &TownSaveController::SaveTown);
    EventManager::Get<BuildingRevealed>().AddListener(this, &TownSaveController::OnBuildingRevealed);
}

void TownSaveController::OnDisable() {
    EventManager::Get<::Save>().RemoveListener(this, &TownSaveController::SaveTown);
    EventManager::Get<BuildingRevealed>().RemoveListener(this, &TownSaveController::OnBuildingRevealed);
}

namespace {

// Waits a frame before each stage and tests the Ref after each wait, because the town may be
// destroyed meanwhile. The stages come in as function pointers: the lambdas are written inside a
// member function and so may touch private fields, which this free function may not.
Routine LoadTown(Ref<TownSaveController> self, void (*loadObjects)(TownSaveController&),
                 void (*loadBuildings)(TownSaveController&)) {
    co_await NextFrame();
    if (!self) co_return;
    loadObjects(*self);
    co_await NextFrame();
    if (!self) co_return;
    loadBuildings(*self);
}

}  // namespace

void TownSaveController::Start() {
    if (SaveController::Instance) {
        SaveController::Instance->IncreaseSaveRequestNumber();
        // Remembers that the count was raised, so OnDestroy lowers it only if this town raised it.
        countedIn = true;
    } else {
        Log::Warning("TownSaveController on '" + gameObject().name +
                     "': no SaveController; the town is not counted as a saver");
    }
    StartRoutine(LoadTown(
        Ref<TownSaveController>(this),
        [](TownSaveController& town) {
            if (SaveManager* save = SaveManager::Instance.Get()) {
                town.saveStateController->LoadData(save->LoadTownObjects());
            } else {
                Log::Warning("TownSaveController: no SaveManager; the town starts as authored");
            }
            // Set even without a SaveManager: the authored objects are then the town's real state,
            // and later saves may write them.
            town.townObjectsLoaded = true;
        },
        [](TownSaveController& town) {
            // Rebuilds the list from scratch, so a controller added by an early reveal is not
            // listed twice.
            town.buildingSaveControllers.clear();
            for (BuildingSaveController* controller :
                 town.gameObject().GetComponentsInChildren<BuildingSaveController>(true)) {
                // Inactive buildings are searched as well, but only to mark them as passed over;
                // they enter the list if they are revealed later.
                if (controller->gameObject().activeInHierarchy()) {
                    town.buildingSaveControllers.emplace_back(controller);
                } else {
                    controller->loadPass = BuildingSaveController::LoadPass::Skipped;
                }
            }
            // Set before the loads begin, so a controller that is added while another one loads
            // already counts as late in AddBuildingSaveController.
            town.collected = true;
            // A load may activate or hide buildings; walk a copy.
            const auto listed = town.buildingSaveControllers;
            for (const Ref<BuildingSaveController>& ref : listed) {
                BuildingSaveController* controller = ref.Get();
                // An earlier load in this loop may have destroyed or hidden this building.
                if (!controller || !controller->gameObject().activeInHierarchy()) continue;
                controller->Load();
                controller->LoadingCompleted();
            }
        }));
}

void TownSaveController::OnDestroy() {
    if (countedIn && SaveController::Instance) SaveController::Instance->DecreaseSaveRequestNumber();
    countedIn = false;
}

// Compares by object, so a building revealed twice is still saved once per pass. A controller
// added before the load pass keeps its NotYet mark, as the pass may still load it.
void TownSaveController::AddBuildingSaveController(BuildingSaveController& controller) {
    for (const Ref<BuildingSaveController>& listed : buildingSaveControllers)
        if (listed.Get() == &controller) return;
    // Added after the load pass: saved from now on, never loaded.
    if (collected && controller.loadPass == BuildingSaveController::LoadPass::NotYet)
        controller.loadPass = BuildingSaveController::LoadPass::Skipped;
    buildingSaveControllers.emplace_back(&controller);
}

void TownSaveController::OnBuildingRevealed(BuildingID buildingID) {
    TownController* town = TownController::Instance.Get();
    // The event carries only the kind, so the lookup uses sub id 0, the same building that
    // RevealBuilding switches on.
    Building* building = town ? town->GetBuildingByBuildingID(buildingID, 0) : nullptr;
    if (!building) return;
    if (BuildingSaveController* controller = building->GetComponent<BuildingSaveController>())
        AddBuildingSaveController(*controller);
}

// Buildings are handled first, then the loose objects, and each part has its own guard against
// saving before its load. Without a SaveManager nothing is written.
void TownSaveController::SaveTown() {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        Log::Error("TownSaveController on '" + gameObject().name +
                   "': no SaveManager; the town was not saved");
        return;
    }
    for (const Ref<BuildingSaveController>& ref : buildingSaveControllers) {
        BuildingSaveController* controller = ref.Get();
        if (!controller) continue;
        // Its components have not restored themselves yet: their state now would replace the stored one.
        if (controller->WillBeLoaded()) continue;
        // The controller takes in the current state first; the record handed over on the next line
        // is read after that.
        controller->Save();
        save->AddBuildingSaveData(controller->BuildingSaveData());
    }
    if (!townObjectsLoaded) {
        // Before the load the scope holds the authored town, not the player's; keep what is stored.
        save->SaveTownObjects(save->LoadTownObjects());
        return;
    }
    // Refreshes the scope before its data is read for the save.
    saveStateController->SaveData();
    save->SaveTownObjects(saveStateController->ObjectSaveData());
}
