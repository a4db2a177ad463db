/*
 * Turns the state of the sifting building and its tank into one record, and fetches the stored
 * record back. Save reads live values from both components into a new record, while Load only
 * replaces `buildingSaveData` and changes nothing in the scene. The tank restores its own items
 * from that record later, which is why Save has to wait until both components are set up.
 */
#include "game/town/sifting/SiftingBuildingSaveController.h"

#include <memory>

#include "game/framework/save/SaveManager.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

bool SiftingBuildingSaveController::FindComponents() {
    // Looked up on use: the town may ask before this component's own Awake has run.
    if (!_siftingBuilding) _siftingBuilding = gameObject().GetComponent<SiftingBuilding>();
    if (!_tankController) _tankController = gameObject().GetComponent<SiftingBuildingTankController>();
    // A component that was not found leaves its reference empty, so the next Save or Load looks
    // for it again.
    return _siftingBuilding && _tankController;
}

void SiftingBuildingSaveController::Save() {
    if (!FindComponents()) {
        Log::Error(
            "SiftingBuildingSaveController '" + gameObject().name +
            "': needs a SiftingBuilding and a SiftingBuildingTankController on its object; not saved.");
        return;
    }
    // Its components have not taken the fetched record yet (hidden during the load): saving their empty
    // state now would replace the stored one.
    if (buildingSaveData && (!_siftingBuilding->IsSetUp() || !_tankController->IsSetUp())) return;
    // A new object replaces the old record instead of being written into it, so a holder of the
    // earlier pointer keeps unchanged data.
    buildingSaveData = std::make_shared<SiftingBuildingSaveData>(
        _siftingBuilding->BuildingID(), _siftingBuilding->BuildingSubID(),
        _tankController->GetTankItemsSaveDatas(), _siftingBuilding->GetCurrentCollectableStackItemDatas(),
        _siftingBuilding->SiftingTimer());
}

void SiftingBuildingSaveController::Load() {
    if (!FindComponents()) {
        Log::Error(
            "SiftingBuildingSaveController '" + gameObject().name +
            "': needs a SiftingBuilding and a SiftingBuildingTankController on its object; not loaded.");
        return;
    }
    if (!SaveManager::Instance) {
        Log::Warning("SiftingBuildingSaveController '" + gameObject().name +
                     "': no SaveManager; nothing loaded.");
        return;
    }
    auto found = SaveManager::Instance->GetBuildingSaveDataByBuildingID(_siftingBuilding->BuildingID(),
                                                                        _siftingBuilding->BuildingSubID());
    // When nothing is stored under this pair of IDs, the record already held stays in place.
    if (found) buildingSaveData = std::move(found);
}
