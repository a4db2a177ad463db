/*
 * Looks the shredder up anew for each question about it, so a building that is hidden or replaced
 * is noticed at the next call. ActiveShredder is the shared first step, and a null link after it
 * turns into no point, 0 or false. PlayerJunk stands apart and reads the save manager alone.
 */
#include "content/autoplay/ShredderTargets.h"

#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/town/TownController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/shredder/MoneyThrower.h"
#include "game/town/shredder/ShredderBuilding.h"
#include "game/town/shredder/ShredderBuildingTankController.h"
#include "platform/engine/GameObject.h"

namespace {

// An entry that is inactive or of another class is passed over and the search goes on, so a hidden
// shredder listed first does not mask an active one behind it.
ShredderBuilding* ActiveShredder() {
    const TownController* town = TownController::Instance.Get();
    if (!town) return nullptr;
    for (Building* building : town->GetBuildingsByBuildingID(BuildingID::Shredder))
        if (building->gameObject().activeInHierarchy())
            if (auto* shredder = dynamic_cast<ShredderBuilding*>(building)) return shredder;
    return nullptr;
}

// An area counts only while it is active in the hierarchy, so a hidden one gives no place to walk
// to even though it has a position.
std::optional<Vector3> AreaPoint(const PlayerInteractionArea* area) {
    if (!area || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return area->transform().position();
}

}  // namespace

std::optional<Vector3> ShredderTargets::DropPoint() {
    const ShredderBuilding* shredder = ActiveShredder();
    const ShredderBuildingTankController* tank =
        shredder ? shredder->ShredderBuildingTankController() : nullptr;
    return tank ? AreaPoint(tank->playerInteractionArea.Get()) : std::nullopt;
}

std::optional<Vector3> ShredderTargets::MoneyPoint() {
    const ShredderBuilding* shredder = ActiveShredder();
    return shredder ? AreaPoint(shredder->moneyCollectionArea.Get()) : std::nullopt;
}

int ShredderTargets::BatchSize() {
    const ShredderBuilding* shredder = ActiveShredder();
    const ShredderBuildingTankController* tank =
        shredder ? shredder->ShredderBuildingTankController() : nullptr;
    // The 0 also stands for a shredder without a tank controller, so a caller must not divide by
    // it unchecked.
    return tank ? tank->junkAmountToShred : 0;
}

int ShredderTargets::ThrownMoneyCount() {
    const ShredderBuilding* shredder = ActiveShredder();
    return shredder && shredder->moneyThrower ? shredder->moneyThrower->SpawnedMoneyAmount() : 0;
}

int ShredderTargets::CollectableThrownMoneyCount() {
    const ShredderBuilding* shredder = ActiveShredder();
    const Transform* holder =
        shredder && shredder->moneyThrower ? shredder->moneyThrower->moneyHolder.Get() : nullptr;
    if (!holder) return 0;
    int count = 0;
    // Looks at the items under the holder instead of the thrower's own tally, so the two counts
    // can differ: five items of which two are active give 2.
    for (const CollectableItem* item : holder->gameObject().GetComponentsInChildren<CollectableItem>())
        if (item->IsActive()) ++count;
    return count;
}

bool ShredderTargets::IsFull() {
    const ShredderBuilding* shredder = ActiveShredder();
    // Fullness is read from the indicator being switched on; no amount is compared here, so a
    // change in when it is shown changes this answer too.
    return shredder && shredder->moneyMaxIndicator && shredder->moneyMaxIndicator->activeSelf();
}

int ShredderTargets::PlayerJunk() {
    const SaveManager* save = SaveManager::Instance.Get();
    return save ? save->GetCurrentJunkAmount() : 0;
}
