/*
 * Checks which touches a finger provider passes on and what a joystick listening to it makes of
 * them. A scripted touch is played over the engine's steps; the provider answers with down, update
 * or up callbacks, which reach both the joystick and a recorder of their order. The joystick
 * starts only on a down, so a touch refused at its start leaves it idle although updates still
 * arrive. The last two tests cover a manager that has no provider and one that drops and renews
 * its subscription.
 */
#include "game/gameplay/input/ClassicInputProvider.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/input/ContinuousDynamicJoystickInputManager.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

namespace {

// Records the provider's reports in order: 'D'own, 'U'pdate, 'u'p.
struct Reports {
    void Down(Vector3) { seen.push_back('D'); }
    void Update(Vector3) { seen.push_back('U'); }
    void Up(Vector3) { seen.push_back('u'); }
    std::vector<char> seen;
};

// A 1000 x 1000 screen whose lower left 200 x 200 is a button of the interface.
class TouchOverInterface : public ::testing::Test {
protected:
    TouchOverInterface() {
        Screen::SetSize(1000, 1000);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        GameObject& button = GameObject::Create("Button", canvasObject.transform());
        auto& rect = button.AddComponent<RectTransform>();
        // With anchors and pivot all at the lower left corner the button covers 0 to 200 on both
        // axes, so (100, 100) is inside it and (800, 800) well outside.
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.pivot = {0.0f, 0.0f};
        rect.sizeDelta = {200, 200};
        button.AddComponent<Image>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();

        GameObject& player = GameObject::Create("Player");
        provider = &player.AddComponent<ClassicInputProvider>();
        provider->considerFingerOverUI = true;
        joystick = &player.AddComponent<ContinuousDynamicJoystickInputManager>();
        provider->OnFingerDown.Add(Handler(&reports, &Reports::Down));
        provider->OnFingerUpdate.Add(Handler(&reports, &Reports::Update));
        provider->OnFingerUp.Add(Handler(&reports, &Reports::Up));
        // Lets the components start before a test queues any touch, so the first scripted press
        // falls on the step after this one.
        engine.Step();
    }
    using Handler = AInputProvider::FingerCallbacks::Handler;

    TestEngine engine;
    ScriptedInput input;
    ClassicInputProvider* provider = nullptr;
    ContinuousDynamicJoystickInputManager* joystick = nullptr;
    Reports reports;
};

TEST_F(TouchOverInterface, ATouchBeginningOnAButtonGivesAFingerUpAndNoMovementForItsWholeLength) {
    input.Press({100, 100}).MoveTo({800, 800}, 5).Release();
    engine.Step();
    EXPECT_TRUE(ClassicInputProvider::IsPointerOverUI());
    // Five frames of movement and one release: five 'U' and a closing 'u' follow the 'u' that took
    // the place of the down.
    engine.Step(6);
    EXPECT_EQ(reports.seen, (std::vector<char>{'u', 'U', 'U', 'U', 'U', 'U', 'u'}));
    EXPECT_FALSE(joystick->IsGettingInput());
    EXPECT_EQ(joystick->InputDirection(), Math::zero);
}

TEST_F(TouchOverInterface, ATouchBeginningOffTheInterfaceIsReportedEvenWhenItCrossesIt) {
    input.Press({800, 800}).MoveTo({100, 100}, 2).Release();
    engine.Step(4);
    EXPECT_EQ(reports.seen, (std::vector<char>{'D', 'U', 'U', 'u'}));
    EXPECT_EQ(joystick->InputDirection(), Math::zero);
}

TEST_F(TouchOverInterface, OnlyTheFirstTouchCounts) {
    // A second finger landing on the button does not make the pointer over the interface.
    input.Press({800, 800}).Press({100, 100}, 1);
    engine.Step(2);
    EXPECT_FALSE(ClassicInputProvider::IsPointerOverUI());
    EXPECT_TRUE(Input::IsPointerOverInterface(1));
    EXPECT_TRUE(joystick->IsGettingInput());
}

TEST_F(TouchOverInterface, WithoutTheSettingTheButtonDoesNotStopTheTouch) {
    provider->considerFingerOverUI = false;
    input.Press({100, 100}).MoveTo({150, 100});
    engine.Step(2);
    EXPECT_EQ(reports.seen, (std::vector<char>{'D', 'U'}));
    EXPECT_TRUE(joystick->IsGettingInput());
    EXPECT_GT(joystick->InputDirection().x, 0.0f);
}

TEST(InputManagerWiring, AManagerWithoutProviderLogsItOnceAndNeverGetsInput) {
    TestEngine engine;
    auto& joystick = engine.Spawn<ContinuousDynamicJoystickInputManager>("Player");
    ScriptedInput input;
    input.Press({100, 100}).MoveTo({300, 100});
    engine.Step(2);
    // Disabling and enabling goes through the subscription a second time, which must not log the
    // message again.
    joystick.SetEnabled(false);
    joystick.SetEnabled(true);
    EXPECT_EQ(engine.log().Count("Input Provider Is Missing!"), 1);
    EXPECT_FALSE(joystick.IsGettingInput());
}

TEST(InputManagerWiring, ADisabledManagerHearsNothingAndListensAgainWhenEnabled) {
    TestEngine engine;
    GameObject& player = GameObject::Create("Player");
    auto& provider = player.AddComponent<ClassicInputProvider>();
    auto& joystick = player.AddComponent<ContinuousDynamicJoystickInputManager>();
    joystick.SetEnabled(false);
    // An empty list shows that disabling removes the subscription itself, rather than leaving a
    // handler that ignores its calls.
    EXPECT_TRUE(provider.OnFingerDown.Empty());
    ScriptedInput input;
    input.Press({100, 100});
    engine.Step();
    EXPECT_FALSE(joystick.IsGettingInput());

    joystick.SetEnabled(true);
    // The first finger is still down, so it is lifted first: only a new press raises a down that
    // the enabled manager can hear.
    input.Release().Press({100, 100});
    engine.Step(2);
    EXPECT_TRUE(joystick.IsGettingInput());
    // Enabling again must leave one subscription, or each touch would be handled twice.
    EXPECT_EQ(provider.OnFingerDown.Count(), 1);
}

}  // namespace
