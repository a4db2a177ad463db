/*
 * Checks the HUD list that shows one countdown row for each running boost. Tests raise the
 * collected event, the controller keeps the boost's time, and the list shows a row with icon and
 * remaining time until the boost runs out. TimerScene wires these together with the HUD hidden, so
 * a test chooses whether a boost starts before, during or after the time the HUD is visible. The
 * clock moves only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/powerups/PowerUpContent.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/ui/hud/PowerUpInfoHolder.h"
#include "game/ui/hud/PowerUpsHolderSubPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// The HUD's list over the registry, with the tuning's icons; the HUD starts hidden, as it is until the
// start of play has faded in.
struct TimerScene {
    TimerScene() {
        PowerUpIDPowerUpDataEntry dig;
        dig.powerUpID = PowerUpID::DigPower;
        dig.powerUpData.duration = 60.0f;
        dig.powerUpData.icon = "icon_powerup_dig_power";
        dig.powerUpData.powerUpTemplate = "PowerUpDigPower";
        // Gets neither duration nor icon here: it takes effect once, so there is nothing to count
        // down and it must not get a row.
        PowerUpIDPowerUpDataEntry dynamite;
        dynamite.powerUpID = PowerUpID::Dynamite;
        dynamite.powerUpData.powerUpTemplate = "PowerUpDynamite";
        GameObject::Create("PowerUpsData")
            .AddComponent<PowerUpsDataManager>(std::vector<PowerUpIDPowerUpDataEntry>{dig, dynamite});
        // The data and the templates are both in place before the controller is spawned, so a
        // collected boost can be looked up and built from the first event on.
        PowerUpContent::RegisterTemplates();
        controller = &engine.Spawn<PowerUpsController>("PowerUps");

        hud = &GameObject::Create("Hud");
        hud->AddComponent<RectTransform>();
        // Switched off before the holder is created below it, so the list is first activated when
        // a test shows the HUD.
        hud->SetActive(false);
        GameObject& holder = GameObject::Create("PowerUpsHolderPanel", hud->transform());
        holder.AddComponent<RectTransform>();
        timers = &holder.AddComponent<PowerUpsHolderSubPanel>();
        timers->powerUpInfoHolderTemplate = PowerUpContent::TimerRowTemplate();
        timers->rowSpacing = 84.0f;
    }

    void Collect(PowerUpID id, float duration) { EventManager::Get<PowerUpCollected>().Execute(id, duration); }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        // Entries can be references to rows that have already been destroyed; these are skipped,
        // so an expired boost gives no text.
        for (const Ref<PowerUpInfoHolder>& row : timers->PowerUpInfoHolders())
            if (row) texts.push_back(row->remainingDurationText->text);
        return texts;
    }

    TestEngine engine;
    PowerUpsController* controller = nullptr;
    GameObject* hud = nullptr;
    PowerUpsHolderSubPanel* timers = nullptr;
};

TEST(PowerUpTimers, ARunningBoostShowsItsIconAndCountsDownInMinutesAndSeconds) {
    TimerScene scene;
    scene.hud->SetActive(true);
    scene.engine.Step();
    scene.Collect(PowerUpID::DigPower, 75.4f);
    // Part seconds are dropped, not rounded: 75.4 s is 1 min 15 s. ASSERT is used because the next
    // line takes the first row without a check.
    ASSERT_EQ(scene.RowTexts(), std::vector<std::string>{"01:15"});
    const PowerUpInfoHolder& row = *scene.timers->PowerUpInfoHolders().front();
    EXPECT_EQ(row.powerUpIconImage->sprite, "icon_powerup_dig_power");

    // 75.4 - 15.5 = 59.9 s, which reads 00:59 and also shows the change from minutes to seconds
    // only.
    scene.engine.StepSeconds(15.5);
    EXPECT_EQ(scene.RowTexts(), std::vector<std::string>{"00:59"});
    // The content has slid in from the left by its width.
    EXPECT_FLOAT_EQ(row.powerUpInfoHolderItemsRect->anchoredPosition.x, 0.0f);
}

TEST(PowerUpTimers, AOneShotGetsNoRowAndAnExpiredBoostLosesItsRow) {
    TimerScene scene;
    scene.hud->SetActive(true);
    scene.engine.Step();
    scene.Collect(PowerUpID::Dynamite, 0.0f);
    EXPECT_TRUE(scene.RowTexts().empty());
    scene.Collect(PowerUpID::DigPower, 2.0f);
    ASSERT_EQ(scene.RowTexts().size(), 1u);
    scene.engine.StepSeconds(2.1);
    EXPECT_TRUE(scene.RowTexts().empty());
    // Searches the objects below the HUD, so the row itself has to be gone, not just its entry in
    // the list.
    EXPECT_EQ(scene.hud->GetComponentsInChildren<PowerUpInfoHolder>(true).size(), 0u);
}

TEST(PowerUpTimers, BoostsRunningBeforeTheHudFirstShowsAndWhileItIsHiddenHaveTheirRows) {
    TimerScene scene;
    scene.engine.Step();
    scene.Collect(PowerUpID::DigPower, 30.0f);  // as one restored before the HUD first shows
    scene.engine.StepSeconds(1.0);
    scene.hud->SetActive(true);
    // No step comes between showing the HUD and this check, so the rows must be made and filled
    // during activation: 30 - 1 = 29 s.
    EXPECT_EQ(scene.RowTexts(), std::vector<std::string>{"00:29"});

    // Hidden under a panel: the boost collected again (the same total starts it over) keeps its row and
    // shows its new time when the HUD is back; one that ran out meanwhile has no row.
    scene.hud->SetActive(false);
    scene.Collect(PowerUpID::DigPower, 30.0f);
    scene.engine.StepSeconds(10.0);
    scene.hud->SetActive(true);
    scene.engine.Step();
    // The restart gives 30 - 10 = 20 s, and the one step after showing takes it just below that,
    // hence 00:19. Had the boost not started over, 29 - 10 would have led to 00:18.
    EXPECT_EQ(scene.RowTexts(), std::vector<std::string>{"00:19"});
    scene.hud->SetActive(false);
    // Just under 20 s remain, so the boost ends while the HUD is hidden, and its row must be
    // missing as soon as the HUD is shown.
    scene.engine.StepSeconds(21.0);
    scene.hud->SetActive(true);
    EXPECT_TRUE(scene.RowTexts().empty());
}

}  // namespace
