/*
 * Opens power-up offers through the UI manager and checks which button stands, what is granted and
 * saved, and which panel is on top afterwards. Each test builds a scene with a save, tuning for
 * one power, a game panel and the built offer panels. It then sets the offered power, shows the
 * panel and clicks. A listener component records the global events an offer sends, so the tests
 * compare both the panel's state and its announcements.
 */
#include "game/ui/offers/PowerUpOfferPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/ui/OfferPanelsBuilder.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// Hears what an offer announces.
class OfferEvents final : public Behaviour {
public:
    std::vector<PowerUpID> opened;
    std::vector<PowerUpID> collected;
    int closed = 0;

protected:
    // Each listener added here is removed in OnDisable with the same object and method, so the two
    // lists must be changed together.
    void OnEnable() override {
        EventManager::Get<PowerUpOfferPanelOpened>().AddListener(this, &OfferEvents::OnOpened);
        EventManager::Get<PowerUpCollected>().AddListener(this, &OfferEvents::OnCollected);
        EventManager::Get<PowerUpOfferPanelClosed>().AddListener(this, &OfferEvents::OnClosed);
    }
    void OnDisable() override {
        EventManager::Get<PowerUpOfferPanelOpened>().RemoveListener(this, &OfferEvents::OnOpened);
        EventManager::Get<PowerUpCollected>().RemoveListener(this, &OfferEvents::OnCollected);
        EventManager::Get<PowerUpOfferPanelClosed>().RemoveListener(this, &OfferEvents::OnClosed);
    }

private:
    void OnOpened(PowerUpID id) { opened.push_back(id); }
    // The duration is checked inside the handler, so any test that collects a power also checks
    // that the event carried 0.
    void OnCollected(PowerUpID id, float duration) {
        collected.push_back(id);
        EXPECT_EQ(duration, 0.0f) << "an offer grants the tuning's duration";
    }
    void OnClosed() { ++closed; }
};

// The game's offer panels over a game panel, with tuning for the dig power alone.
struct OfferScene {
    explicit OfferScene(bool freeForFirstUsage) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        PowerUpIDPowerUpDataEntry dig;
        dig.powerUpID = PowerUpID::DigPower;
        dig.powerUpData.name = "GOLDEN SHOVEL";
        dig.powerUpData.description = "Dig everything for {duration}";
        dig.powerUpData.duration = 60.0f;
        dig.powerUpData.isFreeForFirstUsage = freeForFirstUsage;
        GameObject::Create("PowerUpsData")
            .AddComponent<PowerUpsDataManager>(std::vector<PowerUpIDPowerUpDataEntry>{dig});
        events = &engine.Spawn<OfferEvents>("Events");

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& uiHolder = GameObject::Create("UIManager");
        // The manager is held inactive while gamePanel and the offer panels are attached to it,
        // and is activated before the first ShowPanel.
        uiHolder.SetActive(false);
        ui = &uiHolder.AddComponent<UIManager>();
        GameObject& game = GameObject::Create("GamePanel", canvas.transform());
        game.SetActive(false);
        GamePanel& gamePanel = game.AddComponent<GamePanel>();
        gamePanel.panelType = Panel::Type::Game;
        ui->gamePanel = &gamePanel;
        OfferPanelsBuilder::AddPowerUpOfferPanels(canvas, *ui);
        uiHolder.SetActive(true);
        ui->ShowPanel(Panel::Type::Game);
        // The builder has stored the offer panel in the manager, so this can only be read after
        // AddPowerUpOfferPanels.
        offer = ui->powerUpOfferPanel.Get();
    }

    // The power is set before the panel is shown, because opening already announces it: the opened
    // event carries this id.
    void Open(PowerUpID id) {
        offer->SetOfferedPowerUp(id, SpecialOfferType::DigPower);
        ui->ShowPanel(Panel::Type::PowerUpOfferPanel, false, false);
    }
    bool Shown() const { return offer->gameObject().activeInHierarchy(); }
    // Reads only the button's own flag, whereas Shown also needs every parent to be active. This
    // one can therefore be true while the panel is hidden.
    bool WatchShown() const { return offer->rewardedButton->gameObject().activeSelf(); }

    TestEngine engine;
    SaveManager* save = nullptr;
    OfferEvents* events = nullptr;
    UIManager* ui = nullptr;
    PowerUpOfferPanel* offer = nullptr;
};

TEST(PowerUpOfferPanel, TheFreeButtonStandsUntilThePowerUpIsOnceActivated) {
    struct Case {
        const char* name;
        bool freeForFirstUsage;
        bool activatedBefore;
        bool free;
    };
    const Case cases[] = {
        {"free the first time", true, false, true},
        {"watched once it was activated", true, true, false},
        {"never free", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene for each case gives it a save manager of its own, so the activation added for
        // the second case is not carried into the third.
        OfferScene scene(c.freeForFirstUsage);
        // Recorded before opening. In the second case the tuning allows a free first use, but this
        // entry has used it up, so the watch button is expected.
        if (c.activatedBefore) scene.save->AddActivatedPowerUpID(PowerUpID::DigPower);
        scene.Open(PowerUpID::DigPower);
        ASSERT_TRUE(scene.Shown());
        EXPECT_EQ(scene.events->opened, std::vector<PowerUpID>{PowerUpID::DigPower});
        EXPECT_EQ(scene.offer->IsFreeOffer(), c.free);
        EXPECT_EQ(scene.WatchShown(), !c.free);
        EXPECT_EQ(scene.offer->powerUpNameText->text, "GOLDEN SHOVEL");
        // The {duration} mark in the tuning's text is filled from its duration: 60.0f becomes "60
        // SEC.", full stop included.
        EXPECT_EQ(scene.offer->powerUpDescriptionText->text, "Dig everything for 60 SEC.");
    }
}

TEST(PowerUpOfferPanel, TakingItFreeGrantsSavesItAsActivatedAndGoesBack) {
    OfferScene scene(true);
    scene.Open(PowerUpID::DigPower);
    ASSERT_TRUE(scene.offer->getFreeButton->Click());
    EXPECT_EQ(scene.events->collected, std::vector<PowerUpID>{PowerUpID::DigPower});
    EXPECT_EQ(scene.events->closed, 1);
    EXPECT_TRUE(scene.save->IsPowerUpActivated(PowerUpID::DigPower));
    EXPECT_FALSE(scene.Shown());
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game);

    // Turned down: nothing granted, closed all the same.
    scene.Open(PowerUpID::DigPower);
    // The power is already activated here, yet the panel opens again. Declining raises the closed
    // count from 1 to 2 and leaves the single collected entry alone.
    ASSERT_TRUE(scene.offer->noThanksButton->Click());
    EXPECT_EQ(scene.events->collected.size(), 1u);
    EXPECT_EQ(scene.events->closed, 2);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game);
}

TEST(PowerUpOfferPanel, APowerUpWithoutTuningClosesAtOnce) {
    OfferScene scene(true);
    // The scene has tuning for DigPower only, so Worker finds none. The opened event is still
    // sent, the closed one follows, and the game panel is back on top before the engine has made a
    // single step.
    scene.Open(PowerUpID::Worker);
    EXPECT_FALSE(scene.Shown());
    EXPECT_EQ(scene.events->opened, std::vector<PowerUpID>{PowerUpID::Worker});
    EXPECT_EQ(scene.events->closed, 1);
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game);
}

}  // namespace
