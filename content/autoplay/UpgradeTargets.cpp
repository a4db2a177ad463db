/*
 * Covers two stages of buying an upgrade: choosing the pad to walk to, then choosing the row to
 * press once its panel is open. AffordablePad judges a pad through the upgrade types its panel
 * lists and the saved money, while PayableRow relies on the state of the pay buttons.
 * OpenBuildingPanel links the two by supplying the panel that PayableRow takes.
 */
#include "content/autoplay/UpgradeTargets.h"

#include <limits>

#include "content/autoplay/PlayStatistics.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/town/TownController.h"
#include "game/town/buildings/BuildingUpgradeAreaController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace {

// The cheapest level the money buys among the types a pad's panel lists; max int when none.
int CheapestAffordable(const BuildingUpgradeAreaController& pad, int money) {
    // Doubles as the mark for no affordable upgrade, which AffordablePad tests for, so each early
    // return must hand back this value.
    int cheapest = std::numeric_limits<int>::max();
    const UIManager* ui = UIManager::Instance.Get();
    const GameUpgradesManager* upgrades = GameUpgradesManager::Instance.Get();
    const Panel* panel = ui ? ui->GetPanelByType(pad.panelType) : nullptr;
    if (!panel || !upgrades) return cheapest;
    // Passing true includes inactive objects, because the pad is judged while its panel may still
    // be closed.
    const auto* container = panel->gameObject().GetComponentInChildren<UpgradeHoldersContainer>(true);
    const UpgradeTarget* target = pad.upgradeTarget.Get();
    // A pad without a target of its own is taken to upgrade the player, so levels and costs are
    // then read from the player's component.
    if (!target) {
        const GameObject* player = PlayStatistics::FindPlayer();
        target = player ? player->GetComponent<UpgradeTarget>() : nullptr;
    }
    if (!container || !target) return cheapest;
    for (const UpgradeType type : container->upgradeTypes) {
        const Upgrade* upgrade = upgrades->GetUpgradeByUpgradeType(type);
        // Upgrades at their top level or not sold for money are dropped before a cost is asked
        // for.
        if (!upgrade || upgrade->IsMaxLevelReached(*target) || !upgrade->CanUpgradeWithMoney(*target))
            continue;
        const int cost = upgrade->CalculateUpgradeCost(*target);
        // With 100 saved and costs of 120, 80 and 50, the first is too dear, 80 is kept and then
        // 50 replaces it.
        if (cost <= money && cost < cheapest) cheapest = cost;
    }
    return cheapest;
}

}  // namespace

BuildingUpgradeAreaController* UpgradeTargets::AffordablePad() {
    const TownController* town = TownController::Instance.Get();
    const SaveManager* save = SaveManager::Instance.Get();
    const GameObject* player = PlayStatistics::FindPlayer();
    if (!town || !save || !player) return nullptr;
    const int money = save->GetCurrentCurrencyAmount();
    const Vector3 from = player->transform().position();
    BuildingUpgradeAreaController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (BuildingUpgradeAreaController* pad :
         town->gameObject().GetComponentsInChildren<BuildingUpgradeAreaController>()) {
        // A disabled pad or one with a hidden area has no point and is left out before the
        // costlier look at its panel.
        const std::optional<Vector3> point = pad->isActiveAndEnabled() ? PadPoint(*pad) : std::nullopt;
        if (!point || CheapestAffordable(*pad, money) == std::numeric_limits<int>::max()) continue;
        // Distance is measured on the ground plane: a pad 3 away in x, 4 in z and 10 higher counts
        // as 5 away.
        const float distance = glm::length(Vector3(point->x - from.x, 0.0f, point->z - from.z));
        // On equal distances the pad found first stays chosen.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = pad;
        }
    }
    return nearest;
}

std::optional<Vector3> UpgradeTargets::PadPoint(const BuildingUpgradeAreaController& pad) {
    const PlayerInteractionArea* area = pad.upgradeArea.Get();
    if (!area || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return area->transform().position();
}

BuildingPanel* UpgradeTargets::OpenBuildingPanel() {
    const UIManager* ui = UIManager::Instance.Get();
    if (!ui) return nullptr;
    // If the top panel or popup is of another class, the cast gives null, so a building panel
    // covered by a popup does not count as open.
    auto* panel = dynamic_cast<BuildingPanel*>(ui->GetPanelByType(ui->GetTopPanelOrPopupType()));
    if (!panel || !panel->gameObject().activeInHierarchy()) return nullptr;
    // Offers are building panels too; only the ones with upgrade rows count here.
    return panel->gameObject().GetComponentInChildren<UpgradeHoldersContainer>() ? panel : nullptr;
}

// Saved money is not compared here; the button being interactable decides whether a row can be
// paid.
UpgradeHolder* UpgradeTargets::PayableRow(BuildingPanel& panel) {
    const auto* container = panel.gameObject().GetComponentInChildren<UpgradeHoldersContainer>();
    if (!container) return nullptr;
    UpgradeHolder* cheapest = nullptr;
    int cheapestCost = std::numeric_limits<int>::max();
    for (const Ref<UpgradeHolder>& ref : container->UpgradeHolders()) {
        UpgradeHolder* row = ref.Get();
        const ButtonWithText* pay = row ? row->buttonWithTextNormal.Get() : nullptr;
        const Button* button = pay ? pay->GetButton() : nullptr;
        const UpgradeTarget* target = row ? row->GetUpgradeTarget() : nullptr;
        // A row missing its button, target or upgrade is skipped, which also protects the cost
        // calculation below from a null.
        if (!button || !target || !row->GetUpgrade() || !button->gameObject().activeInHierarchy() ||
            !button->IsInteractable())
            continue;
        const int cost = row->GetUpgrade()->CalculateUpgradeCost(*target);
        // The strict comparison keeps the earlier row when two cost the same.
        if (cost < cheapestCost) {
            cheapestCost = cost;
            cheapest = row;
        }
    }
    return cheapest;
}
