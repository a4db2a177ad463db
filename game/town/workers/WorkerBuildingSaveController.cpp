#include "game/town/workers/WorkerBuildingSaveController.h"

#include <memory>

#include "game/framework/save/SaveManager.h"
#include "game/town/workers/WorkerBuilding.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

WorkerBuilding* WorkerBuildingSaveController::Building() {
    // Looked up on use: the town may ask before this component's own Awake has run.
    if (!workerBuilding) workerBuilding = gameObject().GetComponent<WorkerBuilding>();
    return workerBuilding.Get();
}

void WorkerBuildingSaveController::Save() {
    const WorkerBuilding* building = Building();
    if (!building) {
        Log::Error("WorkerBuildingSaveController '" + gameObject().name +
                   "': no WorkerBuilding on its object; not saved.");
        return;
    }
    // Not set up yet (hidden since the scene began, or its load still to come): the stored record stands.
    if (!building->IsSetUp()) {
        if (!buildingSaveData) Load();
        if (buildingSaveData) return;
    }
    buildingSaveData = std::make_shared<WorkerBuildingSaveData>(
        building->BuildingID(), building->BuildingSubID(), building->HiredWorkerCount(),
        building->WorkerOfferShowed());
}

void WorkerBuildingSaveController::Load() {
    const WorkerBuilding* building = Building();
    if (!building || !SaveManager::Instance) {
        Log::Warning("WorkerBuildingSaveController '" + gameObject().name +
                     "': no WorkerBuilding or no SaveManager; nothing loaded.");
        return;
    }
    if (auto found = SaveManager::Instance->GetBuildingSaveDataByBuildingID(building->BuildingID(),
                                                                            building->BuildingSubID()))
        buildingSaveData = std::move(found);
}
