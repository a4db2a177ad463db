#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelTransitionPoint.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/services/analytics/GameEventManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "support/TestEngine.h"

namespace {

// The smallest level that can be left: a save scope, the level itself and a transition point 10
// units along z. The point's trigger is 2 units deep, so with the level at the origin it covers z
// from 9 to 11.
Template TestLevel(int levelID) {
    return Template("Level" + std::to_string(levelID), [levelID](GameObject& root) {
        root.AddComponent<SaveStateController>();
        root.AddComponent<DigForTreasureLevel>().levelID = levelID;
        GameObject& point = GameObject::Create("Point", root.transform());
        point.transform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        BoxCollider& trigger = point.AddComponent<BoxCollider>();
        trigger.SetSize({2.0f, 2.0f, 2.0f});
        trigger.SetIsTrigger(true);
        Text& text = GameObject::Create("Text", point.transform()).AddComponent<Text>();
        point.AddComponent<LevelTransitionPoint>().levelText = &text;
    });
}

// A game scene as small as the start and the level change need. Everything it hears goes into one
// timeline: the events, the panels shown and the game-analytics calls made before each of them.
class GameFlow : public ::testing::Test {
protected:
    // The order lists the level IDs to be played, by default 1 and then 2; approval decides
    // whether the player is asked before a change.
    explicit GameFlow(std::vector<LevelOrderIndex> order = {{1, {}}, {2, {}}}, bool approval = false) {
        gameAnalytics.writeToFile = false;
        appAnalytics.writeToFile = false;
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
        // Heard before the managers subscribe, so each mark comes before what its handlers do.
        connections.push_back(EventManager::Get<LevelTransitionStarted>().Connect(
            +[] { current->Mark("LevelTransitionStarted"); }));
        connections.push_back(EventManager::Get<LevelTransitionCompleted>().Connect(
            +[] { current->Mark("LevelTransitionCompleted"); }));
        connections.push_back(EventManager::Get<::Save>().Connect(+[] { current->Mark("Save"); }));
        current = this;

        save = &engine.Spawn<SaveManager>("SaveManager");
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 0.0f;  // only the cycles the flow asks for
        GameData data;
        data.useRemoteConfigs = false;
        data.showLevelChangeApprovalPanel = approval;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        engine.Spawn<GameEventManager>("GameEventManager");
        CreateUserInterface();

        GameObject& object = GameObject::Create("LevelManager");
        // The manager stays inactive until its order and templates are filled in, so it cannot
        // wake up with empty lists.
        object.SetActive(false);
        levels = &object.AddComponent<LevelManager>();
        levels->levelOrder = std::move(order);
        // Gives each ID in the order its own template; an ID outside the order, such as 99, has
        // none.
        for (const LevelOrderIndex& entry : levels->levelOrder)
            levels->moneyGateLevels.push_back({entry.LevelID, TestLevel(entry.LevelID)});
        object.SetActive(true);

        // Spawned last, because the start it drives needs the levels, the panels and the save
        // managers.
        engine.Spawn<GameManager>("GameManager");
    }
    ~GameFlow() override {
        // Runs while the engine member, and with it the UI manager, is still alive. The
        // connections go before the static pointer is cleared, or a late event would call Mark
        // through null.
        ui->OpenedPanel.Remove(panelHandle);
        connections.clear();
        current = nullptr;
    }

    void CreateUserInterface() {
        GameObject& transitionObject = GameObject::Create("LevelTransitionPanel");
        // Each panel's object is inactive while its type and widgets are assigned, and is left
        // that way for the UI manager to open.
        transitionObject.SetActive(false);
        auto& transition = transitionObject.AddComponent<LevelTransitionPanel>();
        transition.panelType = Panel::Type::LevelTransition;
        transition.fadeImage =
            &GameObject::Create("Fade", transitionObject.transform()).AddComponent<Image>();

        GameObject& gameObject = GameObject::Create("GamePanel");
        gameObject.SetActive(false);
        auto& game = gameObject.AddComponent<GamePanel>();
        game.panelType = Panel::Type::Game;

        GameObject& approvalObject = GameObject::Create("ApprovalPanel");
        approvalObject.SetActive(false);
        approval = &approvalObject.AddComponent<LevelChangeApprovalPanel>();
        approval->panelType = Panel::Type::LevelChangeApprovalPanel;
        approval->isAlwaysPopup = true;
        approval->stayButton = &GameObject::Create("Stay", approvalObject.transform()).AddComponent<Button>();
        approval->proceedButton =
            &GameObject::Create("Proceed", approvalObject.transform()).AddComponent<Button>();

        GameObject& uiObject = GameObject::Create("UIManager");
        // Activated only after its panel references are set; the listener is added after that, so
        // the timeline holds panels opened from then on.
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<UIManager>();
        ui->levelTransitionPanel = &transition;
        ui->gamePanel = &game;
        ui->levelChangeApprovalPanel = approval;
        uiObject.SetActive(true);
        panelHandle = ui->OpenedPanel.Add(
            [this](Panel::Type type) { Mark("panel:" + std::string(NameOf(type).value_or("?"))); });
    }

    // Appends the game-analytics calls made since the last mark, then the mark itself.
    void Mark(const std::string& what) {
        const auto& sent = gameAnalytics.events();
        // The index runs on through the whole test and is not reset when the timeline is cleared,
        // so a call already written is not written again.
        for (; drained < sent.size(); ++drained) {
            const auto& event = sent[drained];
            std::string line;
            if (event["type"] == "progression") {
                // A progression call becomes its status and first part, such as "Complete:1".
                // Other calls use their event ID plus the value if there is one: two units of dirt
                // in level 1 give "CollectedDirtAmountInLevel:1=2.0".
                line = event["status"].get<std::string>() + ":" + event["progression01"].get<std::string>();
            } else {
                line = event["eventId"].get<std::string>();
                // Durations depend on the frame timing; the other values are the counts sent.
                if (event.contains("value") && !line.ends_with("_Duration"))
                    line += "=" + event["value"].dump();
            }
            timeline.push_back("ga:" + line);
        }
        // An empty mark only flushes the waiting analytics calls, which tests use before they
        // compare or clear the timeline.
        if (!what.empty()) timeline.push_back(what);
    }

    // Steps until the first level exists and the game panel is up.
    void StartPlay() {
        // The start waits 0.1 s and the transition panel stays for 2 s, so 2.5 s leaves some room
        // for whole frames.
        engine.StepSeconds(2.5);
        ASSERT_TRUE(levels->CurrentLevel());
        ASSERT_EQ(ui->GetCurrentPanelType(), Panel::Type::Game);
        // Flushes before clearing; otherwise calls made during the start would turn up ahead of
        // the first mark of the test.
        Mark("");
        timeline.clear();
    }

    LevelTransitionPoint& PointOf(DigForTreasureLevel& level) {
        return *level.gameObject().GetComponentInChildren<LevelTransitionPoint>();
    }

    // Static because the event handlers cannot carry a pointer; it allows one live fixture at a
    // time.
    static inline GameFlow* current = nullptr;
    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
    TestEngine engine;
    std::vector<ScopedConnection> connections;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    LevelManager* levels = nullptr;
    UIManager* ui = nullptr;
    LevelChangeApprovalPanel* approval = nullptr;
    CallbackList<Panel::Type>::Handle panelHandle = 0;
    std::vector<std::string> timeline;
    size_t drained = 0;
};

// With a single entry in the order, the level after level 1 is level 1 again.
class SameLevelAgain : public GameFlow {
protected:
    SameLevelAgain() : GameFlow({{1, {}}}) {}
};

class WithApproval : public GameFlow {
protected:
    WithApproval() : GameFlow({{1, {}}, {2, {}}}, true) {}
};

}  // namespace

TEST_F(GameFlow, TheFirstLevelShowsTheGamePanelTwoSecondsAfterItWasCreated) {
    float createdAt = -1.0f;
    // The frame limit ends the loop if no level ever appears; the start value of -1 then makes the
    // assertion below fail.
    for (int frame = 0; frame < 60 && createdAt < 0.0f; ++frame) {
        engine.Step();
        if (levels->CurrentLevel()) createdAt = Time::time();
    }
    ASSERT_GE(createdAt, 0.1f) << "the start waits 0.1 s of game time";
    EXPECT_EQ(levels->CurrentLevel()->LevelID(), 1);
    EXPECT_EQ(ui->GetCurrentPanelType(), Panel::Type::LevelTransition);

    float gameAt = -1.0f;
    for (int frame = 0; frame < 180 && gameAt < 0.0f; ++frame) {
        engine.Step();
        if (ui->GetCurrentPanelType() == Panel::Type::Game) gameAt = Time::time();
    }
    // One and a half frames of tolerance, 0.025 s at 60 frames a second, because both times are
    // read at frame ends.
    EXPECT_NEAR(gameAt - createdAt, 2.0f, 1.5f / 60.0f);
    Mark("");
    EXPECT_EQ(timeline, (std::vector<std::string>{"panel:LevelTransition", "panel:Game"}))
        << "no transition events and no level-start analytics for the first level";
    EXPECT_FLOAT_EQ(levels->LevelStartTime(), 0.0f);
    EXPECT_EQ(saves->SaveRequestNumber(), 2) << "the game manager and the level";
}

TEST_F(GameFlow, PlayTimeOfTheRunIsAddedAtEachSaveCycle) {
    engine.StepSeconds(30.0);
    saves->Save();
    engine.StepSeconds(10.0);
    saves->Save();
    // Each cycle adds just the time since the previous one: 30 and then 10 make 40. Adding the
    // whole running time at both cycles would give 30 + 40 = 70.
    EXPECT_NEAR(save->state.timeSinceFirstPlay, 40.0f, 0.1f);
    // The running counter starts again at a cycle, so hardly anything is left right after the
    // second save.
    EXPECT_LT(GameManager::Instance->TimeSinceStartup(), 0.01f);
}

TEST_F(GameFlow, ALevelChangeRunsItsStepsInOrderWithTheOldAndNewLevelCounter) {
    StartPlay();
    DigForTreasureLevel* first = levels->CurrentLevel();
    first->IncreaseCollectedDirtAmount();
    first->IncreaseCollectedDirtAmount();
    first->IncreaseCollectedMoneyAmount(5);
    PointOf(*first).DoLevelTransitionActions();

    // Stops 0.02 s short of the 1 s fade; the next 0.04 s crosses it, and the levels are exchanged
    // in that gap.
    engine.StepSeconds(0.98);
    EXPECT_EQ(levels->CurrentLevel(), first) << "fading in for 1 s";
    // The Ref turns empty when the object is destroyed, whereas the plain pointer would dangle and
    // must not be used after the exchange.
    const Ref<DigForTreasureLevel> old = first;
    engine.StepSeconds(0.04);
    EXPECT_FALSE(old) << "the old level object is gone";
    ASSERT_TRUE(levels->CurrentLevel());
    EXPECT_EQ(levels->CurrentLevel()->LevelID(), 2);
    EXPECT_EQ(save->state.levelCounter, 2);

    // The whole change takes 1 + 0.5 + 1 = 2.5 s. This step reaches 2.42 s, with the transition
    // panel still up, and the next one 2.57 s.
    engine.StepSeconds(1.4);
    EXPECT_EQ(ui->GetCurrentPanelType(), Panel::Type::LevelTransition) << "0.5 s wait, then 1 s fade out";
    engine.StepSeconds(0.15);
    EXPECT_EQ(ui->GetCurrentPanelType(), Panel::Type::Game);
    Mark("");
    // Calls are written just ahead of the next mark, so their place shows between which marks they
    // were sent. The counts of the old level come after the transition has started, and the new
    // level's start is reported before the save.
    const std::vector<std::string> expected = {
        "ga:Complete:1",
        "ga:LevelProgression:LevelCompleted:1",
        "ga:Level1_Duration",
        "panel:LevelTransition",
        "LevelTransitionStarted",
        "ga:CollectedDirtAmountInLevel:1=2.0",
        "ga:CollectedMoneyAmountInLevel:1=5.0",
        "panel:Game",
        "ga:Start:2",
        "ga:LevelProgression:LevelStarted:2",
        "Save",
        "LevelTransitionCompleted",
    };
    EXPECT_EQ(timeline, expected);
    // About 2.5 s of start and 2.5 s of change have passed, so the new level begins near 5 s; the
    // first level's start time is 0.
    EXPECT_GT(levels->LevelStartTime(), 4.0f);
    // The cycle ran after the new level started: the stored entry is the new one's.
    EXPECT_EQ(save->GetLevelSaveData().levelID, 2);
    EXPECT_EQ(saves->SaveRequestNumber(), 2) << "the old level counted itself out";
    // The text shows the counter plus one, 2 + 1 = 3, and not a level ID, as the order has only
    // levels 1 and 2.
    EXPECT_EQ(PointOf(*levels->CurrentLevel()).levelText->text, "GO TO LEVEL 3");
}

TEST_F(SameLevelAgain, ALevelChosenAgainStartsFreshInsteadOfRestoringTheOneLeft) {
    StartPlay();
    DigForTreasureLevel* first = levels->CurrentLevel();
    first->IncreaseCollectedDirtAmount();
    saves->Save();
    // Confirms that a record with the same level ID really is stored. Without it, the fresh
    // counter below would prove nothing.
    ASSERT_EQ(save->GetLevelSaveData().collectedDirtAmount, 1);
    const Ref<DigForTreasureLevel> old = first;
    PointOf(*first).DoLevelTransitionActions();
    engine.StepSeconds(1.1);
    DigForTreasureLevel* next = levels->CurrentLevel();
    EXPECT_FALSE(old);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->LevelID(), 1);
    // Loaded, yet with a count of 0: the new level has finished its start and did not take over
    // the matching record.
    EXPECT_TRUE(next->IsLoaded());
    EXPECT_EQ(next->CollectedDirtAmountInLevel(), 0);
}

TEST_F(GameFlow, AnIdWithoutATemplateKeepsTheCurrentLevel) {
    StartPlay();
    DigForTreasureLevel* first = levels->CurrentLevel();
    levels->CreateDigForTreasureLevel(99);
    // Gives a destruction requested by the failed call time to take effect, so a lost level would
    // be noticed.
    engine.Step();
    EXPECT_EQ(levels->CurrentLevel(), first);
    EXPECT_TRUE(engine.log().Contains("Level Couldn't Found! Level ID => 99"));
}

TEST_F(WithApproval, ThePlayerEnteringThePointIsAskedAndStayingReleasesThePoint) {
    StartPlay();
    LevelTransitionPoint& point = PointOf(*levels->CurrentLevel());
    const Vector3 pointAt = point.transform().position();

    GameObject& stranger = GameObject::Create("Stranger");
    // Has the same collider and kinematic body as the player below and lacks only the
    // PlayerCharacter component, so that component must make the difference.
    stranger.AddComponent<BoxCollider>();
    stranger.AddComponent<Rigidbody>().SetIsKinematic(true);
    stranger.transform().SetPosition(pointAt);
    engine.Step(3);
    EXPECT_FALSE(point.IsLevelTransitionPointActivated()) << "only the player counts";
    Destroy(stranger);

    GameObject& player = GameObject::Create("Player");
    player.AddComponent<PlayerCharacter>();
    player.AddComponent<BoxCollider>();
    player.AddComponent<Rigidbody>().SetIsKinematic(true);
    // Starts 5 units short of the point, outside its trigger, so that the later move is a real
    // entry.
    player.transform().SetPosition(pointAt + Vector3(0.0f, 0.0f, -5.0f));
    engine.Step(3);
    player.transform().SetPosition(pointAt);
    engine.Step(3);
    EXPECT_TRUE(point.IsLevelTransitionPointActivated());
    EXPECT_EQ(ui->GetTopPanelOrPopupType(), Panel::Type::LevelChangeApprovalPanel);

    ASSERT_TRUE(approval->stayButton->Click());
    EXPECT_FALSE(point.IsLevelTransitionPointActivated());
    EXPECT_EQ(ui->GetTopPanelOrPopupType(), Panel::Type::Game);

    // The player is still inside after choosing to stay, so it walks out and back in to make a new
    // entry.
    player.transform().SetPosition(pointAt + Vector3(0.0f, 0.0f, -5.0f));
    engine.Step(3);
    player.transform().SetPosition(pointAt);
    engine.Step(3);
    EXPECT_EQ(ui->GetTopPanelOrPopupType(), Panel::Type::LevelChangeApprovalPanel) << "asked again";

    ASSERT_TRUE(approval->proceedButton->Click());
    // Just past the 1 s fade, when the new level is in place; the point belonged to the old level
    // and is no longer valid.
    engine.StepSeconds(1.05);
    EXPECT_EQ(levels->CurrentLevel()->LevelID(), 2);
}

// The shown number is the counter plus one, so 4 gives 5 and INT_MAX - 1 gives exactly INT_MAX. At
// INT_MAX the addition would overflow, so the number has to stay where it is.
TEST(LevelTransitionPointText, TheNextLevelAtTheCounterLimitStaysAtTheLimit) {
    TestEngine engine;
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    for (const auto& [counter, shown] :
         std::vector<std::pair<int, std::string>>{{4, "GO TO LEVEL 5"},
                                                  {INT_MAX - 1, "GO TO LEVEL 2147483647"},
                                                  {INT_MAX, "GO TO LEVEL 2147483647"}}) {
        save.state.levelCounter = counter;
        GameObject& point = GameObject::Create("Point");
        // Inactive until the text is assigned. The text is expected right after activation,
        // without an engine step, so the counter has to be set before that.
        point.SetActive(false);
        Text& text = GameObject::Create("Text", point.transform()).AddComponent<Text>();
        point.AddComponent<LevelTransitionPoint>().levelText = &text;
        point.SetActive(true);
        EXPECT_EQ(text.text, shown) << counter;
        Destroy(point);
    }
}
