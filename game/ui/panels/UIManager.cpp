/*
 * Decides which screen is in front and remembers the way back. ShowPanel puts a panel on top and
 * normally pushes the former top onto previousPanels; ReturnToPreviousPanel pops the newest entry
 * and activates it. topPanelOrPopup is whatever is in front, while currentPanel is only ever set
 * to a full panel, so the two differ while a popup lies over one. Switching a root object on or
 * off runs that panel's own handlers, so the order of the bookkeeping around those calls matters.
 */
#include "game/ui/panels/UIManager.h"

#include <string>

#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/GroundFillerTruckPanel.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/offers/RewardedMoneyPilePanel.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/shop/SkinsShopPanel.h"
#include "game/ui/widgets/SettingsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

Ref<UIManager> UIManager::Instance;

void UIManager::Awake() {
    // A second manager removes itself before touching any state; its OnDestroy then leaves
    // Instance alone, because that still refers to the first.
    if (Instance && Instance.Get() != this) {
        Destroy(*this);
        return;
    }
    Instance = this;
    previousPanels.clear();
    _panels.clear();
    const Ref<Panel> registered[] = {gamePanel,
                                     salesBuildingPanel,
                                     siftingBuildingPanel,
                                     museumBuildingPanel,
                                     upgradeBuildingPanel,
                                     workerBuildingPanel,
                                     shredderBuildingPanel,
                                     levelTransitionPanel,
                                     groundFillerTruckPanel,
                                     rewardedMoneyPilePanel,
                                     skinShopPanel,
                                     skinOfferPanel};
    for (const Ref<Panel>& panel : registered) {
        if (panel) _panels.push_back(panel);
    }
}

void UIManager::OnDestroy() {
    // Pending delayed returns are cancelled so that none is left to fire for a manager that is
    // gone.
    for (Tween& call : delayedReturns) call.Kill();
    delayedReturns.clear();
    if (Instance.Get() == this) Instance.Reset();
}

// The result is kept in tempPanel, which AddToPreviousPanels changes as well as ShowPanel. After
// SkinShop was selected, Rate has no case and gives the skin shop again; a type with a case but an
// unset field gives null and stores that null for the next fallback.
Panel* UIManager::SelectPanel(Panel::Type panelType) {
    Ref<Panel> chosen;
    bool known = true;
    switch (panelType) {
        case Panel::Type::LevelTransition:
            chosen = levelTransitionPanel;
            break;
        case Panel::Type::Game:
            chosen = gamePanel;
            break;
        case Panel::Type::LockUI:
            chosen = lockUIPanel;
            break;
        case Panel::Type::Empty:
            chosen = emptyPanel;
            break;
        case Panel::Type::SkinShop:
            chosen = skinShopPanel;
            break;
        case Panel::Type::Settings:
            chosen = settingsPanel;
            break;
        case Panel::Type::UpgradeBuilding:
            chosen = upgradeBuildingPanel;
            break;
        case Panel::Type::SalesBuilding:
            chosen = salesBuildingPanel;
            break;
        case Panel::Type::SiftingBuilding:
            chosen = siftingBuildingPanel;
            break;
        case Panel::Type::MuseumBuilding:
            chosen = museumBuildingPanel;
            break;
        case Panel::Type::GroundFillerTruck:
            chosen = groundFillerTruckPanel;
            break;
        case Panel::Type::RewardedMoneyPile:
            chosen = rewardedMoneyPilePanel;
            break;
        case Panel::Type::WorkerBuilding:
            chosen = workerBuildingPanel;
            break;
        case Panel::Type::ShredderBuilding:
            chosen = shredderBuildingPanel;
            break;
        case Panel::Type::PowerUpOfferPanel:
            chosen = powerUpOfferPanel;
            break;
        case Panel::Type::SmallPowerUpOfferPanel:
            chosen = smallPowerUpOfferPanel;
            break;
        case Panel::Type::LevelChangeApprovalPanel:
            chosen = levelChangeApprovalPanel;
            break;
        case Panel::Type::SkinOfferPanel:
            chosen = skinOfferPanel;
            break;
        default:
            known = false;
            break;
    }
    // A type without a panel falls back on the panel selected last.
    if (known) tempPanel = chosen;
    return tempPanel.Get();
}

Panel::Type UIManager::TypeOf(const Ref<Panel>& panel) {
    const Panel* p = panel.Get();
    return p ? p->panelType : Panel::Type::None;
}

void UIManager::ShowDimmer(Panel& panel, bool shown) {
    if (GameObject* dimmer = panel.filterImage.Get()) dimmer->SetActive(shown);
}

void UIManager::ShowPanel(Panel::Type panelType, bool isPopup, bool removePreviousPanels) {
    if (removePreviousPanels) previousPanels.clear();
    Panel* shown = SelectPanel(panelType);
    if (!shown) {
        Log::Warning("UIManager: no panel to show for type " + ToString(panelType) +
                     "; set the manager's panel field for it");
        return;
    }
    _lastSelectedPanel = shown;
    shown->isCurrentlyPopup = shown->isAlwaysPopup || isPopup;
    // With no full panel yet there is nothing to lie over, so the first panel counts as full even
    // if isAlwaysPopup is set.
    if (!currentPanel) shown->isCurrentlyPopup = false;
    if (!shown->isCurrentlyPopup) currentPanel = shown;

    Panel* top = topPanelOrPopup.Get();
    if (top) {
        // A full panel stays visible under a new popup.
        if (top->isCurrentlyPopup || !shown->isCurrentlyPopup) top->gameObject().SetActive(false);
        // A call that clears the history leaves the old top out as well, so the new panel starts
        // with nothing to return to.
        if (!removePreviousPanels) previousPanels.push_back(top);
        ShowDimmer(*top, false);
    }
    lastShownPanel = top;
    // Set before activation, so that code run by the panel's enable handler already finds it as
    // the top panel.
    topPanelOrPopup = shown;
    shown->gameObject().SetActive(true);
    ShowDimmer(*shown, true);
    OpenedPanel.Invoke(shown->panelType);
}

Panel::Type UIManager::ReturnToPreviousPanel() {
    // A panel destroyed while it waited in the history cannot be returned to.
    while (!previousPanels.empty() && !previousPanels.back()) previousPanels.pop_back();
    // Nothing to return to: the top panel stays open and the caller gets None.
    if (previousPanels.empty()) {
        _lastSelectedPanel.Reset();
        return Panel::Type::None;
    }
    // The panel being left is not pushed anywhere, so the history offers no way forward to it.
    // With a popup over Game and a history of [Game], returning hides the popup, makes Game the
    // top again and leaves the history empty.
    if (Panel* top = topPanelOrPopup.Get()) {
        ShowDimmer(*top, false);
        lastShownPanel = top;
        top->gameObject().SetActive(false);
    }
    Panel* back = previousPanels.back().Get();
    previousPanels.pop_back();
    topPanelOrPopup = back;
    back->gameObject().SetActive(true);
    if (!back->isCurrentlyPopup) currentPanel = back;
    ShowDimmer(*back, true);
    OpenedPanel.Invoke(back->panelType);
    _lastSelectedPanel = back;
    return back->panelType;
}

Panel::Type UIManager::ReturnToPreviousPanelWithDelay(float delay) {
    // Drops calls that are no longer active, so the list does not grow with every delayed return.
    std::erase_if(delayedReturns, [](const Tween& call) { return !call.IsActive(); });
    const Ref<UIManager> self(this);
    delayedReturns.push_back(Tweens::DelayedCall(delay, [self] {
        if (UIManager* manager = self.Get()) manager->ReturnToPreviousPanel();
    }));
    // This is the answer as the history stands now; panels shown or removed during the delay can
    // change where the return leads.
    return GetFirstPreviousPanelType();
}

Panel::Type UIManager::GetTopPanelOrPopupType() const {
    return TypeOf(topPanelOrPopup);
}

Panel* UIManager::GetPanelByType(Panel::Type type) const {
    for (const Ref<Panel>& panel : _panels) {
        if (Panel* p = panel.Get(); p && p->panelType == type) return p;
    }
    return nullptr;
}

Panel::Type UIManager::GetCurrentPanelType() const {
    return TypeOf(currentPanel);
}

Panel::Type UIManager::GetLastPanelType() const {
    return TypeOf(lastShownPanel);
}

Panel::Type UIManager::GetFirstPreviousPanelType() const {
    return previousPanels.empty() ? Panel::Type::None : TypeOf(previousPanels.back());
}

// Queues a panel without showing it: it appears when ReturnToPreviousPanel reaches it, the last
// one added first.
void UIManager::AddToPreviousPanels(Panel::Type panelType, bool isPopup, bool removePreviousPanels) {
    if (removePreviousPanels) previousPanels.clear();
    Panel* panel = SelectPanel(panelType);
    if (!panel) {
        Log::Warning("UIManager: no panel to add to the history for type " + ToString(panelType));
        return;
    }
    panel->isCurrentlyPopup = panel->isAlwaysPopup || isPopup;
    if (previousPanels.empty()) panel->isCurrentlyPopup = false;
    previousPanels.push_back(panel);
}

// Moving the kept entries to tempStack reverses them and moving them back restores their order:
// removing SkinShop from [Game, SkinShop, Settings] makes tempStack [Settings, Game] and then the
// history [Game, Settings]. Every entry of the type goes, and a destroyed panel counts as None.
// The panel on top is untouched.
void UIManager::RemoveFromPreviousPanels(Panel::Type panelTypeToRemove) {
    tempStack.clear();
    while (!previousPanels.empty()) {
        Ref<Panel> entry = previousPanels.back();
        previousPanels.pop_back();
        if (TypeOf(entry) != panelTypeToRemove) tempStack.push_back(entry);
    }
    while (!tempStack.empty()) {
        previousPanels.push_back(tempStack.back());
        tempStack.pop_back();
    }
}

void UIManager::DebugLastAndCurrentPanelTypes() const {
    Log::Info("Last: " + ToString(GetLastPanelType()) + " Current: " + ToString(GetCurrentPanelType()));
    // This one follows showing and returning but not AddToPreviousPanels, and reads None after a
    // return that found no history.
    Log::Info("LSP => " + ToString(TypeOf(_lastSelectedPanel)));
}
