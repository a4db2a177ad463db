#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/PlayerCollectableItemMagnet.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGroundDigPowerWarningController.h"
#include "game/gameplay/ground/DiggableGroundFillController.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"

namespace {

struct TempDataDir {
    std::filesystem::path path;
    TempDataDir()
        : path(std::filesystem::temp_directory_path() / ("digsite-gamescene-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

template <class T>
std::vector<T*> InScene() {
    std::vector<T*> found;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

const Text* MoneyText() {
    const GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
    const CurrencyAmountHolder* counter =
        panel ? panel->GetCurrencyAmountHolder(CurrencyAmountHolderID::Money) : nullptr;
    return counter ? counter->currencyAmountText.Get() : nullptr;
}

}  // namespace

// The game scene as the game starts it: the HUD's money counter shows the saved money from the first
// frame of play; the player carries its stack, the stack's indicators and the magnet, and its own
// colliders are out of the magnet's sweep; one dig-power warning watches every ground, each ground has its
// filler truck, hidden, and the offer panels are known to the panel manager.
TEST(GameScene, StartsWithTheHudTheEquippedPlayerAndTheGroundsTrucks) {
    TempDataDir data;
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    {
        PlaySession first(settings);
        ASSERT_TRUE(first.Start()) << first.error();
        ASSERT_NE(MoneyText(), nullptr);
        EXPECT_EQ(MoneyText()->text, "0");
        SaveManager::Instance->IncreaseCurrentCurrencyAmount(4321);
    }

    PlaySession session(settings);
    ASSERT_TRUE(session.Start()) << session.error();
    // Past the opening fade, which hands over to the game panel.
    for (int i = 0; i < 60 * 3; ++i) session.Step();
    ASSERT_TRUE(UIManager::Instance);
    ASSERT_EQ(UIManager::Instance->GetCurrentPanelType(), Panel::Type::Game);
    const Text* money = MoneyText();
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(money->isActiveAndEnabled());
    EXPECT_NE(money->gameObject().name.find("Money"), std::string::npos);
    EXPECT_EQ(money->text, "4321");

    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->PlayerCharacter());
    GameObject& player = GameManager::Instance->PlayerCharacter()->gameObject();
    EXPECT_EQ(player.GetComponents<PlayerStackController>().size(), 1u);
    EXPECT_EQ(player.GetComponents<PlayerCollectableItemMagnet>().size(), 1u);
    const PlayerStackController& stack = *player.GetComponent<PlayerStackController>();
    ASSERT_NE(stack.CollectableStack(), nullptr);
    EXPECT_TRUE(stack.collectableStackIndicator);
    EXPECT_NE(player.layer(), ItemTemplates::collectableLayer);
    for (const Collider* collider : Physics::OverlapSphere(
             player.transform().position() + Vector3(0.0f, 1.0f, 0.0f), PlayerBuilder::magnetRadius,
             PlayerCollectableItemMagnet::collectableLayerMask))
        EXPECT_NE(collider->GetComponentInParent<PlayerCharacter>(), GameManager::Instance->PlayerCharacter())
            << collider->gameObject().name;

    EXPECT_EQ(InScene<DiggableGroundDigPowerWarningController>().size(), 1u);
    EXPECT_TRUE(GameAdvertisementManager::Instance);
    EXPECT_TRUE(TutorialManager::Instance);
    EXPECT_TRUE(UIManager::Instance->powerUpOfferPanel);
    EXPECT_TRUE(UIManager::Instance->groundFillerTruckPanel);

    const DigForTreasureLevel* level =
        LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->DigAreas().empty());
    for (const Ref<DigArea>& area : level->DigAreas()) {
        const auto* fill = area->gameObject().GetComponent<DiggableGroundFillController>();
        ASSERT_NE(fill, nullptr) << area->gameObject().name;
        ASSERT_TRUE(fill->groundFillerTruck);
        EXPECT_EQ(fill->groundFillerTruck->Ground(), fill->Ground());
        EXPECT_EQ(fill->groundFillerTruck->transform().localScale(), Vector3(0.0f))
            << "hidden until dug empty";
        ASSERT_TRUE(fill->groundFillerTruck->playerInteractionAreaParent);
        EXPECT_FALSE(fill->groundFillerTruck->playerInteractionAreaParent->activeSelf());
    }
}
