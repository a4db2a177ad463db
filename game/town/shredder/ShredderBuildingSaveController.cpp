/*
 * Moves the shredder's state between its components and the save system. Save gathers the
 * building's IDs, the tank's items and the thrower's money into a new record, while Load fetches
 * the stored one into buildingSaveData. Load spawns nothing itself: the tank controller reads the
 * record later and rebuilds both junk and money from it.
 */
#include "game/town/shredder/ShredderBuildingSaveController.h"

#include <memory>

#include "game/framework/save/SaveManager.h"
#include "game/town/shredder/MoneyThrower.h"
#include "game/town/shredder/ShredderBuilding.h"
#include "game/town/shredder/ShredderBuildingTankController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

bool ShredderBuildingSaveController::FindComponents() {
    // Looked up on use: the town may ask before this component's own Awake has run.
    if (!_shredderBuilding) _shredderBuilding = gameObject().GetComponent<ShredderBuilding>();
    // Found components are kept in their Refs, so later calls repeat the lookup just for those
    // still empty.
    if (!_tankController) _tankController = gameObject().GetComponent<ShredderBuildingTankController>();
    if (!_moneyThrower) _moneyThrower = gameObject().GetComponent<MoneyThrower>();
    return _shredderBuilding && _tankController && _moneyThrower;
}

void ShredderBuildingSaveController::Save() {
    if (!FindComponents()) {
        Log::Error("ShredderBuildingSaveController '" + gameObject().name +
                   "': needs a ShredderBuilding, a ShredderBuildingTankController and a MoneyThrower on its "
                   "object; not saved.");
        return;
    }
    // The tank has not taken the fetched record yet: its empty state now would replace the stored one.
    if (buildingSaveData && !_tankController->IsSetUp()) return;
    // A new object is built instead of changing the old one, so whoever still shares the previous
    // record keeps its contents unchanged.
    buildingSaveData = std::make_shared<ShredderBuildingSaveData>(
        _shredderBuilding->BuildingID(), _shredderBuilding->BuildingSubID(),
        _tankController->GetTankItemsSaveData(), _moneyThrower->GetSpawnedMoneySaveData());
}

void ShredderBuildingSaveController::Load() {
    if (!FindComponents()) {
        Log::Error("ShredderBuildingSaveController '" + gameObject().name +
                   "': needs a ShredderBuilding, a ShredderBuildingTankController and a MoneyThrower on its "
                   "object; not loaded.");
        return;
    }
    if (!SaveManager::Instance) {
        Log::Warning("ShredderBuildingSaveController '" + gameObject().name +
                     "': no SaveManager; nothing loaded.");
        return;
    }
    // The sub ID takes part in the lookup so that two shredders with different sub IDs get
    // separate records.
    auto found = SaveManager::Instance->GetBuildingSaveDataByBuildingID(_shredderBuilding->BuildingID(),
                                                                        _shredderBuilding->BuildingSubID());
    // When nothing is stored, a record already held here stays in place.
    if (found) buildingSaveData = std::move(found);
}
