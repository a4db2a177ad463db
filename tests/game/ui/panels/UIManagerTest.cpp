/*
 * Drives a UIManager through showing, returning and popups, and checks which panels are visible
 * and what the history holds. The fixture registers five inactive panels, each carrying an
 * EnableCounter, and records the types that OpenedPanel announces. ShowPanel pushes the former top
 * onto the history and ReturnToPreviousPanel takes the newest entry back, so most tests call
 * StartPlay first to have something to return to. Visibility alone cannot tell an untouched panel
 * from one switched off and on again; the counters make that difference visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/SettingsPanel.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

// Counts how often its panel object was enabled and disabled.
class EnableCounter : public Behaviour {
public:
    // Both counts start at zero on an inactive object, so the first showing of a panel makes
    // enables 1.
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Google Test builds a fresh fixture for each test, so history, counters and recorded types do not
// carry over from one test to the next.
class PanelManager : public ::testing::Test {
protected:
    // The manager's object stays inactive until its panel fields are filled and the listener is
    // attached, so it becomes active with its panels already in place.
    PanelManager() {
        GameObject& holder = GameObject::Create("UIManager");
        holder.SetActive(false);
        manager = &holder.AddComponent<UIManager>();
        manager->gamePanel = &Make<GamePanel>(Panel::Type::Game);
        manager->levelTransitionPanel = &Make<LevelTransitionPanel>(Panel::Type::LevelTransition);
        manager->salesBuildingPanel = &Make<BuildingPanel>(Panel::Type::SalesBuilding);
        manager->settingsPanel = &Make<SettingsPanel>(Panel::Type::Settings);
        manager->levelChangeApprovalPanel =
            &Make<LevelChangeApprovalPanel>(Panel::Type::LevelChangeApprovalPanel);
        // Records openings in order, including those caused by a return, not just those asked for
        // through ShowPanel.
        manager->OpenedPanel.Add([this](Panel::Type type) { opened.push_back(type); });
        holder.SetActive(true);
    }

    // The object is created inactive, so neither the panel nor its counter is enabled before the
    // manager shows it. The panelType set here is what P later searches by.
    template <class T>
    T& Make(Panel::Type type) {
        GameObject& object = GameObject::Create(ToString(type));
        object.SetActive(false);
        T& panel = object.AddComponent<T>();
        panel.panelType = type;
        object.AddComponent<EnableCounter>();
        return panel;
    }

    // Finds a panel through the manager's own fields. The type must be one of the five assigned in
    // the constructor, since the result is dereferenced without a check.
    Panel& P(Panel::Type type) {
        Panel* byField = nullptr;
        for (Panel* panel : {static_cast<Panel*>(manager->gamePanel.Get()),
                             static_cast<Panel*>(manager->levelTransitionPanel.Get()),
                             static_cast<Panel*>(manager->salesBuildingPanel.Get()),
                             static_cast<Panel*>(manager->settingsPanel.Get()),
                             static_cast<Panel*>(manager->levelChangeApprovalPanel.Get())}) {
            if (panel->panelType == type) byField = panel;
        }
        return *byField;
    }
    // Looks at the panel object's own switch, the one the manager turns on and off.
    bool Shown(Panel::Type type) { return P(type).gameObject().activeSelf(); }
    EnableCounter& Counter(Panel::Type type) { return *P(type).GetComponent<EnableCounter>(); }
    // Lists the history from oldest to newest, so the last element is the one a return would bring
    // back.
    std::vector<Panel::Type> History() {
        std::vector<Panel::Type> types;
        for (const Ref<Panel>& panel : manager->previousPanelsForDebug()) types.push_back(panel->panelType);
        return types;
    }

    // The start of play: the fade, then the game panel.
    void StartPlay() {
        // Nothing is open before this, so the fade pushes nothing. Showing the game panel then
        // pushes the fade, which gives a history of exactly one entry.
        manager->ShowPanel(Panel::Type::LevelTransition);
        manager->ShowPanel(Panel::Type::Game);
    }

    // Comes before the other members so that the engine exists when the constructor body creates
    // its first object.
    TestEngine engine;
    UIManager* manager = nullptr;
    std::vector<Panel::Type> opened;
    using T = Panel::Type;
};

}  // namespace

// Follows one full round trip. After StartPlay the history is LevelTransition; showing the sales
// panel makes it LevelTransition, Game; the return takes Game off again and shows it. The last
// panel type means the panel just left, so it is Game on the way in and SalesBuilding on the way
// back.
TEST_F(PanelManager, ShowingHidesAndPushesTheTopAndReturningBringsItBack) {
    StartPlay();
    EXPECT_EQ(History(), std::vector<T>{T::LevelTransition});
    EXPECT_FALSE(Shown(T::LevelTransition));
    EXPECT_TRUE(Shown(T::Game));

    manager->ShowPanel(T::SalesBuilding);
    EXPECT_FALSE(Shown(T::Game));
    EXPECT_EQ(manager->GetLastPanelType(), T::Game);
    EXPECT_EQ(manager->GetFirstPreviousPanelType(), T::Game);

    EXPECT_EQ(manager->ReturnToPreviousPanel(), T::Game);
    EXPECT_TRUE(Shown(T::Game));
    EXPECT_FALSE(Shown(T::SalesBuilding));
    EXPECT_EQ(Counter(T::Game).enables, 2);  // the HUD refreshes on its second enable
    EXPECT_EQ(manager->GetTopPanelOrPopupType(), T::Game);
    EXPECT_EQ(manager->GetCurrentPanelType(), T::Game);
    EXPECT_EQ(manager->LastSelectedPanel(), &P(T::Game));
    EXPECT_EQ(manager->GetLastPanelType(), T::SalesBuilding);
    EXPECT_EQ(opened, (std::vector<T>{T::LevelTransition, T::Game, T::SalesBuilding, T::Game}));
}

// Showing the current top is not skipped: the panel is switched off and on, giving one disable and
// a second enable. It also enters the history, so the following return leads from Game to Game and
// not to the fade.
TEST_F(PanelManager, ShowingTheTopPanelAgainRunsItsHandlersAndPushesItself) {
    StartPlay();
    manager->ShowPanel(T::Game);
    EXPECT_TRUE(Shown(T::Game));
    EXPECT_EQ(Counter(T::Game).disables, 1);
    EXPECT_EQ(Counter(T::Game).enables, 2);
    EXPECT_EQ(manager->ReturnToPreviousPanel(), T::Game);
    EXPECT_TRUE(Shown(T::Game));
}

// Asks for a popup in both ways, by the panel's own flag and by the argument, and neither counts
// while no full panel lies beneath.
TEST_F(PanelManager, TheFirstPanelIsNeverAPopup) {
    P(T::LevelTransition).isAlwaysPopup = true;
    manager->ShowPanel(T::LevelTransition, true);
    EXPECT_FALSE(P(T::LevelTransition).isCurrentlyPopup);
    EXPECT_EQ(manager->GetCurrentPanelType(), T::LevelTransition);
}

// A popup still pushes the panel below it onto the history, yet leaves it active. The current type
// therefore remains Game while Settings is on top, and the return finds Game already active, so
// its counters stay at one enable and no disable. The filter image is switched on and off together
// with the popup.
TEST_F(PanelManager, APopupLeavesTheFullPanelVisibleAndReturningDoesNotReEnableIt) {
    StartPlay();
    GameObject& dimmer = GameObject::Create("Dimmer");
    dimmer.SetActive(false);
    P(T::Settings).filterImage = &dimmer;

    manager->ShowPanel(T::Settings, true);
    EXPECT_TRUE(Shown(T::Game));
    EXPECT_TRUE(Shown(T::Settings));
    EXPECT_TRUE(dimmer.activeSelf());
    EXPECT_EQ(manager->GetCurrentPanelType(), T::Game);
    EXPECT_EQ(manager->GetFirstPreviousPanelType(), T::Game);

    EXPECT_EQ(manager->ReturnToPreviousPanel(), T::Game);
    EXPECT_FALSE(Shown(T::Settings));
    EXPECT_FALSE(dimmer.activeSelf());
    EXPECT_EQ(Counter(T::Game).enables, 1);
    EXPECT_EQ(Counter(T::Game).disables, 0);
}

// Game entered the history when the popup opened and Settings when the sales panel opened, which
// explains the three entries. Only the former top is hidden, and here that is the popup.
TEST_F(PanelManager, AFullPanelOverAPopupHidesThePopupOnlyAndPushesIt) {
    StartPlay();
    manager->ShowPanel(T::Settings, true);
    manager->ShowPanel(T::SalesBuilding);
    EXPECT_FALSE(Shown(T::Settings));
    EXPECT_TRUE(Shown(T::Game));  // the full panel below the popup stays as it was
    EXPECT_TRUE(Shown(T::SalesBuilding));
    EXPECT_EQ(History(), (std::vector<T>{T::LevelTransition, T::Game, T::Settings}));
    EXPECT_EQ(manager->GetCurrentPanelType(), T::SalesBuilding);
}

// Visits the fade twice, so the history holds it at both ends. Removing the type has to take out
// both entries, not just the newest, and leave Game before SalesBuilding.
TEST_F(PanelManager, RemoveFromPreviousPanelsDropsEveryEntryOfATypeAndKeepsTheOrder) {
    StartPlay();
    manager->ShowPanel(T::SalesBuilding);
    manager->ShowPanel(T::LevelTransition);
    manager->ShowPanel(T::Settings);
    ASSERT_EQ(History(), (std::vector<T>{T::LevelTransition, T::Game, T::SalesBuilding, T::LevelTransition}));
    manager->RemoveFromPreviousPanels(T::LevelTransition);
    EXPECT_EQ(History(), (std::vector<T>{T::Game, T::SalesBuilding}));
}

// With a single panel shown there is nothing to go back to. The top stays as it is and no further
// opening is announced, but the last selected panel becomes null, so it must not be taken for the
// top.
TEST_F(PanelManager, ReturningFromAnEmptyHistoryLeavesTheTopShownAndReportsNone) {
    manager->ShowPanel(T::Game);
    EXPECT_EQ(manager->ReturnToPreviousPanel(), T::None);
    EXPECT_TRUE(Shown(T::Game));
    EXPECT_EQ(manager->LastSelectedPanel(), nullptr);
    EXPECT_EQ(manager->GetTopPanelOrPopupType(), T::Game);
    EXPECT_EQ(opened.size(), 1u);
}

// The second request for Main resolves to Game, which is already on top. It then behaves like
// showing the top again, which is why Game is also the newest history entry.
TEST_F(PanelManager, ATypeWithoutAPanelFallsBackOnTheLastSelectedOne) {
    manager->ShowPanel(T::Main);  // nothing selected yet: logged, nothing shown
    EXPECT_EQ(engine.log().CountContaining("UIManager: no panel to show for type Main"), 1);
    EXPECT_EQ(manager->GetTopPanelOrPopupType(), T::None);
    manager->ShowPanel(T::Game);
    manager->ShowPanel(T::Main);
    EXPECT_EQ(manager->GetTopPanelOrPopupType(), T::Game);
    EXPECT_EQ(manager->GetFirstPreviousPanelType(), T::Game);
}

// This lookup knows fewer panels than ShowPanel does: other tests show Settings without trouble,
// while here the same type gives null. Callers have to handle null.
TEST_F(PanelManager, GetPanelByTypeAnswersOnlyRegisteredPanels) {
    EXPECT_EQ(manager->GetPanelByType(T::SalesBuilding), &P(T::SalesBuilding));
    EXPECT_EQ(manager->GetPanelByType(T::LevelTransition), &P(T::LevelTransition));
    EXPECT_EQ(manager->GetPanelByType(T::Settings), nullptr);  // has a panel, not registered
    EXPECT_EQ(manager->GetPanelByType(T::SiftingBuilding), nullptr);
}

// The popup flag is kept only if the history already has an entry: Settings goes in first and
// loses it, SalesBuilding goes in second and keeps it. The third argument empties the history
// before the push, so Game ends up alone.
TEST_F(PanelManager, AddToPreviousPanelsPushesWithoutShowingAndClearsThePopupOnAnEmptyHistory) {
    manager->AddToPreviousPanels(T::Settings, true);
    EXPECT_FALSE(P(T::Settings).isCurrentlyPopup);
    manager->AddToPreviousPanels(T::SalesBuilding, true);
    EXPECT_TRUE(P(T::SalesBuilding).isCurrentlyPopup);
    EXPECT_FALSE(Shown(T::Settings));
    EXPECT_EQ(History(), (std::vector<T>{T::Settings, T::SalesBuilding}));
    manager->AddToPreviousPanels(T::Game, false, true);
    EXPECT_EQ(History(), std::vector<T>{T::Game});
}

// The returned type is a forecast of where the return will lead. At 0.4 s of the 0.5 s wait the
// sales panel is still up; at 0.6 s the return has taken place.
TEST_F(PanelManager, TheDelayedReturnAnswersAtOnceAndReturnsAfterItsWait) {
    StartPlay();
    manager->ShowPanel(T::SalesBuilding);
    EXPECT_EQ(manager->ReturnToPreviousPanelWithDelay(0.5f), T::Game);
    engine.StepSeconds(0.4);
    EXPECT_TRUE(Shown(T::SalesBuilding));
    engine.StepSeconds(0.2);
    EXPECT_TRUE(Shown(T::Game));
    EXPECT_FALSE(Shown(T::SalesBuilding));
}

// The first manager remains the shared Instance. The duplicate component is gone after one frame,
// while its object and the counter beside it survive, so a stray second manager does not take
// other components with it.
TEST_F(PanelManager, ASecondManagerRemovesOnlyItsOwnComponent) {
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<EnableCounter>();
    second.AddComponent<UIManager>();
    engine.Step();
    EXPECT_EQ(UIManager::Instance.Get(), manager);
    EXPECT_EQ(second.GetComponent<UIManager>(), nullptr);
    EXPECT_NE(second.GetComponent<EnableCounter>(), nullptr);
}

// The log texts are matched literally, so a change to the wording or to the names ToString gives
// for panel types shows up here.
TEST_F(PanelManager, TheDebugLineNamesTheLastCurrentAndLastSelectedTypes) {
    StartPlay();
    manager->DebugLastAndCurrentPanelTypes();
    EXPECT_EQ(engine.log().Count("Last: LevelTransition Current: Game"), 1);
    EXPECT_EQ(engine.log().Count("LSP => Game"), 1);
}
