/*
 * Adds a cashier offer to the usual building panel and carries out the hire once the buy holder
 * reports a completed transaction. Opening looks up the museum and decides whether the offer
 * shows; the transaction then activates the cashier, hides the offer, refreshes the upgrade rows
 * and reports to analytics.
 */
#include "game/ui/panels/MuseumBuildingPanel.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/TownController.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

void MuseumBuildingPanel::OnEnable() {
    BuildingPanel::OnEnable();
    const TownController* town = TownController::Instance.Get();
    // Looked up afresh on each opening; a missing town, a missing building and a building of
    // another type all end as null.
    _museumBuilding =
        town ? dynamic_cast<MuseumBuilding*>(town->GetBuildingByBuildingID(BuildingID::Museum, 0)) : nullptr;
    IndependentBuyButtonsHolder* holder = hireCashierHolder.Get();
    if (!holder) return;
    MuseumBuilding* museum = _museumBuilding.Get();
    if (!museum) {
        Log::Error("MuseumBuildingPanel: the town has no museum; the cashier offer is hidden");
        holder->gameObject().SetActive(false);
        return;
    }
    if (museum->IsCashierAvailable()) {
        holder->gameObject().SetActive(false);
        return;
    }
    // Activated explicitly because an earlier opening may have hidden it.
    holder->gameObject().SetActive(true);
    // The early returns above leave _subscribedHolder null, so the disable handler then has
    // nothing to remove.
    _subscribedHolder = holder;
    holder->TransactionCompleted.Add(
        Delegate<void(bool)>(this, &MuseumBuildingPanel::OnHireCashierTransactionCompleted));
    const GameDataManager* data = GameDataManager::Instance.Get();
    holder->CheckButtonStates(data ? data->MuseumBuildingData().cashierPrice
                                   : MuseumBuildingData().cashierPrice);
}

void MuseumBuildingPanel::OnDisable() {
    BuildingPanel::OnDisable();
    if (IndependentBuyButtonsHolder* holder = _subscribedHolder.Get())
        holder->TransactionCompleted.RemoveLast(
            Delegate<void(bool)>(this, &MuseumBuildingPanel::OnHireCashierTransactionCompleted));
    _subscribedHolder = nullptr;
}

void MuseumBuildingPanel::OnHireCashierTransactionCompleted(bool withRewarded) {
    if (MuseumBuilding* museum = _museumBuilding.Get()) museum->ActivateCashier();
    // Hiding the holder also ends its own refresh: its Reevaluate runs after this handler and
    // stops at the isActiveAndEnabled check.
    if (IndependentBuyButtonsHolder* holder = hireCashierHolder.Get()) holder->gameObject().SetActive(false);
    if (UpgradeHoldersContainer* rows = upgradeHoldersContainer.Get()) rows->UpdateUpgradeHolders();
    if (GameEventManager* analytics = GameEventManager::Instance.Get()) {
        const int level = SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
        analytics->MuseumCashierUnlocked(level, withRewarded);
    }
}
