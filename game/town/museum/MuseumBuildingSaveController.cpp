/*
 * Builds a new save record from the museum's live state on each save, and fetches the stored
 * record by building kind on load. The museum component is looked up once in Awake, and both
 * directions rely on it.
 */
#include "game/town/museum/MuseumBuildingSaveController.h"

#include <string>

#include "game/framework/save/SaveManager.h"
#include "game/town/museum/MuseumBuilding.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void MuseumBuildingSaveController::Awake() {
    _museumBuilding = gameObject().GetComponent<MuseumBuilding>();
}

void MuseumBuildingSaveController::Save() {
    const MuseumBuilding* museum = _museumBuilding.Get();
    if (!museum) {
        Log::Warning("MuseumBuildingSaveController on '" + gameObject().name +
                     "' has no MuseumBuilding to save");
        return;
    }
    // With no record held yet, the save goes ahead even before set-up, as there is nothing to
    // overwrite.
    if (!museum->IsSetUp() && buildingSaveData) return;
    buildingSaveData = std::make_shared<MuseumBuildingSaveData>(
        museum->BuildingID(), museum->GetMoneyStackItemDatas(),
        museum->LastStackIndexAfterStackCapacityReached(), museum->IsCashierAvailable());
    Log::Info(std::string(NameOf(museum->BuildingID()).value_or("?")));
}

void MuseumBuildingSaveController::Load() {
    if (!SaveManager::Instance) return;
    const MuseumBuilding* museum = _museumBuilding.Get();
    const ::BuildingID id = museum ? museum->BuildingID() : ::BuildingID::Museum;
    // When nothing is found, the record held so far stays in place.
    if (auto found = SaveManager::Instance->GetBuildingSaveDataByBuildingID(id, -1))
        buildingSaveData = std::move(found);
}
