/*
 * Keeps the hire offer and the upgrade rows in step with the number of hired workers. Opening the
 * panel looks up the worker building and sets both parts from it; a completed hire transaction
 * creates the worker and sets them again. Without a worker building both parts stay hidden.
 */
#include "game/ui/panels/WorkerBuildingPanel.h"

#include <algorithm>
#include <string>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/TownController.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace {

// The price of the hire after hired ones; a list too short for the slots is a content error, and the
// last price stands in for the missing ones.
int HirePrice(int hired) {
    // A missing data manager is treated like an empty price list.
    const GameDataManager* data = GameDataManager::Instance.Get();
    const std::vector<int> none;
    const std::vector<int>& prices = data ? data->WorkerBuildingData().workerPrices : none;
    if (prices.empty()) {
        Log::Error("WorkerBuildingPanel: the worker building has no hire prices");
        return 0;
    }
    // With prices 100 and 200, the first two hires cost just that; with two hired, the error names
    // hire 3 and 200 is asked again.
    if (hired >= static_cast<int>(prices.size())) {
        Log::Error("WorkerBuildingPanel: no hire price for hire " + std::to_string(hired + 1) +
                   "; the last one is asked");
        return prices.back();
    }
    return prices[static_cast<std::size_t>(std::max(hired, 0))];
}

}  // namespace

void WorkerBuildingPanel::OnEnable() {
    BuildingPanel::OnEnable();
    const TownController* town = TownController::Instance.Get();
    // Null when there is no town or the building found is of another type; the code below then
    // hides the offer and the rows.
    _workerBuilding =
        town ? dynamic_cast<WorkerBuilding*>(town->GetBuildingByBuildingID(BuildingID::Worker, 0)) : nullptr;
    if (IndependentBuyButtonsHolder* holder = hireWorkerHolder.Get()) {
        _subscribedHolder = holder;
        holder->TransactionCompleted.Add(
            Delegate<void(bool)>(this, &WorkerBuildingPanel::OnHireWorkerTransactionCompleted));
    }
    const WorkerBuilding* workers = _workerBuilding.Get();
    // Decided at every opening: a hire made elsewhere (an accepted offer) shows the rows too.
    SetRowsShown(workers && workers->HiredWorkerCount() > 0);
    RefreshHireOffer();
}

void WorkerBuildingPanel::OnDisable() {
    BuildingPanel::OnDisable();
    if (IndependentBuyButtonsHolder* holder = _subscribedHolder.Get())
        holder->TransactionCompleted.RemoveLast(
            Delegate<void(bool)>(this, &WorkerBuildingPanel::OnHireWorkerTransactionCompleted));
    _subscribedHolder = nullptr;
}

// An offer implies a worker building, so the uses of workers below need no check of their own.
// With 2 of 5 hired the text ends in (2/5) and the price is the third in the list.
void WorkerBuildingPanel::RefreshHireOffer() {
    IndependentBuyButtonsHolder* holder = hireWorkerHolder.Get();
    const WorkerBuilding* workers = _workerBuilding.Get();
    const bool offered = workers && workers->HasWorkerCapacity();
    if (holder) holder->gameObject().SetActive(offered);
    if (Text* text = hireWorkerText.Get()) {
        text->gameObject().SetActive(offered);
        if (offered)
            text->text = "HIRE WORKER (" + std::to_string(workers->HiredWorkerCount()) + "/" +
                         std::to_string(workers->MaxWorkerCapacity()) + ")";
    }
    if (holder && offered) holder->CheckButtonStates(HirePrice(workers->HiredWorkerCount()));
}

// Activating the rows' object runs its OnEnable, which builds the rows; if it is already active,
// nothing is rebuilt.
void WorkerBuildingPanel::SetRowsShown(bool shown) {
    if (UpgradeHoldersContainer* rows = upgradeHoldersContainer.Get()) rows->gameObject().SetActive(shown);
}

// The worker is created first because the offer, its price and the rows' visibility are read from
// the new count.
void WorkerBuildingPanel::OnHireWorkerTransactionCompleted(bool withRewarded) {
    if (WorkerBuilding* workers = _workerBuilding.Get()) workers->CreateNewWorker();
    RefreshHireOffer();
    SetRowsShown(_workerBuilding && _workerBuilding->HiredWorkerCount() > 0);
    // Rows that were already showing are not rebuilt by the call above, and the hire may have
    // changed the money their buttons depend on.
    if (UpgradeHoldersContainer* rows = upgradeHoldersContainer.Get()) rows->UpdateUpgradeHolders();
    if (GameEventManager* analytics = GameEventManager::Instance.Get()) {
        const int level = SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
        analytics->WorkerUnlocked(level, withRewarded);
    }
}
