#pragma once
#include <vector>

#include "game/ui/panels/Panel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class BuildingPanel;
class GamePanel;
class GroundFillerTruckPanel;
class LevelChangeApprovalPanel;
class LevelTransitionPanel;
class PowerUpOfferPanel;
class RewardedMoneyPilePanel;
class SettingsPanel;
class SkinOfferPanel;
class SkinsShopPanel;

// Shows the game's screens: exactly one panel is on top, a history stack remembers what to go back to.
// A panel is shown exactly when its root object is active, so its own enable and disable handlers run as
// the manager shows and hides it. Set the panel fields before the manager's object is first activated:
// the list GetPanelByType searches is filled when the manager wakes. Main thread only.
class UIManager final : public Behaviour {
public:
    // The live manager; set in Awake, cleared when it is destroyed. A second manager removes only its
    // own component.
    static Ref<UIManager> Instance;

    // Scene settings: the panel of each type that has one.
    Ref<LevelTransitionPanel> levelTransitionPanel;
    Ref<GamePanel> gamePanel;
    Ref<Panel> lockUIPanel;
    Ref<Panel> emptyPanel;
    Ref<SkinsShopPanel> skinShopPanel;
    Ref<SettingsPanel> settingsPanel;
    Ref<BuildingPanel> upgradeBuildingPanel;
    Ref<BuildingPanel> salesBuildingPanel;
    Ref<BuildingPanel> siftingBuildingPanel;
    Ref<BuildingPanel> museumBuildingPanel;
    Ref<GroundFillerTruckPanel> groundFillerTruckPanel;
    Ref<RewardedMoneyPilePanel> rewardedMoneyPilePanel;
    Ref<BuildingPanel> workerBuildingPanel;
    Ref<BuildingPanel> shredderBuildingPanel;
    Ref<PowerUpOfferPanel> powerUpOfferPanel;
    Ref<PowerUpOfferPanel> smallPowerUpOfferPanel;
    Ref<LevelChangeApprovalPanel> levelChangeApprovalPanel;
    Ref<SkinOfferPanel> skinOfferPanel;

    // Raised with the type of the new top panel after every show and every return from a non-empty history.
    CallbackList<Panel::Type> OpenedPanel;

    // Puts the panel of panelType on top. The top panel is hidden unless the new one is a popup over a
    // full panel, and is pushed onto the history unless removePreviousPanels (which empties it first).
    // The first panel ever shown is never a popup. A type without a panel shows the panel selected last;
    // before any panel was selected it is logged and ignored.
    void ShowPanel(Panel::Type panelType, bool isPopup = false, bool removePreviousPanels = false);
    // Hides the top panel and shows the one popped from the history; None (and LastSelectedPanel none,
    // nothing hidden) when the history is empty.
    Panel::Type ReturnToPreviousPanel();
    // Returns after delay seconds of game time; answers at once with the type at the top of the history.
    Panel::Type ReturnToPreviousPanelWithDelay(float delay);

    Panel::Type GetTopPanelOrPopupType() const;
    Panel* GetPanelByType(Panel::Type type) const;  // first registered panel of that type, or nullptr
    Panel* LastSelectedPanel() const { return _lastSelectedPanel.Get(); }
    Panel::Type GetCurrentPanelType() const;
    Panel::Type GetLastPanelType() const;
    Panel::Type GetFirstPreviousPanelType() const;

    // Pushes the panel of a type onto the history without showing anything.
    void AddToPreviousPanels(Panel::Type panelType, bool isPopup = false, bool removePreviousPanels = false);
    // Drops every history entry of that type; the others keep their order.
    void RemoveFromPreviousPanels(Panel::Type panelTypeToRemove);
    // The history, bottom first (for tests and the developer log).
    const std::vector<Ref<Panel>>& previousPanelsForDebug() const { return previousPanels; }

    void DebugLastAndCurrentPanelTypes() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Panel* SelectPanel(Panel::Type panelType);
    static Panel::Type TypeOf(const Ref<Panel>& panel);
    static void ShowDimmer(Panel& panel, bool shown);

    std::vector<Ref<Panel>> _panels;
    Ref<Panel> topPanelOrPopup;
    Ref<Panel> currentPanel;
    Ref<Panel> lastShownPanel;
    Ref<Panel> _lastSelectedPanel;
    std::vector<Ref<Panel>> previousPanels;  // a stack: the back is the top
    Ref<Panel> tempPanel;
    std::vector<Ref<Panel>> tempStack;
    std::vector<Tween> delayedReturns;
};
