/*
 * Tests the settings screen against the saved record, then several small widgets by themselves.
 * The Settings fixture builds a game panel, a settings panel and the HUD's button by hand; its
 * tests click buttons as a player would and compare the save, the check box and the tick image.
 * The remaining tests cover the safe-area anchors, the tween animations with and without their
 * controller, and the button's click animation, mostly by stepping time and reading the transform.
 */
#include <gtest/gtest.h>

#include "game/framework/save/SaveManager.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/ButtonClicker.h"
#include "game/ui/widgets/ContinuousMoveUpDownAnimation.h"
#include "game/ui/widgets/ContinuousRotateAnimation.h"
#include "game/ui/widgets/CustomCheckBox.h"
#include "game/ui/widgets/HapticOnOffButton.h"
#include "game/ui/widgets/ScaleUpAnimation.h"
#include "game/ui/widgets/SetPanelBounds.h"
#include "game/ui/widgets/SettingsButton.h"
#include "game/ui/widgets/SettingsPanel.h"
#include "game/ui/widgets/TweenController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

namespace {

// The settings screen opened from the HUD's button, over a game panel, with a saved record.
class Settings : public ::testing::Test {
protected:
    Settings() {
        save = &engine.Spawn<SaveManager>("Save");
        GameObject& ui = GameObject::Create("UI");
        // The UI object is switched on only after both panels are assigned, so the manager wakes
        // with its fields filled in.
        ui.SetActive(false);
        manager = &ui.AddComponent<UIManager>();
        GameObject& game = GameObject::Create("Game");
        game.SetActive(false);
        gamePanel = &game.AddComponent<Panel>();
        gamePanel->panelType = Panel::Type::Empty;
        manager->emptyPanel = gamePanel;  // any full panel under the settings screen

        GameObject& screen = GameObject::Create("Settings");
        // The screen is left inactive; clicking the HUD's button is what shows it.
        screen.SetActive(false);
        panel = &screen.AddComponent<SettingsPanel>();
        panel->panelType = Panel::Type::Settings;
        GameObject& box = GameObject::Create("Haptic", screen.transform());
        checkBoxButton = &box.AddComponent<Button>();
        checkBox = &box.AddComponent<CustomCheckBox>();
        tick = &GameObject::Create("Tick", box.transform());
        checkBox->checkBoxImage = tick;
        panel->hapticButton = checkBox;
        panel->closeButton = &GameObject::Create("Close", screen.transform()).AddComponent<Button>();
        manager->settingsPanel = panel;
        ui.SetActive(true);

        GameObject& hud = GameObject::Create("SettingsButton");
        settingsButton = &hud.AddComponent<Button>();
        // SettingsButton is given no fields and works with the Button already on its object.
        hud.AddComponent<SettingsButton>();
        // A panel has to be open underneath, so that closing the settings screen has something to
        // return to.
        manager->ShowPanel(Panel::Type::Empty);
    }

    TestEngine engine;
    SaveManager* save = nullptr;
    UIManager* manager = nullptr;
    Panel* gamePanel = nullptr;
    SettingsPanel* panel = nullptr;
    Button* checkBoxButton = nullptr;
    CustomCheckBox* checkBox = nullptr;
    GameObject* tick = nullptr;
    Button* settingsButton = nullptr;
};

}  // namespace

TEST_F(Settings, TogglingTheCheckBoxWritesTheFlagAtOnceAndReopeningShowsIt) {
    ASSERT_TRUE(save->state.isHapticOn);  // a first run has haptics on
    settingsButton->Click();
    EXPECT_EQ(manager->GetTopPanelOrPopupType(), Panel::Type::Settings);
    EXPECT_TRUE(checkBox->isChecked());
    EXPECT_TRUE(tick->activeSelf());

    // No frame is stepped between the click and the checks, so the write has to happen within the
    // click. How many writes it takes is left open.
    const int writesBefore = engine.store().writes();
    checkBoxButton->Click();
    EXPECT_FALSE(save->state.isHapticOn);
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_GT(engine.store().writes(), writesBefore);

    panel->closeButton->Click();
    EXPECT_EQ(manager->GetTopPanelOrPopupType(), Panel::Type::Empty);
    checkBox->ChangeState(true);  // shown wrong on purpose: reopening must read the save
    settingsButton->Click();
    EXPECT_FALSE(checkBox->isChecked());
    EXPECT_FALSE(tick->activeSelf());
}

TEST_F(Settings, TheCheckBoxListensOnlyWhileItsScreenIsShown) {
    int changes = 0;
    checkBox->ButtonStateChanged.Add([&](bool) { ++changes; });
    checkBoxButton->Click();  // the screen is hidden: the button is inactive
    EXPECT_EQ(changes, 0);
    settingsButton->Click();
    checkBoxButton->Click();
    checkBoxButton->Click();
    // Exactly 2 also shows that opening the screen raises no change. A listener added twice would
    // flip the box twice per click and give 4.
    EXPECT_EQ(changes, 2);
    // Two flips bring the flag from true to false and back.
    EXPECT_TRUE(save->state.isHapticOn);
}

TEST_F(Settings, TheHapticButtonOffersTheOppositeStateAndSavesItsFlips) {
    GameObject& object = GameObject::Create("HapticButton");
    // Inactive while the sprites and the button are assigned, so the widget has them when it
    // wakes.
    object.SetActive(false);
    auto& button = object.AddComponent<Button>();
    auto& image = object.AddComponent<Image>();
    auto& haptic = object.AddComponent<HapticOnOffButton>();
    haptic.hapticOnSprite = "haptic_on";
    haptic.hapticOffSprite = "haptic_off";
    haptic.hapticButton = &button;
    object.SetActive(true);
    EXPECT_EQ(image.sprite, "haptic_off");  // on now: offers off
    button.Click();
    EXPECT_FALSE(save->state.isHapticOn);
    EXPECT_EQ(image.sprite, "haptic_on");
}

TEST(SetPanelBounds, AnchorsItsRectToTheSafeArea) {
    TestEngine engine;
    Screen::SetSize(1000, 2000);
    // The rectangle is x, y, width, height in pixels. The anchors are fractions of the screen: 100
    // / 2000 = 0.05 and (100 + 1800) / 2000 = 0.95.
    Screen::SetSafeArea({0, 100, 1000, 1800});
    GameObject& object = GameObject::Create("Bounds");
    auto& rect = object.AddComponent<RectTransform>();
    auto& bounds = object.AddComponent<SetPanelBounds>();
    engine.Step();
    EXPECT_FLOAT_EQ(bounds.GetSafeAreaX(), 0.0f);
    EXPECT_EQ(rect.anchorMin, Vector2(0.0f, 0.05f));
    EXPECT_EQ(rect.anchorMax, Vector2(1.0f, 0.95f));
}

TEST(TweenAnimations, StopTweenWithResetPutsAContinuousMoveBackExactlyAtItsStart) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Arrow");
    // A start away from the origin, so that a reset to zero would be noticed.
    object.transform().SetPosition({1, 2, 3});
    object.SetActive(false);
    auto& animation = object.AddComponent<ContinuousMoveUpDownAnimation>();
    auto& controller = object.AddComponent<TweenController>();
    controller.tweenAnimation = &animation;
    controller.startOnEnable = true;
    object.SetActive(true);
    engine.StepSeconds(0.37);
    EXPECT_GT(object.transform().position().y, 2.0f);
    controller.StopTween(true);
    EXPECT_EQ(object.transform().position(), Vector3(1, 2, 3));
    // More time passes to show that the tween is dead: one that had merely been moved back would
    // set off again.
    engine.StepSeconds(0.5);
    EXPECT_EQ(object.transform().position(), Vector3(1, 2, 3));
}

TEST(TweenAnimations, DisablingTheControllerKillsWithoutResetAndRestartingResetsFirst) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Badge");
    object.SetActive(false);
    auto& animation = object.AddComponent<ScaleUpAnimation>();
    auto& controller = object.AddComponent<TweenController>();
    controller.tweenAnimation = &animation;
    controller.startOnEnable = true;
    object.SetActive(true);
    // The start scale of 0 is applied on enabling, before a frame has run.
    EXPECT_EQ(object.transform().localScale(), Vector3(0.0f));
    engine.StepSeconds(0.25);
    controller.SetEnabled(false);
    const Vector3 halfway = object.transform().localScale();
    EXPECT_GT(halfway.x, 0.0f);
    engine.StepSeconds(0.5);
    // Disabling leaves the scale where it stopped. It neither returns to 0 nor runs on to 1.
    EXPECT_EQ(object.transform().localScale(), halfway);
    controller.SetEnabled(true);
    // The new run begins from scale 0 again, not from the halfway value, and 0.6 s is long enough
    // to finish it.
    engine.StepSeconds(0.6);
    EXPECT_EQ(object.transform().localScale(), Vector3(1.0f));
    // The animation has already finished here; a stop with reset still puts the start scale back.
    animation.StopAnimation(true);
    EXPECT_EQ(object.transform().localScale(), Vector3(0.0f));
}

TEST(TweenAnimations, ARotationTurnsWholeTurnsAboutItsAxisAndResetsToItsStart) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Coin");
    // The start angle is not zero, so a reset to the start differs from a reset to no rotation.
    object.transform().SetEulerAngles({0, 30, 0});
    auto& animation = object.AddComponent<ContinuousRotateAnimation>();
    animation.Reset();  // no target yet: nothing
    animation.StartAnimation(object.transform());
    engine.StepSeconds(0.25);
    // 30 + 82.5 = 112.5 degrees, below a full turn, so the angle read back has not wrapped.
    EXPECT_NEAR(object.transform().eulerAngles().y, 30.0f + 82.5f, 2.0f);  // a quarter of 330 degrees
    animation.StopAnimation(true);
    EXPECT_NEAR(object.transform().eulerAngles().y, 30.0f, 1e-3f);
}

TEST(ButtonClicker, QuickClicksNeverLeaveTheButtonOffItsScale) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Buy");
    object.SetActive(false);
    auto& button = object.AddComponent<Button>();
    auto& clicker = object.AddComponent<ButtonClicker>();
    clicker.buttonToClicked = &button;
    object.SetActive(true);
    for (int i = 0; i < 5; ++i) {
        button.Click();
        // Three frames are about 0.05 s, so the clicks follow each other quickly.
        engine.Step(3);
    }
    engine.StepSeconds(0.5);
    // An animation that took the current scale as its base would drift a little with each
    // interrupted click. The result has to be exactly 1.
    EXPECT_EQ(object.transform().localScale(), Vector3(1.0f));
}
