/*
 * Runs the power-up registry and the offer pad against a real TestEngine, advancing game time by
 * hand and reading results from events, logs and saved state. PowerUpScene wires save data,
 * tuning, templates, a recorder and the registry. Tests then collect power-ups through the
 * PowerUpCollected event and check what was announced, what is still running and what a save
 * writes. PadScene does the same for the pad, whose area events stand in for a player walking in
 * and out. Each test builds its own scene, and several take one step first so the registry has
 * started before anything is collected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/powerups/PowerUpContent.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpPanelActivator.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/offers/WorldSpacePowerUpOfferPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

namespace {

// Builds one tuning row. The same string fills both the entry's name and its template, and the
// first-use-free flag is set on every row, so rows differ only in id, duration and template.
PowerUpIDPowerUpDataEntry Tuning(PowerUpID id, float duration, const char* templateName) {
    PowerUpIDPowerUpDataEntry entry;
    entry.powerUpID = id;
    entry.powerUpData.name = templateName;
    entry.powerUpData.duration = duration;
    entry.powerUpData.isFreeForFirstUsage = true;
    entry.powerUpData.powerUpTemplate = templateName;
    return entry;
}

// Hears what the registry and the power-ups announce.
class PowerUpEvents final : public Behaviour {
public:
    // Holds handles, not copies: an entry turns false once its power-up is destroyed, which the
    // dynamite test relies on.
    std::vector<Ref<PowerUp>> activated;
    // Runs parallel to `activated`, index for index. The flag is copied at announcement time, so
    // it can still be read after the power-up itself has gone.
    std::vector<bool> activatedRestored;
    int expired = 0;

protected:
    // Subscribing here and unsubscribing in OnDisable with the same object and method pairs keeps
    // the events from calling a recorder that is no longer enabled.
    void OnEnable() override {
        EventManager::Get<PowerUpActivated>().AddListener(this, &PowerUpEvents::OnActivated);
        EventManager::Get<PowerUpExpired>().AddListener(this, &PowerUpEvents::OnExpired);
    }
    void OnDisable() override {
        EventManager::Get<PowerUpActivated>().RemoveListener(this, &PowerUpEvents::OnActivated);
        EventManager::Get<PowerUpExpired>().RemoveListener(this, &PowerUpEvents::OnExpired);
    }

private:
    void OnActivated(PowerUp& powerUp) {
        activated.emplace_back(powerUp);
        activatedRestored.push_back(powerUp.IsRestored());
    }
    void OnExpired(PowerUp&) { ++expired; }
};

// The registry with the power-ups' tuning (dig power 60 s, sifting 90 s, dynamite a one-shot; the
// worker has none), the content's templates and a save holding `saved`.
struct PowerUpScene {
    // The order matters. The save list is filled before the SaveController and the registry exist,
    // the tuning and templates are in place before the registry can ask for them, and the recorder
    // is spawned ahead of the registry so that it is listening when the first activation is
    // announced.
    explicit PowerUpScene(std::vector<PowerUpSaveData> saved = {}) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        save->state.powerUpSaveData = std::move(saved);
        saves = &engine.Spawn<SaveController>("SaveController");
        GameObject::Create("PowerUpsData")
            .AddComponent<PowerUpsDataManager>(std::vector<PowerUpIDPowerUpDataEntry>{
                Tuning(PowerUpID::DigPower, 60.0f, "PowerUpDigPower"),
                Tuning(PowerUpID::SiftingBuildingProcessingSpeed, 90.0f, "PowerUpSiftingSpeed"),
                Tuning(PowerUpID::Dynamite, 0.0f, "PowerUpDynamite")});
        PowerUpContent::RegisterTemplates();
        events = &engine.Spawn<PowerUpEvents>("Events");
        controller = &engine.Spawn<PowerUpsController>("PowerUps");
    }

    // Goes through the event, the way a pickup or an offer reaches the registry, and not through a
    // call on the controller. A duration of 0 means "use the tuning's".
    void Collect(PowerUpID id, float duration) { EventManager::Get<PowerUpCollected>().Execute(id, duration); }
    // Returns a copy of the list straight after Save(), with no engine step between, so savers
    // must have written their entries by the time Save() returns.
    std::vector<PowerUpSaveData> SavedAfterCycle() {
        saves->Save();
        return save->state.powerUpSaveData;
    }

    TestEngine engine;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    PowerUpEvents* events = nullptr;
    PowerUpsController* controller = nullptr;
};

constexpr PowerUpID allIds[] = {PowerUpID::DigPower, PowerUpID::Worker,
                                PowerUpID::SiftingBuildingProcessingSpeed, PowerUpID::Dynamite};

// The rule compares the collected duration with the boost's current total. Equal means restart
// with the elapsed time cleared; different means add to the total and keep the elapsed time. With
// 10 s gone, 60 + 30 gives a total of 90 and 90 - 10 = 80 left.
TEST(PowerUps, CollectingARunningBoostRestartsItOnTheSameDurationAndExtendsItOnAnother) {
    struct Case {
        const char* name;
        float collected;
        float expectedTotal;
        float expectedRemaining;
    };
    // The boost ran 60 s of which 10 s are gone.
    const Case cases[] = {
        {"the same 60 s starts it over", 60.0f, 60.0f, 60.0f},
        {"30 s more makes 90 s, the elapsed time kept", 30.0f, 90.0f, 80.0f},
        {"an offer's 0 takes the tuning's 60 s: it starts over", 0.0f, 60.0f, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerUpScene scene;
        scene.engine.Step();
        scene.Collect(PowerUpID::DigPower, 60.0f);
        scene.engine.StepSeconds(10.0);
        PowerUp* running = scene.controller->FindActivePowerUp(PowerUpID::DigPower);
        ASSERT_NE(running, nullptr);
        // Confirms that the 10 s really elapsed. Without it, a timer that never moved would pass
        // the restart cases as well.
        ASSERT_NEAR(running->RemainingDuration(), 50.0f, 0.05f);

        scene.Collect(PowerUpID::DigPower, c.collected);
        EXPECT_EQ(scene.controller->activePowerUps.size(), 1u);
        EXPECT_EQ(scene.events->activated.size(), 1u);  // a running boost is not announced again
        // `running` was fetched before the second collect, so this also shows that the existing
        // power-up is changed in place and not replaced by a new one.
        EXPECT_FLOAT_EQ(running->ExpireDuration(), c.expectedTotal);
        EXPECT_NEAR(running->RemainingDuration(), c.expectedRemaining, 0.05f);
    }
}

// The 0 is turned into the tuning's 60 before the comparison with the current total. Since 60
// differs from the extended 90, it is added and gives 150; on an unextended 60 s boost the same 0
// would restart it.
TEST(PowerUps, AnOffersZeroOnAnExtendedBoostAddsTheTuningDuration) {
    PowerUpScene scene;
    scene.engine.Step();
    scene.Collect(PowerUpID::DigPower, 0.0f);
    scene.Collect(PowerUpID::DigPower, 30.0f);  // 90 s now
    scene.Collect(PowerUpID::DigPower, 0.0f);   // + 60
    EXPECT_FLOAT_EQ(scene.controller->FindActivePowerUp(PowerUpID::DigPower)->ExpireDuration(), 150.0f);
}

TEST(PowerUps, TheDynamiteGrantIsAnnouncedAndKeepsNothing) {
    PowerUpScene scene;
    scene.engine.Step();
    scene.Collect(PowerUpID::Dynamite, 0.0f);
    ASSERT_EQ(scene.events->activated.size(), 1u);
    EXPECT_EQ(scene.events->activated.front()->powerUpID, PowerUpID::Dynamite);
    EXPECT_FALSE(scene.events->activatedRestored.front());
    // Checked before any further step: a one-shot is announced but never enters the set of running
    // power-ups, so it neither expires nor gets saved.
    EXPECT_FALSE(scene.controller->IsAnyPowerUpActive());
    scene.engine.StepSeconds(1.0);
    EXPECT_FALSE(scene.events->activated.front());  // its object is gone
    EXPECT_EQ(scene.events->expired, 0);
    EXPECT_TRUE(scene.SavedAfterCycle().empty());
}

// The collected 2 s takes precedence over the tuning's 90 s. Steps to 1.9 s and then 2.1 s bracket
// the end, and a further second proves that expiry is announced once and not on each later frame.
TEST(PowerUps, ABoostRunsOutInGameTimeAndIsForgotten) {
    PowerUpScene scene;
    scene.engine.Step();
    for (PowerUpID id : allIds) EXPECT_FALSE(scene.controller->IsPowerUpActive(id));
    EXPECT_FALSE(scene.controller->IsAnyPowerUpActive());

    scene.Collect(PowerUpID::SiftingBuildingProcessingSpeed, 2.0f);
    EXPECT_TRUE(scene.controller->IsPowerUpActive(PowerUpID::SiftingBuildingProcessingSpeed));
    EXPECT_FALSE(scene.controller->IsPowerUpActive(PowerUpID::DigPower));
    EXPECT_TRUE(scene.controller->IsAnyPowerUpActive());
    scene.engine.StepSeconds(1.9);
    EXPECT_EQ(scene.events->expired, 0);
    scene.engine.StepSeconds(0.2);
    EXPECT_EQ(scene.events->expired, 1);
    EXPECT_FALSE(scene.controller->IsAnyPowerUpActive());
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(scene.events->expired, 1);
}

// A saved entry is the id, the total lifetime and the time already elapsed, so 120 with 100
// elapsed leaves 20. The steps to 0.2 s and 0.3 s bracket the quarter-second delay.
TEST(PowerUps, SavedBoostsComeBackAQuarterSecondAfterStartWithTheirTimeLeft) {
    PowerUpScene scene({{PowerUpID::DigPower, 120.0f, 100.0f},
                        {PowerUpID::Worker, 60.0f, 10.0f},  // no tuning: skipped
                        {PowerUpID::SiftingBuildingProcessingSpeed, 0.0f, 30.0f}});
    scene.engine.StepSeconds(0.2);
    EXPECT_FALSE(scene.controller->IsAnyPowerUpActive());
    scene.engine.StepSeconds(0.1);

    ASSERT_EQ(scene.events->activated.size(), 2u);
    EXPECT_EQ(scene.events->activatedRestored, (std::vector<bool>{true, true}));
    PowerUp* dig = scene.controller->FindActivePowerUp(PowerUpID::DigPower);
    ASSERT_NE(dig, nullptr);
    EXPECT_NEAR(dig->RemainingDuration(), 20.0f, 0.1f);
    EXPECT_FALSE(scene.controller->IsPowerUpActive(PowerUpID::Worker));
    // A saved lifetime of 0 is the tuning's, the saved elapsed time kept.
    PowerUp* sifting = scene.controller->FindActivePowerUp(PowerUpID::SiftingBuildingProcessingSpeed);
    ASSERT_NE(sifting, nullptr);
    EXPECT_FLOAT_EQ(sifting->ExpireDuration(), 90.0f);
    // 90 from the tuning minus the saved 30 elapsed leaves 60.
    EXPECT_NEAR(sifting->RemainingDuration(), 60.0f, 0.1f);

    // The skipped worker is dropped from the new save too, and the sifting entry now carries its
    // resolved 90 in place of the 0 it was loaded with.
    const std::vector<PowerUpSaveData> saved = scene.SavedAfterCycle();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].powerUpID, PowerUpID::DigPower);
    EXPECT_FLOAT_EQ(saved[0].duration, 120.0f);
    EXPECT_NEAR(saved[0].timerValue, 100.0f, 0.1f);
    EXPECT_EQ(saved[1].powerUpID, PowerUpID::SiftingBuildingProcessingSpeed);
    EXPECT_FLOAT_EQ(saved[1].duration, 90.0f);
    EXPECT_EQ(scene.engine.log().Count("Power Ups Saved"), 1);
}

// One step is less than the restore delay, so no boost is running yet. Writing out only the
// running boosts at that moment would save an empty list and lose the player's remaining time.
TEST(PowerUps, ASaveBeforeTheRestoreWritesTheSavedListBackUnchanged) {
    const std::vector<PowerUpSaveData> saved{{PowerUpID::DigPower, 120.0f, 100.0f}};
    PowerUpScene scene(saved);
    scene.engine.Step();
    EXPECT_EQ(scene.SavedAfterCycle(), saved);
    // The early save must not use up the pending restore: the boost still arrives once the delay
    // has passed.
    scene.engine.StepSeconds(0.3);
    EXPECT_TRUE(scene.controller->IsPowerUpActive(PowerUpID::DigPower));
}

TEST(PowerUps, TheRegistryIsOneSaverAndASecondRegistryRemovesItself) {
    PowerUpScene scene;
    scene.engine.Step();
    EXPECT_EQ(scene.saves->SaveRequestNumber(), 1);
    PowerUpsController& second = scene.engine.Spawn<PowerUpsController>("SecondPowerUps");
    // A handle to the object is needed because the duplicate destroys itself during the next step;
    // `second` must not be used after that.
    const Ref<GameObject> secondObject(second.gameObject());
    scene.engine.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(PowerUpsController::Instance.Get(), scene.controller);
    // Still one saver: the duplicate leaves no registration behind, so a save is not made to wait
    // for or write a second registry.
    EXPECT_EQ(scene.saves->SaveRequestNumber(), 1);
}

// The pad with a world panel: filling, opening, and closing when the player leaves.
struct PadScene {
    PadScene() {
        GameObject& padObject = GameObject::Create("Pad");
        area = &padObject.AddComponent<PlayerInteractionArea>();
        fill = &GameObject::Create("Fill", padObject.transform()).AddComponent<Image>();
        GameObject& panelObject = GameObject::Create("WorldPanel");
        // Switched off before the component is added, so the panel starts closed and a later
        // active flag can only come from the pad.
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<WorldSpacePowerUpOfferPanel>();
        pad = &padObject.AddComponent<PowerUpPanelActivator>();
        pad->worldSpacePowerUpOfferPanel = panel;
        pad->powerUpID = PowerUpID::Dynamite;
        pad->offerType = SpecialOfferType::Dynamite;
        pad->playerInteractionArea = area;
        pad->fillerImage = fill;
        // With a one-second wait, the fill amount equals the seconds spent on the pad, which the
        // tests use directly.
        pad->waitingDurationForPanelActivation = 1.0f;
        pad->SetEnabled(false);
        pad->SetEnabled(true);  // subscribes to the area set above
        player = &engine.Spawn<PlayerCharacter>("Player");
    }
    // Raises the area's own event, so no movement or collision is needed and entry happens at an
    // exact moment.
    void Enter() { area->PlayerEnteredArea.Invoke(*player); }
    void Leave() { area->PlayerExitedArea.Invoke(*player); }

    TestEngine engine;
    PlayerInteractionArea* area = nullptr;
    Image* fill = nullptr;
    WorldSpacePowerUpOfferPanel* panel = nullptr;
    PowerUpPanelActivator* pad = nullptr;
    PlayerCharacter* player = nullptr;
};

TEST(PowerUpPad, LeavingBeforeTheFillIsFullOpensNothingAndTheNextVisitFillsFromZero) {
    PadScene scene;
    scene.Enter();
    scene.engine.StepSeconds(0.5);
    EXPECT_NEAR(scene.fill->fillAmount, 0.5f, 0.05f);
    scene.Leave();
    EXPECT_FLOAT_EQ(scene.fill->fillAmount, 0.0f);
    // Waits longer than the half second that was left, so a fill that kept running after the exit
    // would have opened the panel by now.
    scene.engine.StepSeconds(1.0);
    EXPECT_FALSE(scene.panel->gameObject().activeSelf());

    scene.Enter();
    scene.engine.StepSeconds(0.6);
    // Had the first visit's 0.5 been kept, 0.5 + 0.6 would already have passed 1 and opened the
    // panel. Another 0.5 s brings this visit to 1.1 s and opens it.
    EXPECT_FALSE(scene.panel->gameObject().activeSelf());
    EXPECT_NEAR(scene.fill->fillAmount, 0.6f, 0.05f);
    scene.engine.StepSeconds(0.5);
    EXPECT_TRUE(scene.panel->gameObject().activeSelf());
    EXPECT_EQ(scene.panel->OfferedPowerUpID(), PowerUpID::Dynamite);

    scene.Leave();
    EXPECT_FALSE(scene.panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scene.fill->fillAmount, 0.0f);
}

// The panel is a separate root object, not a child of the pad, so hiding the pad does not hide it
// through the hierarchy; the pad has to close it itself.
TEST(PowerUpPad, HidingThePadClosesItsOpenOffer) {
    PadScene scene;
    scene.Enter();
    scene.engine.StepSeconds(1.1);
    ASSERT_TRUE(scene.panel->gameObject().activeSelf());
    scene.pad->gameObject().SetActive(false);
    EXPECT_FALSE(scene.panel->gameObject().activeSelf());
}

}  // namespace
