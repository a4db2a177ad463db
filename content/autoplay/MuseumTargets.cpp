/*
 * Looks up the museum and the treasures in the live scene on every call and keeps nothing between
 * calls. The desk and pile queries all start from Museum(), and without an active museum they fall
 * back to no point, 0 or false. On the treasure side, NearestSendableTreasure picks a target,
 * IsPanelShown tells whether its panel is up, and PressSendButton clicks a button on that panel.
 * Positions come straight from the scene objects, so an inactive zone gives no point.
 */
#include "content/autoplay/MuseumTargets.h"

#include <limits>

#include "game/flow/DigForTreasureLevel.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/ui/hud/TreasurePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace {

bool Shown(const Ref<Button>& button) {
    return button && button->gameObject().activeInHierarchy();
}

// The collected count is tested first, so below the free limit the money is not looked at. From
// the limit on, having exactly the price is enough: at a price of 50, 50 passes and 49 does not.
// Without a SaveManager nothing can be sent.
bool CanSend(const Treasure& treasure) {
    const SaveManager* save = SaveManager::Instance.Get();
    if (!save) return false;
    if (static_cast<int>(save->GetCollectedTreasureIDs().size()) <
        TreasurePanel::freeSendsBelowCollectedCount)
        return true;
    return save->GetCurrentCurrencyAmount() >= treasure.sendToMuseumPrice;
}

std::optional<Vector3> AreaPoint(const PlayerInteractionArea* area) {
    if (!area || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return area->transform().position();
}

}  // namespace

MuseumBuilding* MuseumTargets::Museum() {
    const TownController* town = TownController::Instance.Get();
    if (!town) return nullptr;
    for (Building* building : town->GetBuildingsByBuildingID(BuildingID::Museum)) {
        // Inactive buildings are passed over, so the result is the first museum that stands
        // active, or null.
        if (!building->gameObject().activeInHierarchy()) continue;
        if (auto* museum = dynamic_cast<MuseumBuilding*>(building)) return museum;
    }
    return nullptr;
}

Treasure* MuseumTargets::NearestSendableTreasure(const DigForTreasureLevel* level, Vector3 from) {
    if (!level) return nullptr;
    Treasure* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Treasure* treasure : level->gameObject().GetComponentsInChildren<Treasure>()) {
        // A sent or dying treasure may still be a child of the level, so it has to be ruled out
        // here.
        if (!treasure->IsActive() || treasure->IsSent() || treasure->isMarkedForDestruction()) continue;
        if (!CanSend(*treasure)) continue;
        const Vector3 to = treasure->transform().position() - from;
        // Squared distance on the ground, with height left out: an offset of (3, 10, 4) gives 9 +
        // 16 = 25. Squares order the same way as distances, so no root is needed.
        const float distance = to.x * to.x + to.z * to.z;
        // Strictly less, so of two equally near treasures the first one found stays.
        if (distance < best) {
            best = distance;
            nearest = treasure;
        }
    }
    return nearest;
}

bool MuseumTargets::IsPanelShown(const Treasure& treasure) {
    const TreasurePanel* panel = treasure.treasurePanel.Get();
    return panel && panel->gameObject().activeInHierarchy();
}

bool MuseumTargets::PressSendButton(Treasure& treasure) {
    TreasurePanel* panel = treasure.treasurePanel.Get();
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    // The free button goes first if both show. The result is that of Click(), so false can also
    // mean that a shown button did not take the press.
    if (Shown(panel->sendToMuseumFreeButton)) return panel->sendToMuseumFreeButton->Click();
    if (Shown(panel->sendToMuseumWithMoneyButton)) return panel->sendToMuseumWithMoneyButton->Click();
    return false;
}

std::optional<Vector3> MuseumTargets::CashDeskPoint() {
    const MuseumBuilding* museum = Museum();
    // With a cashier available there is no point for the player, just as with no museum.
    if (!museum || museum->IsCashierAvailable()) return std::nullopt;
    return AreaPoint(museum->playerInteractionAreaCashDesk.Get());
}

int MuseumTargets::CashDeskQueueCount() {
    const MuseumBuilding* museum = Museum();
    return museum ? static_cast<int>(museum->CashDeskQueue().size()) : 0;
}

int MuseumTargets::CashDeskQueueCapacity() {
    const MuseumBuilding* museum = Museum();
    return museum ? museum->ExitQueueCapacity() : 0;
}

bool MuseumTargets::IsServingVisitor() {
    const MuseumBuilding* museum = Museum();
    return museum && museum->IsTransactionRunning();
}

std::optional<Vector3> MuseumTargets::MoneyPilePoint() {
    const MuseumBuilding* museum = Museum();
    return museum ? AreaPoint(museum->playerInteractionAreaMoneyCollection.Get()) : std::nullopt;
}

int MuseumTargets::MoneyPileCount() {
    const MuseumBuilding* museum = Museum();
    const CollectableStack* pile = museum ? museum->MoneyStack() : nullptr;
    return pile ? pile->ItemCount() : 0;
}

// Sums what the items are worth, not how many there are: items of 5, 5 and 10 give 20 here and 3
// in MoneyPileCount. An empty pile and a missing museum both give 0, so a caller that must tell
// them apart has to ask Museum() as well.
int MuseumTargets::MoneyPileValue() {
    const MuseumBuilding* museum = Museum();
    const CollectableStack* pile = museum ? museum->MoneyStack() : nullptr;
    int sum = 0;
    if (pile)
        for (const CollectableItemData& item : pile->GetCollectableItemData()) sum += item.value;
    return sum;
}
