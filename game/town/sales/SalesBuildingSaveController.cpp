/*
 * Builds a fresh record from the building's current state on Save and fetches the stored one on
 * Load. Both go through the SalesBuilding found in Awake and exchange data through the inherited
 * buildingSaveData, which the building's setup and the save pass share.
 */
#include "game/town/sales/SalesBuildingSaveController.h"

#include <string>

#include "game/framework/save/SaveManager.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void SalesBuildingSaveController::Awake() {
    _salesBuilding = gameObject().GetComponent<SalesBuilding>();
}

void SalesBuildingSaveController::Save() {
    const SalesBuilding* building = _salesBuilding.Get();
    if (!building) {
        Log::Warning("SalesBuildingSaveController on '" + gameObject().name +
                     "' has no SalesBuilding to save");
        return;
    }
    // A building that is not set up but has no record yet still writes one, so the early return
    // applies just when there is something to preserve.
    if (!building->IsSetUp() && buildingSaveData) return;
    // A building without a truck saves a travelled distance of 0.
    const ::SalesTruckMovementController* truck = building->SalesTruckMovementController();
    auto record = std::make_shared<SalesBuildingSaveData>(
        building->BuildingID(), building->GetCurrentStateID(),
        building->GetCurrentCollectableStackItemDatas(), building->IsCurrentStackMoney(),
        building->ExhangeTimer(), truck ? truck->DistanceTravelled() : 0.0f);
    // Under its own sub ID: a second sales building sharing the first one's record would hand the first
    // one's load and money to whichever saved last, and both would restore the same pile.
    record->BuildingSubID = building->BuildingSubID();
    // Has to come before the move below, which leaves record empty.
    Log::Info("Sales Building Saved => LastStateID: " + record->LastStateID.value_or("None") +
              ", CurrentStackItems: " +
              std::to_string(record->CurrentStackItems ? record->CurrentStackItems->size() : 0) +
              ", IsCurrentStackMoney: " + (record->IsCurrentStackMoney ? "True" : "False") +
              ", TimePassedOnExchangeGoods: " + std::to_string(record->TimePassedOnExchangeGoods) +
              ", TruckPassedDistanceAlongPath: " + std::to_string(record->TruckPassedDistanceAlongPath));
    buildingSaveData = std::move(record);
}

void SalesBuildingSaveController::Load() {
    if (!SaveManager::Instance) return;
    const SalesBuilding* building = _salesBuilding.Get();
    // Without a building the lookup falls back to the Sale kind with sub ID 0.
    const ::BuildingID id = building ? building->BuildingID() : ::BuildingID::Sale;
    const int subID = building ? building->BuildingSubID() : 0;
    // A lookup that finds nothing leaves the current record in place instead of clearing it.
    if (auto found = SaveManager::Instance->GetBuildingSaveDataByBuildingID(id, subID))
        buildingSaveData = std::move(found);
}
