/*
 * Shows a world-space power-up offer over a pad, takes it, and shows it again to see the free
 * button give way to the watch button. The scene supplies a save, tuning for one power, a camera
 * and the built offer. The test reads the result from the offer's objects, from the events
 * recorded by a listener, and from the names in the draw list.
 */
#include "game/ui/offers/WorldSpacePowerUpOfferPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui/OfferPanelsBuilder.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/widgets/RewardedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/window/DrawList.h"
#include "support/TestEngine.h"

namespace {

// Keeps the granted powers in the order they arrive and counts the closings, for as long as the
// component is enabled.
class Collected final : public Behaviour {
public:
    std::vector<PowerUpID> ids;
    int closed = 0;

protected:
    void OnEnable() override {
        EventManager::Get<PowerUpCollected>().AddListener(this, &Collected::OnCollected);
        EventManager::Get<PowerUpOfferPanelClosed>().AddListener(this, &Collected::OnClosed);
    }
    void OnDisable() override {
        EventManager::Get<PowerUpCollected>().RemoveListener(this, &Collected::OnCollected);
        EventManager::Get<PowerUpOfferPanelClosed>().RemoveListener(this, &Collected::OnClosed);
    }

private:
    void OnCollected(PowerUpID id, float) { ids.push_back(id); }
    void OnClosed() { ++closed; }
};

// The content's world-space offer over a pad, seen by a camera in front of it.
struct WorldOfferScene {
    WorldOfferScene() {
        save = &engine.Spawn<SaveManager>("SaveManager");
        PowerUpIDPowerUpDataEntry dynamite;
        dynamite.powerUpID = PowerUpID::Dynamite;
        dynamite.powerUpData.name = "DYNAMITE";
        dynamite.powerUpData.description = "Blast a big hole in the ground.";
        dynamite.powerUpData.isFreeForFirstUsage = true;
        GameObject::Create("PowerUpsData")
            .AddComponent<PowerUpsDataManager>(std::vector<PowerUpIDPowerUpDataEntry>{dynamite});
        collected = &engine.Spawn<Collected>("Collected");
        GameObject& cameraObject = GameObject::Create("MainCamera");
        // Camera and offer share x 0 and height 2 and stand six units apart along z.
        cameraObject.transform().SetPosition(Vector3(0.0f, 2.0f, -6.0f));
        cameraObject.AddComponent<Camera>();
        GameObject& pad = GameObject::Create("Pad");
        offer = &OfferPanelsBuilder::WorldSpacePowerUpOffer(pad, Vector3(0.0f, 2.0f, 0.0f));
    }
    // The power is set while the offer is still inactive. Once taken, the offer hides itself, so a
    // second call activates it anew and its button is chosen again from the save.
    void Show() {
        offer->SetPowerUp(PowerUpID::Dynamite, SpecialOfferType::Dynamite);
        offer->gameObject().SetActive(true);
    }
    // Collects what would be drawn at 720 by 1280 and keeps only the elements marked as
    // world-space, so anything drawn on the screen itself is left out.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const DrawList::Element& element : DrawList::Collect(720, 1280).elements)
            if (element.worldSpace) names.push_back(element.name);
        return names;
    }
    // Compares the whole text of each name, so "Button" would not match "GetFreeButton".
    static bool Has(const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    TestEngine engine;
    SaveManager* save = nullptr;
    Collected* collected = nullptr;
    WorldSpacePowerUpOfferPanel* offer = nullptr;
};

TEST(WorldSpacePowerUpOffer, FreeTheFirstTimeThenWatchedAndDrawnInTheWorld) {
    WorldOfferScene scene;
    EXPECT_TRUE(scene.DrawnNames().empty()) << "hidden until its pad shows it";
    scene.Show();
    EXPECT_EQ(scene.offer->powerUpNameText->text, "DYNAMITE");
    // Taken straight after Show, with no engine step between: the offer must be ready to draw as
    // soon as it is activated.
    const std::vector<std::string> drawn = scene.DrawnNames();
    EXPECT_TRUE(WorldOfferScene::Has(drawn, "GetFreeButton"));
    EXPECT_FALSE(WorldOfferScene::Has(drawn, "WatchButton"));
    EXPECT_TRUE(WorldOfferScene::Has(drawn, "PowerUpName"));

    ASSERT_TRUE(scene.offer->getFreeButton->Click());
    EXPECT_EQ(scene.collected->ids, std::vector<PowerUpID>{PowerUpID::Dynamite});
    EXPECT_EQ(scene.collected->closed, 1);
    EXPECT_FALSE(scene.offer->gameObject().activeSelf()) << "it hides itself once taken";
    EXPECT_TRUE(scene.save->IsPowerUpActivated(PowerUpID::Dynamite));

    // Taking the offer recorded the activation, and the tuning is free for the first use only, so
    // this showing must ask for an advertisement.
    scene.Show();
    EXPECT_FALSE(scene.offer->getFreeButton->gameObject().activeSelf());
    EXPECT_TRUE(scene.offer->rewardedButton->gameObject().activeSelf());
    EXPECT_TRUE(WorldOfferScene::Has(scene.DrawnNames(), "WatchButton"));
}

}  // namespace
