/*
 * Checks a joystick whose centre appears where the finger lands and follows it once the finger
 * goes beyond the reach. Scripted touches pass through the provider to the joystick, which turns
 * the offset from the centre into a direction of length 1 at most. A finger down starts a drag,
 * updates steer it, and a finger up or a reset ends it; the input gate blocks downs and updates
 * but not ups. The second fixture adds the two images and checks where they are drawn and how
 * their alpha fades over time.
 */
#include "game/gameplay/input/ContinuousDynamicJoystickInputManager.h"

#include <gtest/gtest.h>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/input/ClassicInputProvider.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

namespace {

// The tolerance holds for each component separately, not for the distance between the two points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct FingerDownCounter {
    void OnFingerDown() { ++count; }
    int count = 0;
};

// The player's input object on a 1080 x 2160 screen: the joystick's 100-pixel reach becomes 200 pixels.
class Joystick : public ::testing::Test {
protected:
    Joystick() {
        Screen::SetSize(1080, 2160);
        GameObject& player = GameObject::Create("Player");
        player.AddComponent<ClassicInputProvider>();
        joystick = &player.AddComponent<ContinuousDynamicJoystickInputManager>();
        joystick->joystickMaxDistance = 100.0f;
        engine.Step();  // starts: the reach is scaled to the screen
    }

    TestEngine engine;
    ScriptedInput input;
    ContinuousDynamicJoystickInputManager* joystick = nullptr;
    FingerDownCounter fingerDowns;
    // Members are built in declaration order and destroyed in reverse, so the counter exists
    // before this connection takes its address and outlives it.
    ScopedConnection fingerDownConnection =
        EventManager::Get<FingerDown>().Connect(&fingerDowns, &FingerDownCounter::OnFingerDown);
};

TEST_F(Joystick, TheFingersOffsetOverTheReachIsTheDirection) {
    struct Case {
        Vector2 finger;
        Vector3 direction;
    };
    // Each offset from (500, 500) is divided by the reach of 200: (620, 660) is (120, 160) away, a
    // length of 200, which gives (0.6, 0.8). Screen y becomes z and the direction's y stays 0.
    const Case cases[] = {
        {{600, 500}, {0.5f, 0.0f, 0.0f}},   // half the reach to the right
        {{500, 400}, {0.0f, 0.0f, -0.5f}},  // down the screen is backwards
        {{620, 660}, {0.6f, 0.0f, 0.8f}},   // exactly on the rim
        {{500, 500}, {0.0f, 0.0f, 0.0f}},   // back on the centre
    };
    input.Press({500, 500});
    engine.Step();
    // All cases belong to one unbroken drag. None may lie beyond the rim, since that would move
    // the centre and shift every case after it.
    for (const Case& c : cases) {
        input.MoveTo(c.finger);
        engine.Step();
        ExpectNear(joystick->InputDirection(), c.direction);
        ExpectNear(joystick->JoystickCenter(), {500, 500, 0});
    }
    EXPECT_TRUE(joystick->IsGettingInput());

    input.Release();
    engine.Step();
    ExpectNear(joystick->InputDirection(), Math::zero);
    EXPECT_FALSE(joystick->IsGettingInput());
    EXPECT_EQ(joystick->DistanceToCenter(), 0.0f);
}

TEST_F(Joystick, AFingerPastTheRimDragsTheCentreAlong) {
    input.Press({500, 500}).MoveTo({800, 500});
    engine.Step(2);
    EXPECT_FLOAT_EQ(joystick->joystickMaxDistance, 200.0f);
    // The finger is 300 pixels out, 100 past the reach, so the centre moves 100 pixels towards it
    // and the finger ends up exactly on the rim.
    ExpectNear(joystick->JoystickCenter(), {600, 500, 0});
    ExpectNear(joystick->InputDirection(), {1, 0, 0});
    // The distance is the one measured before the centre moved, 800 - 500, and not the 200 that
    // remain afterwards.
    EXPECT_FLOAT_EQ(joystick->DistanceToCenter(), 300.0f);

    // Coming back, the centre stays where it was dragged to.
    input.MoveTo({700, 500});
    engine.Step();
    ExpectNear(joystick->JoystickCenter(), {600, 500, 0});
    // (700 - 600) / 200 is 0.5; a centre that had gone back to 500 would give 1 here.
    ExpectNear(joystick->InputDirection(), {0.5f, 0, 0});
}

TEST_F(Joystick, RaisesFingerDownForEveryAcceptedTouchOnly) {
    input.Tap({100, 100}).Tap({300, 300});
    // A tap takes two frames, one for the down and one for the up, so four steps play both taps.
    engine.Step(4);
    EXPECT_EQ(fingerDowns.count, 2);

    joystick->SetCanGetInput(false);
    input.Tap({100, 100});
    engine.Step(2);
    EXPECT_EQ(fingerDowns.count, 2);
}

TEST_F(Joystick, AClosedGateGivesNoDirectionUntilTheNextFingerDown) {
    joystick->SetCanGetInput(false);
    input.Press({500, 500}).MoveTo({600, 500});
    engine.Step(2);
    ExpectNear(joystick->InputDirection(), Math::zero);
    EXPECT_FALSE(joystick->IsGettingInput());

    // Opened while that finger is still down: its updates stay ignored.
    joystick->SetCanGetInput(true);
    // Opening the gate does not start a drag: the down came while it was closed, so there is no
    // accepted touch for this move to steer.
    input.MoveTo({700, 500});
    engine.Step();
    ExpectNear(joystick->InputDirection(), Math::zero);

    input.Release().Press({500, 500}).MoveTo({600, 500});
    engine.Step(3);
    ExpectNear(joystick->InputDirection(), {0.5f, 0, 0});
}

TEST_F(Joystick, ClosingTheGateMidDragKeepsTheDirectionAndAFingerUpStillClearsIt) {
    input.Press({500, 500}).MoveTo({600, 500});
    engine.Step(2);
    joystick->SetCanGetInput(false);
    // If this move were handled, the direction would turn to (0, 0, 1), as the finger is then 200
    // pixels above the centre.
    input.MoveTo({500, 700});
    engine.Step();
    ExpectNear(joystick->InputDirection(), {0.5f, 0, 0});
    EXPECT_TRUE(joystick->IsGettingInput());

    input.Release();
    engine.Step();
    ExpectNear(joystick->InputDirection(), Math::zero);
    EXPECT_FALSE(joystick->IsGettingInput());
}

TEST_F(Joystick, ResetDropsTheDragUntilTheNextFingerDown) {
    input.Press({500, 500}).MoveTo({600, 500});
    engine.Step(2);
    // The reset works at once, without a step, and while the finger is still down.
    joystick->ResetInputManager();
    ExpectNear(joystick->InputDirection(), Math::zero);
    EXPECT_EQ(joystick->DistanceToCenter(), 0.0f);

    input.MoveTo({700, 500});
    engine.Step();
    ExpectNear(joystick->InputDirection(), Math::zero);
}

TEST(JoystickSettings, AReachOfZeroGivesNoDirectionInsteadOfNaN) {
    TestEngine engine;
    GameObject& player = GameObject::Create("Player");
    player.AddComponent<ClassicInputProvider>();
    auto& joystick = player.AddComponent<ContinuousDynamicJoystickInputManager>();
    joystick.joystickMaxDistance = 0.0f;
    ScriptedInput input;
    // The press has an offset of 0, and 0 / 0 would be NaN. The touch still counts as input even
    // though no direction can be formed from it.
    input.Press({500, 500}).MoveTo({600, 500});
    engine.Step(2);
    EXPECT_EQ(engine.log().CountContaining("joystickMaxDistance must be above 0"), 1);
    ExpectNear(joystick.InputDirection(), Math::zero);
    EXPECT_TRUE(joystick.IsGettingInput());
}

// The joystick's two images on a screen-space canvas.
class JoystickImages : public ::testing::Test {
protected:
    JoystickImages() {
        // At this height the reach of 100 pixels stays 100, while the other fixture, with the same
        // width and twice the height, doubles it.
        Screen::SetSize(1080, 1080);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        background = &MakeImage(canvasObject, "JoystickBG", Color(0.2f, 0.4f, 0.6f, 0.8f));
        knob = &MakeImage(canvasObject, "Knob", Color(1.0f, 1.0f, 1.0f, 1.0f));

        GameObject& player = GameObject::Create("Player");
        player.SetActive(false);  // fields first, as a scene would set them
        player.AddComponent<ClassicInputProvider>();
        joystick = &player.AddComponent<ContinuousDynamicJoystickInputManager>();
        joystick->joystickBG = background;
        joystick->knob = knob;
        joystick->joystickMaxDistance = 100.0f;
        // Activating the player only now means that the joystick starts with both images and the
        // reach already set.
        player.SetActive(true);
        engine.Step();
    }

    static Image& MakeImage(GameObject& canvas, const char* name, Color color) {
        GameObject& object = GameObject::Create(name, canvas.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.25f, 0.75f};  // anywhere: placement must not depend on it
        rect.sizeDelta = {80, 80};
        auto& image = object.AddComponent<Image>();
        image.color = color;
        return image;
    }

    static Vector2 PivotOnScreen(const Image& image) {
        // The centre of the rect stands for the pivot, which holds only while the pivot is in the
        // middle; MakeImage leaves it at its default.
        return image.GetComponent<RectTransform>()->screenRect().center();
    }

    TestEngine engine;
    ScriptedInput input;
    Image* background = nullptr;
    Image* knob = nullptr;
    ContinuousDynamicJoystickInputManager* joystick = nullptr;
};

TEST_F(JoystickImages, StartInvisibleInTheirOwnColour) {
    // The background was made with alpha 0.8. Only the alpha is cleared, and the blue channel
    // keeps its 0.6.
    EXPECT_FLOAT_EQ(background->color.a, 0.0f);
    EXPECT_FLOAT_EQ(background->color.b, 0.6f);
    EXPECT_FLOAT_EQ(knob->color.a, 0.0f);
}

TEST_F(JoystickImages, FollowTheDragFadeInAndFadeOutOnRelease) {
    input.Press({300, 300}).MoveTo({500, 300});
    engine.Step(2);
    const Vector2 backgroundAt = PivotOnScreen(*background);
    const Vector2 knobAt = PivotOnScreen(*knob);
    // The reach is 100 here, so the centre follows to 500 - 100 while the knob sits under the
    // finger at 500.
    EXPECT_NEAR(backgroundAt.x, 400.0f, 1e-3f);  // dragged along by the finger 200 px away
    EXPECT_NEAR(backgroundAt.y, 300.0f, 1e-3f);
    EXPECT_NEAR(knobAt.x, 500.0f, 1e-3f);
    EXPECT_NEAR(knobAt.y, 300.0f, 1e-3f);

    engine.StepSeconds(0.3);
    // The fade ends at full alpha, not at the 0.8 the background was made with.
    EXPECT_FLOAT_EQ(background->color.a, 1.0f);
    EXPECT_FLOAT_EQ(knob->color.a, 1.0f);
    EXPECT_FLOAT_EQ(background->color.r, 0.2f);

    input.Release();
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(background->color.a, 0.0f);
    EXPECT_FLOAT_EQ(knob->color.a, 0.0f);
}

TEST_F(JoystickImages, AFingerLiftedWhileTheGateIsClosedStillFadesThemOut) {
    input.Press({300, 300});
    engine.StepSeconds(0.3);
    ASSERT_FLOAT_EQ(knob->color.a, 1.0f);
    // The gate closes after the images have faded in, so the release alone has to bring them back
    // to 0.
    joystick->SetCanGetInput(false);
    input.Release();
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(knob->color.a, 0.0f);
    EXPECT_FLOAT_EQ(background->color.a, 0.0f);
}

TEST_F(JoystickImages, ResetFadesThemOut) {
    input.Press({300, 300});
    engine.StepSeconds(0.3);
    // No release is scripted, so the fade out that follows comes from the reset and not from a
    // finger up.
    joystick->ResetInputManager();
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(knob->color.a, 0.0f);
}

}  // namespace
