/*
 * Keeps the list of buildings under its object and decides which are visible from the initial
 * kinds, the kinds the save holds as revealed, and the level rows in the game data. A pass shortly
 * after Start settles the whole town; later, a completed level transition can reveal one more
 * kind. The save holds the lasting state and the objects' active flags follow it. Both paths
 * refresh the navmesh after changing what is shown.
 */
#include "game/town/TownController.h"

#include <algorithm>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/Building.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

Ref<TownController> TownController::Instance;

namespace {

const std::vector<BuildingIDLevelToRevealEntry>& RevealEntries() {
    // Static because a reference to it is returned; without game data there are simply no rows.
    static const std::vector<BuildingIDLevelToRevealEntry> none;
    GameDataManager* data = GameDataManager::Instance.Get();
    return data ? data->BuildingIDLevelToRevealEntries() : none;
}

// Without a save manager the level is 0, so rows for higher levels stay closed.
int CurrentLevelCounter() {
    SaveManager* save = SaveManager::Instance.Get();
    return save ? save->GetLevelCounter() : 0;
}

bool IsRevealed(BuildingID buildingID) {
    SaveManager* save = SaveManager::Instance.Get();
    return save && save->IsBuildingRevealed(buildingID);
}

void WarnNoBuilding(BuildingID buildingID) {
    Log::Warning("Town has no building to reveal for " + std::string(NameOf(buildingID).value_or("?")));
}

void MarkRevealed(BuildingID buildingID) {
    if (SaveManager* save = SaveManager::Instance.Get()) save->AddBuildingIDToRevealedBuildings(buildingID);
}

}  // namespace

void TownController::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = Ref<TownController>(this);
    // Hidden buildings must be collected too, as a later reveal finds the building to switch on in
    // this list.
    for (Building* building : gameObject().GetComponentsInChildren<Building>(true))
        allBuildings.emplace_back(building);
    townSaveController = Ref<::TownSaveController>(GetComponent<::TownSaveController>());
}

void TownController::OnEnable() {
    EventManager::Get<LevelTransitionCompleted>().AddListener(this,
                                                              &TownController::OnLevelTransitionCompleted);
}

void TownController::OnDisable() {
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(this,
                                                                 &TownController::OnLevelTransitionCompleted);
}

void TownController::Start() {
    // A duplicate awaiting destruction must not run the pass: its list is empty, yet it would
    // still mark rows as revealed in the save.
    if (Instance.Get() != this) return;
    Tweens::DelayedCall(0.1f, [self = Ref<TownController>(this)] {
        if (!self) return;
        for (const Ref<Building>& ref : self->allBuildings) {
            Building* building = ref.Get();
            if (!building) continue;
            const BuildingID id = building->BuildingID();
            // Decided by kind, so buildings that differ only in sub id get the same answer. A kind
            // that is neither initial nor revealed is switched off, even if the scene has it
            // active.
            const bool initial = std::find(self->initialBuildings.begin(), self->initialBuildings.end(),
                                           id) != self->initialBuildings.end();
            building->gameObject().SetActive(initial || IsRevealed(id));
        }
        // Rows the player passed without seeing them revealed (an older save, a second row of one level).
        const int levelCounter = CurrentLevelCounter();
        for (const BuildingIDLevelToRevealEntry& entry : RevealEntries()) {
            // With a counter of 7, unrevealed rows for levels 3 and 7 are caught up and one for
            // level 8 waits. This is quieter than RevealBuilding: no BuildingRevealed event, no
            // tutorial and no save request.
            if (entry.level > levelCounter || IsRevealed(entry.buildingID)) continue;
            MarkRevealed(entry.buildingID);
            if (Building* building = self->GetBuildingByBuildingID(entry.buildingID, 0)) {
                building->gameObject().SetActive(true);
            } else {
                WarnNoBuilding(entry.buildingID);
            }
        }
        // Sent once, after all the switching, so the refresh covers the final set of buildings.
        EventManager::Get<RefreshNavmeshSurface>().Execute();
    });
}

void TownController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

// Refs to buildings destroyed since they were registered are empty and are skipped.
Building* TownController::GetBuildingByBuildingID(::BuildingID buildingID, int subID) const {
    for (const Ref<Building>& ref : allBuildings) {
        Building* building = ref.Get();
        if (building && building->BuildingID() == buildingID && building->BuildingSubID() == subID)
            return building;
    }
    return nullptr;
}

std::vector<Building*> TownController::GetBuildingsByBuildingID(::BuildingID buildingID) const {
    std::vector<Building*> found;
    for (const Ref<Building>& ref : allBuildings) {
        Building* building = ref.Get();
        if (building && building->BuildingID() == buildingID) found.push_back(building);
    }
    return found;
}

void TownController::AddBuildingToAllBuildings(Building& building) {
    if (GetBuildingByBuildingID(building.BuildingID(), building.BuildingSubID())) return;
    allBuildings.emplace_back(&building);
}

// The kind is marked before the building is looked at, so the reveal is remembered even if the
// town has nothing to show for it.
void TownController::RevealBuilding(::BuildingID buildingID, Tutorial* tutorial) {
    Building* building = GetBuildingByBuildingID(buildingID, 0);
    MarkRevealed(buildingID);
    if (!building) {
        // Kept as revealed, so the kind shows once the town has it; a waiting step is let go.
        WarnNoBuilding(buildingID);
        if (tutorial) EventManager::Get<TutorialEnded>().Execute(tutorial);
        return;
    }
    building->gameObject().SetActive(true);
    // Sent once the building is active and before the save request below: TownSaveController
    // answers it by listing the building's save controller, which puts the new building among
    // those to be saved.
    EventManager::Get<BuildingRevealed>().Execute(buildingID);
    building->StartBuildingTutorial(tutorial);
    EventManager::Get<RefreshNavmeshSurface>().Execute();
    if (SaveController* save = SaveController::Instance.Get()) save->Save();
}

void TownController::OnLevelTransitionCompleted() {
    const int levelCounter = CurrentLevelCounter();
    const auto& entries = RevealEntries();
    // Takes the first row for exactly this level. If rows A and B share level 4, A is found; when
    // A is already revealed the method stops without trying B, which is left to the pass in Start.
    const auto row = std::find_if(
        entries.begin(), entries.end(),
        [levelCounter](const BuildingIDLevelToRevealEntry& e) { return e.level == levelCounter; });
    if (row == entries.end() || IsRevealed(row->buildingID)) return;
    // Copied out because the row belongs to the game data's list, which the delayed call should
    // not depend on.
    const BuildingID buildingID = row->buildingID;
    Tweens::DelayedCall(0.1f, [self = Ref<TownController>(this), buildingID] {
        if (self) self->RevealBuilding(buildingID, nullptr);
    });
}
