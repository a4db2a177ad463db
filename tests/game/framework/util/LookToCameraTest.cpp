/*
 * Checks how a label turns relative to the camera in its two modes, and that it keeps its rotation
 * when there is no camera. The fixture places the camera, MakeLabel places the label, and the
 * frames stepped afterwards do the turning.
 */
#include "game/framework/util/LookToCamera.h"

#include <gtest/gtest.h>

#include "game/gameplay/camera/CameraController.h"
#include "support/TestEngine.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Billboard : public ::testing::Test {
protected:
    Billboard() { engine.Spawn<CameraController>("Camera").transform().SetPosition({0.0f, 10.0f, -10.0f}); }

    LookToCamera& MakeLabel(bool useLookAt) {
        GameObject& label = GameObject::Create("Label");
        label.transform().SetPosition({10.0f, 0.0f, 0.0f});
        LookToCamera& look = label.AddComponent<LookToCamera>();
        // Set after the component is added but before a frame is stepped, so the first update
        // already sees the chosen mode.
        look.useLookAt = useLookAt;
        return look;
    }

    TestEngine engine;
};

TEST_F(Billboard, WithLookAtFacesTheCamera) {
    LookToCamera& label = MakeLabel(true);
    engine.Step(2);
    // Camera minus label: (0, 10, -10) - (10, 0, 0) = (-10, 10, -10).
    ExpectNear(label.transform().forward(), Math::Normalize(Vector3(-10.0f, 10.0f, -10.0f)));
}

TEST_F(Billboard, WithoutLookAtTurnsOnlyAboutTheVerticalAwayFromTheCamera) {
    LookToCamera& label = MakeLabel(false);
    // From camera to label is (10, -10, 10); without its height that is (10, 0, 10), the direction
    // expected below.
    engine.Step(2);
    // The camera looks down at the label; the label takes only the turn of that view, so it reads upright.
    ExpectNear(label.transform().forward(), Math::Normalize(Vector3(1.0f, 0.0f, 1.0f)));
}

TEST_F(Billboard, WithoutACameraStaysAsItIs) {
    // The fixture has already spawned a camera, so it is removed and a frame is run before the
    // label exists.
    Destroy(CameraController::Instance->gameObject());
    engine.Step();
    LookToCamera& label = MakeLabel(false);
    engine.Step(2);
    ExpectNear(label.transform().forward(), Math::forward);
}

}  // namespace
