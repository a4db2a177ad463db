/*
 * Steps a fade panel frame by frame to check its alpha and callbacks, and clicks the two buttons
 * of an approval panel run by a UI manager. The fade tests share a fixture that owns the engine,
 * the panel and its image, and they count how often a fade calls back. The approval test builds
 * its own scene, in which a recording point counts what the panel tells it.
 */
#include <gtest/gtest.h>

#include "game/flow/LevelTransitionPoint.h"
#include "game/ui/offers/LevelChangeApprovalPanel.h"
#include "game/ui/offers/LevelTransitionPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

namespace {

class Fade : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so the objects are created while it
    // exists. The panel's object stays inactive until fadeImage is set, so the panel is first
    // enabled with its image in place.
    Fade() {
        GameObject& object = GameObject::Create("LevelTransition");
        object.SetActive(false);
        panel = &object.AddComponent<LevelTransitionPanel>();
        image = &GameObject::Create("FadeImage", object.transform()).AddComponent<Image>();
        // An alpha of 0.5 is neither end of a fade, so a test that reads 0 or 1 right after the
        // call sees a value the fade wrote.
        image->color = {0.1f, 0.2f, 0.3f, 0.5f};
        panel->fadeImage = image;
        object.SetActive(true);
    }

    TestEngine engine;
    LevelTransitionPanel* panel = nullptr;
    Image* image = nullptr;
};

class RecordingPoint : public LevelTransitionPoint {
public:
    int proceeded = 0;
    int rejected = 0;
    void DoLevelTransitionActions() override { ++proceeded; }
    void LevelTransitionRejected() override { ++rejected; }
};

}  // namespace

TEST_F(Fade, FadeInReachesOpaqueOnItsLastFrameAndThenCallsBack) {
    int calls = 0;
    panel->FadeIn(1.0f, [&] { ++calls; });
    EXPECT_EQ(image->color, Color(0.1f, 0.2f, 0.3f, 0.0f));
    engine.Step(30);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);  // in-out sine: half way at half time
    engine.Step(29);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_EQ(calls, 0);
    engine.Step();  // the 60th frame of 1/60 s
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(image->color.r, 0.1f);
}

TEST_F(Fade, FadeOutStartsOpaqueAndEndsClear) {
    bool done = false;
    panel->FadeOut(2.0f, [&] { done = true; });
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    // 2 s are 120 frames of 1/60 s: after 119 the callback is still due, and one more frame brings
    // it.
    engine.Step(119);
    EXPECT_FALSE(done);
    engine.Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(Fade, ShowingThePanelKillsARunningFadeWithoutItsCallback) {
    int calls = 0;
    panel->FadeIn(1.0f, [&] { ++calls; });
    engine.StepSeconds(0.5);
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    // Half of the fade was left when the panel was hidden; 1.0 s outlasts it, so a surviving fade
    // would have called back by now.
    engine.StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Fade, ANewFadeDoesNotStopTheOneStillRunning) {
    int first = 0, second = 0;
    panel->FadeIn(1.0f, [&] { ++first; });
    engine.StepSeconds(0.5);
    // The first fade still has 0.5 s to go here. The 1.1 s that follow cover that rest and the
    // whole second fade.
    panel->FadeOut(1.0f, [&] { ++second; });
    engine.StepSeconds(1.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(LevelChangeApproval, ProceedAndStayCloseThePanelThenTellThePoint) {
    TestEngine engine;
    GameObject& ui = GameObject::Create("UI");
    ui.SetActive(false);
    auto& manager = ui.AddComponent<UIManager>();
    GameObject& game = GameObject::Create("Game");
    game.SetActive(false);
    auto& gamePanel = game.AddComponent<Panel>();
    gamePanel.panelType = Panel::Type::Empty;
    manager.emptyPanel = &gamePanel;
    GameObject& approvalObject = GameObject::Create("Approval");
    approvalObject.SetActive(false);
    auto& approval = approvalObject.AddComponent<LevelChangeApprovalPanel>();
    approval.panelType = Panel::Type::LevelChangeApprovalPanel;
    approval.proceedButton =
        &GameObject::Create("Proceed", approvalObject.transform()).AddComponent<Button>();
    approval.stayButton = &GameObject::Create("Stay", approvalObject.transform()).AddComponent<Button>();
    manager.levelChangeApprovalPanel = &approval;
    ui.SetActive(true);
    auto& point = engine.Spawn<RecordingPoint>("TransitionPoint");

    // Shown first, so that closing the approval panel leaves a panel to return to.
    manager.ShowPanel(Panel::Type::Empty);
    approval.SetLevelTransitionPoint(point);
    manager.ShowPanel(Panel::Type::LevelChangeApprovalPanel);
    approval.stayButton->Click();
    EXPECT_EQ(manager.GetTopPanelOrPopupType(), Panel::Type::Empty);
    EXPECT_EQ(point.rejected, 1);

    manager.ShowPanel(Panel::Type::LevelChangeApprovalPanel);
    approval.proceedButton->Click();
    EXPECT_EQ(manager.GetTopPanelOrPopupType(), Panel::Type::Empty);
    EXPECT_EQ(point.proceeded, 1);
    EXPECT_FALSE(approvalObject.activeSelf());

    // Not the last selected panel: the point is told, nothing is popped.
    approvalObject.SetActive(true);
    approval.proceedButton->Click();
    EXPECT_EQ(point.proceeded, 2);
    EXPECT_EQ(manager.GetTopPanelOrPopupType(), Panel::Type::Empty);
}
