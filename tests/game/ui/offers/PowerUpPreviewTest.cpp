/*
 * Drives the preview stage of the power-up offers by sending the opened and closed events
 * directly, without any offer panel. One test checks which model and camera are active, the other
 * samples a model's movement over time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/powerups/PowerUpContent.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/offers/PowerUpItemRenderController.h"
#include "game/ui/offers/PowerUpRenderItem.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/TestEngine.h"

namespace {

TEST(PowerUpPreview, EachOfferShowsOnlyItsOwnModelWhileTheCameraIsOn) {
    TestEngine engine;
    Camera& camera = PowerUpContent::CreatePreviewStage();
    const PowerUpItemRenderController& preview =
        *camera.gameObject().GetComponentInParent<PowerUpItemRenderController>(true);
    EXPECT_FALSE(camera.gameObject().activeSelf());
    EXPECT_EQ(preview.RenderItems().size(), 4u);
    EXPECT_EQ(preview.ShownItem(), nullptr);

    EventManager::Get<PowerUpOfferPanelOpened>().Execute(PowerUpID::DigPower);
    // Opened without a close in between: the second model has to replace the first, so the count
    // below stays at 1 and not 2.
    EventManager::Get<PowerUpOfferPanelOpened>().Execute(PowerUpID::SiftingBuildingProcessingSpeed);
    int shown = 0;
    for (const Ref<PowerUpRenderItem>& item : preview.RenderItems()) shown += item->gameObject().activeSelf();
    EXPECT_EQ(shown, 1);
    ASSERT_NE(preview.ShownItem(), nullptr);
    EXPECT_EQ(preview.ShownItem()->powerUpID, PowerUpID::SiftingBuildingProcessingSpeed);
    EXPECT_TRUE(camera.gameObject().activeSelf());

    EventManager::Get<PowerUpOfferPanelClosed>().Execute();
    EXPECT_FALSE(camera.gameObject().activeSelf());
}

TEST(PowerUpPreview, TheSiftingModelShakesItsTankFromSideToSide) {
    TestEngine engine;
    Camera& camera = PowerUpContent::CreatePreviewStage();
    EventManager::Get<PowerUpOfferPanelOpened>().Execute(PowerUpID::SiftingBuildingProcessingSpeed);
    const Transform& tank =
        camera.transform().parent()->gameObject().GetComponentInChildren<Rigidbody>(true)->transform();
    // The bounds start the wrong way round and far outside the swing of 0.1, so the first sample
    // replaces both.
    float least = 1.0f, most = -1.0f;
    // The 60 steps must hold a full swing to either side, or one of the extremes below would not
    // be reached.
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        const float x = tank.localPosition().x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    EXPECT_NEAR(most, 0.1f, 0.01f);
    EXPECT_NEAR(least, -0.1f, 0.01f);
}

}  // namespace
