/*
 * Follows a hire from finding the worker building to paying for the worker. Building decides
 * whether it is there at all, NextPrice adds the free slot and price, and AffordableHire adds the
 * saved money. The hire can then go through the panel's button with PressHire or directly with
 * Hire, which changes the save itself.
 */
#include "content/autoplay/WorkerTargets.h"

#include <vector>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/town/TownController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/workers/WorkerBuilding.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/WorkerBuildingPanel.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "platform/ui/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

WorkerBuilding* WorkerTargets::Building() {
    const TownController* town = TownController::Instance.Get();
    auto* building =
        town ? dynamic_cast<WorkerBuilding*>(town->GetBuildingByBuildingID(BuildingID::Worker, 0)) : nullptr;
    // Revealed, not merely active: the town shows every building for a moment before it hides the
    // ones still to come.
    const SaveManager* save = SaveManager::Instance.Get();
    // Without a save manager nothing counts as revealed, so the building is reported as absent.
    const bool revealed = save && save->IsBuildingRevealed(BuildingID::Worker);
    return building && revealed && building->gameObject().activeInHierarchy() ? building : nullptr;
}

std::optional<int> WorkerTargets::NextPrice() {
    const WorkerBuilding* building = Building();
    const GameDataManager* data = GameDataManager::Instance.Get();
    if (!building || !data || !building->HasWorkerCapacity()) return std::nullopt;
    const std::vector<int>& prices = data->WorkerBuildingData().workerPrices;
    const int hired = building->HiredWorkerCount();
    // The hired count is the index of the next price: with prices 100 and 250, one hired worker
    // gives 250 and two give none. The range check covers a capacity larger than the price list.
    if (hired < 0 || hired >= static_cast<int>(prices.size())) return std::nullopt;
    return prices[static_cast<std::size_t>(hired)];
}

WorkerBuilding* WorkerTargets::AffordableHire() {
    const std::optional<int> price = NextPrice();
    const SaveManager* save = SaveManager::Instance.Get();
    // Money equal to the price is enough.
    if (!price || !save || save->GetCurrentCurrencyAmount() < *price) return nullptr;
    return Building();
}

std::optional<Vector3> WorkerTargets::PadPoint() {
    const WorkerBuilding* building = Building();
    const PlayerInteractionArea* pad = building ? building->upgradeArea.Get() : nullptr;
    if (!pad) return std::nullopt;
    // Only the building has to be shown; the pad's own active state is not looked at.
    return pad->transform().position();
}

int WorkerTargets::HiredWorkers() {
    const WorkerBuilding* building = Building();
    return building ? building->HiredWorkerCount() : 0;
}

bool WorkerTargets::PressHire() {
    const UIManager* ui = UIManager::Instance.Get();
    auto* panel =
        ui ? dynamic_cast<WorkerBuildingPanel*>(ui->GetPanelByType(ui->GetTopPanelOrPopupType())) : nullptr;
    if (!panel || !panel->gameObject().activeInHierarchy() || !panel->hireWorkerHolder) return false;
    const ButtonWithText* pay = panel->hireWorkerHolder->buttonWithTextNormal.Get();
    Button* button = pay && pay->gameObject().activeInHierarchy() ? pay->GetButton() : nullptr;
    // Reports what Click returns, so a press the button refuses is false too.
    return button && button->Click();
}

bool WorkerTargets::Hire() {
    WorkerBuilding* building = AffordableHire();
    // Read before paying and hiring, because NextPrice depends on the number of workers and would
    // look up a different entry afterwards.
    const std::optional<int> price = NextPrice();
    SaveManager* save = SaveManager::Instance.Get();
    if (!building || !price || !save) return false;
    save->DecreaseCurrentCurrencyAmount(*price);
    building->CreateNewWorker();
    // The event is optional: without an event manager the hire still stands and returns true.
    if (GameEventManager::Instance) GameEventManager::Instance->WorkerUnlocked(save->GetLevelCounter(), false);
    return true;
}
