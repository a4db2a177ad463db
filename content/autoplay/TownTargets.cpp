/*
 * Answers questions about the sifting and sales buildings by finding the building again at each
 * call and following its parts from there. FirstActive does the lookup for both kinds and
 * AreaPoint turns an interaction area into a position. A null anywhere on the way ends in no
 * point, 0 or false, so a count of 0 can mean an empty stack or no building.
 */
#include "content/autoplay/TownTargets.h"

#include <algorithm>

#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "platform/engine/GameObject.h"

namespace {

// T must match the class registered under the ID: an active building that is not a T is skipped,
// and when none fits the result is null, the same as without a town.
template <class T>
T* FirstActive(BuildingID id) {
    const TownController* town = TownController::Instance.Get();
    if (!town) return nullptr;
    for (Building* building : town->GetBuildingsByBuildingID(id)) {
        if (!building->gameObject().activeInHierarchy()) continue;
        if (T* typed = dynamic_cast<T*>(building)) return typed;
    }
    return nullptr;
}

// Gives no position for an area that is hidden, itself or through a parent, so the driver is not
// sent to a spot that is switched off.
std::optional<Vector3> AreaPoint(const PlayerInteractionArea* area) {
    if (!area || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return area->transform().position();
}

}  // namespace

std::optional<Vector3> TownTargets::SiftingDropPoint() {
    const SiftingBuilding* sifting = FirstActive<SiftingBuilding>(BuildingID::Sifting);
    const SiftingBuildingTankController* tank = sifting ? sifting->SiftingBuildingTankController() : nullptr;
    // The drop area belongs to the tank controller, while SiftingOutputPoint uses the area held by
    // the building itself; the two must not be swapped.
    return tank ? AreaPoint(tank->playerInteractionArea.Get()) : std::nullopt;
}

std::optional<Vector3> TownTargets::SiftingOutputPoint() {
    const SiftingBuilding* sifting = FirstActive<SiftingBuilding>(BuildingID::Sifting);
    return sifting ? AreaPoint(sifting->playerInteractionArea.Get()) : std::nullopt;
}

int TownTargets::SiftingOutputCount() {
    const SiftingBuilding* sifting = FirstActive<SiftingBuilding>(BuildingID::Sifting);
    const CollectableStack* output = sifting ? sifting->CollectableStack() : nullptr;
    return output ? output->ItemCount() : 0;
}

int TownTargets::SiftingTankCount() {
    const SiftingBuilding* sifting = FirstActive<SiftingBuilding>(BuildingID::Sifting);
    const SiftingBuildingTankController* tank = sifting ? sifting->SiftingBuildingTankController() : nullptr;
    return tank ? tank->TankItemCount() : 0;
}

std::optional<Vector3> TownTargets::SalePoint() {
    const SalesBuilding* sales = FirstActive<SalesBuilding>(BuildingID::Sale);
    return sales ? AreaPoint(sales->PlayerInteractionAreaForSale()) : std::nullopt;
}

bool TownTargets::IsTruckWaitingForSale() {
    const SalesBuilding* sales = FirstActive<SalesBuilding>(BuildingID::Sale);
    // Wrapping the literal in an optional lets a missing state ID compare as unequal, giving
    // false. The text must equal the sales building's state ID exactly, or this stays false
    // without any error.
    return sales && sales->GetCurrentStateID() == std::optional<std::string>("WaitingForSale");
}

bool TownTargets::SaleAccepts(CollectableItemType type) {
    const SalesBuilding* sales = FirstActive<SalesBuilding>(BuildingID::Sale);
    if (!sales) return false;
    const auto& accepted = sales->AcceptedCollectableTypes();
    // With no accepted types listed the search ends at once and nothing is accepted.
    return std::find(accepted.begin(), accepted.end(), type) != accepted.end();
}

int TownTargets::MoneyPileCount() {
    const SalesBuilding* sales = FirstActive<SalesBuilding>(BuildingID::Sale);
    const CollectableStack* pile = sales ? sales->MoneyStack() : nullptr;
    return pile ? pile->ItemCount() : 0;
}
