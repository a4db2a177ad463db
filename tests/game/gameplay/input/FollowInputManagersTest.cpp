/*
 * Checks two ways of steering by a moving finger instead of a fixed centre. The direct manager
 * turns the finger's speed into a direction, so a finger held still gives none. The smooth manager
 * lets a point chase the finger and uses the remaining gap, as a fraction of the screen, so the
 * direction fades over several frames. Both take their touches from a provider on the same object,
 * and both ignore a touch that starts while their gate is closed.
 */
#include <gtest/gtest.h>

#include "game/gameplay/input/ClassicInputProvider.h"
#include "game/gameplay/input/DirectFollowInputManager.h"
#include "game/gameplay/input/SmoothFollowInputManager.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Needs a running engine. The provider goes onto the player before the manager, so it is already
// there when the manager is added.
template <class Manager>
Manager& MakePlayerInput() {
    GameObject& player = GameObject::Create("Player");
    player.AddComponent<ClassicInputProvider>();
    return player.AddComponent<Manager>();
}

constexpr float frame = static_cast<float>(TestEngine::frameSeconds);

}  // namespace

TEST(DirectFollow, TheFingersSpeedInScreensPerSecondTimesSensitivityIsTheDirection) {
    TestEngine engine;  // 1080 x 1920 screen
    auto& manager = MakePlayerInput<DirectFollowInputManager>();
    ScriptedInput input;
    // 27 / 1080 and 48 / 1920 are both 0.025, so the finger moves diagonally in screen fractions
    // although its pixel path is steeper.
    input.Press({100, 100}).MoveTo({208, 292}, 4);  // 27 px right and 48 px up each frame
    engine.Step(3);
    // (0.025, 0.025) screens in one frame: 0.0354 screens at 2.12 screens per second.
    const float speed = std::sqrt(2.0f) * 0.025f / frame;
    EXPECT_NEAR(manager.InputSpeed(), speed, 1e-3f);
    // The factor 10 is the manager's default sensitivity. Dividing by the root of 2 splits the
    // length over the two equal axes: 0.025 x 60 x 10 = 15 on each.
    const float along = speed * 10.0f / std::sqrt(2.0f);
    ExpectNear(manager.InputDirection(), {along, 0.0f, along}, 1e-3f);

    input.Wait();  // the finger held still: no speed, no direction
    // The first two steps finish the four-frame move; only the third is the frame in which the
    // finger rests.
    engine.Step(3);
    EXPECT_NEAR(manager.InputSpeed(), 0.0f, 1e-6f);
    ExpectNear(manager.InputDirection(), Math::zero);
}

TEST(DirectFollow, WithoutScreenScalingPixelsCountAndAFingerUpClearsTheDirection) {
    TestEngine engine;
    auto& manager = MakePlayerInput<DirectFollowInputManager>();
    manager.considerScreenResolution = false;
    manager.sensitivity = 1.0f;
    ScriptedInput input;
    input.Press({100, 100}).MoveTo({100, 90}).Release();
    engine.Step(2);
    // Ten pixels down in one frame of 1/60 s is 600 pixels per second, and down the screen is
    // negative z.
    ExpectNear(manager.InputDirection(), {0.0f, 0.0f, -10.0f / frame}, 1e-2f);
    engine.Step();
    ExpectNear(manager.InputDirection(), Math::zero);
    EXPECT_FALSE(manager.IsGettingInput());
}

TEST(DirectFollow, APausedGameMeasuresNoSpeedInsteadOfDividingByZero) {
    TestEngine engine;
    auto& manager = MakePlayerInput<DirectFollowInputManager>();
    ScriptedInput input;
    input.Press({100, 100}).MoveTo({300, 100});
    engine.Step();
    // The press has already been handled, so the 200-pixel move falls into a frame whose delta
    // time is 0.
    Time::SetTimeScale(0.0f);
    engine.Step();
    EXPECT_EQ(manager.InputSpeed(), 0.0f);
    ExpectNear(manager.InputDirection(), Math::zero);
}

TEST(DirectFollow, AClosedGateGivesNoDirection) {
    TestEngine engine;
    auto& manager = MakePlayerInput<DirectFollowInputManager>();
    // Closed before the press, so neither the down nor any of the three moves is accepted.
    manager.SetCanGetInput(false);
    ScriptedInput input;
    input.Press({100, 100}).MoveTo({300, 300}, 3);
    engine.Step(4);
    ExpectNear(manager.InputDirection(), Math::zero);
    EXPECT_FALSE(manager.IsGettingInput());
}

TEST(SmoothFollow, ThePointChasingTheFingerLeavesALeadThatFadesWhileTheFingerRests) {
    TestEngine engine;
    Screen::SetSize(1000, 2000);
    auto& manager = MakePlayerInput<SmoothFollowInputManager>();
    ScriptedInput input;
    // 1/60 s × 20 per second: the point closes a third of the gap each frame.
    input.Press({100, 100}).MoveTo({400, 700}).Wait();
    engine.Step(2);
    // The gap is (300, 600) and a third of it is (100, 200), so the point goes from (100, 100) to
    // (200, 300).
    ExpectNear(manager.CurrentInputPosition(), {200, 300, 0}, 1e-3f);
    // The gap left is (200, 400); divided by the 1000 x 2000 screen it gives 0.2 on both axes.
    ExpectNear(manager.InputDirection(), {0.2f, 0.0f, 0.2f});

    engine.Step();
    // The finger rests, and the point covers a third of the remaining (200, 400): 200 + 66.67 and
    // 300 + 133.33.
    ExpectNear(manager.CurrentInputPosition(), {266.6667f, 433.3333f, 0}, 1e-2f);
    ExpectNear(manager.InputDirection(), {0.1333f, 0.0f, 0.1333f}, 1e-3f);

    input.Release();
    engine.Step();
    ExpectNear(manager.InputDirection(), Math::zero);
    // On release the point jumps to the finger's last position instead of closing the gap step by
    // step.
    ExpectNear(manager.CurrentInputPosition(), {400, 700, 0}, 1e-3f);
}

TEST(SmoothFollow, AClosedGateGivesNoDirection) {
    TestEngine engine;
    auto& manager = MakePlayerInput<SmoothFollowInputManager>();
    manager.SetCanGetInput(false);
    ScriptedInput input;
    input.Press({100, 100}).MoveTo({400, 700});
    engine.Step(2);
    ExpectNear(manager.InputDirection(), Math::zero);
    EXPECT_FALSE(manager.IsGettingInput());
}

TEST(SmoothFollow, DebugIndicatorsShowTheFingerAndTheChasingPointOnlyWhenAskedFor) {
    // Each round builds its own engine and scene, so the images moved in the first round cannot
    // affect the second.
    for (const bool useDebugImages : {true, false}) {
        TestEngine engine;
        Screen::SetSize(1000, 1000);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        auto makeIndicator = [&canvas](const char* name) -> Image& {
            GameObject& object = GameObject::Create(name, canvas.transform());
            object.AddComponent<RectTransform>().sizeDelta = {20, 20};
            return object.AddComponent<Image>();
        };
        Image& finger = makeIndicator("Finger");
        Image& tracker = makeIndicator("Tracker");
        GameObject& player = GameObject::Create("Player");
        // Kept inactive until the indicators and the flag are set, so the manager starts with
        // their final values.
        player.SetActive(false);
        player.AddComponent<ClassicInputProvider>();
        auto& manager = player.AddComponent<SmoothFollowInputManager>();
        manager.inputCurrentPositionIndicator = finger;
        manager.inputTrackerPositionIndicator = tracker;
        manager.useDebugImages = useDebugImages;
        player.SetActive(true);

        ScriptedInput input;
        input.Press({100, 100}).MoveTo({400, 700});
        engine.Step(2);
        const Vector2 fingerAt = finger.GetComponent<RectTransform>()->screenRect().center();
        const Vector2 trackerAt = tracker.GetComponent<RectTransform>()->screenRect().center();
        EXPECT_EQ(finger.enabled(), useDebugImages);
        EXPECT_EQ(tracker.enabled(), useDebugImages);
        if (useDebugImages) {
            EXPECT_NEAR(fingerAt.x, 400.0f, 1e-3f);
            EXPECT_NEAR(fingerAt.y, 700.0f, 1e-3f);
            // After one frame of chasing, the tracker has covered a third of the way from (100,
            // 100) to (400, 700).
            EXPECT_NEAR(trackerAt.x, 200.0f, 1e-3f);
            EXPECT_NEAR(trackerAt.y, 300.0f, 1e-3f);
        } else {
            EXPECT_NEAR(fingerAt.x, 500.0f, 1e-3f);  // left at the canvas centre
            EXPECT_NEAR(trackerAt.y, 500.0f, 1e-3f);
        }
    }
}
