/*
 * Starts real play sessions on a throwaway data directory and inspects the running game through
 * its singletons, such as UIManager, LevelManager and PoolManager. A test makes the directory,
 * points the settings at it, starts a PlaySession and steps it until the state it needs has been
 * reached. Saved state passes between two sessions only through that shared directory, so the
 * first one has to end before the second starts. ASSERT guards a pointer before it is used, while
 * EXPECT lets the remaining checks run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/PlayerCollectableItemMagnet.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGroundDigPowerWarningController.h"
#include "game/gameplay/ground/DiggableGroundFillController.h"
#include "game/gameplay/ground/GroundFillerTruck.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/services/ads/GameAdvertisementManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/GroundFillerTruckPanel.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"

namespace {

// Declared ahead of the session in the tests, so it is destroyed after it and the directory is not
// removed under a running game. The process id keeps test programs running at the same time apart;
// tests within one process get the same path, one after another.
struct TempDataDir {
    std::filesystem::path path;
    TempDataDir()
        : path(std::filesystem::temp_directory_path() / ("digsite-gamescene-" + std::to_string(::getpid()))) {
        // Clears what an earlier run with the same process id may have left, which would otherwise
        // be loaded as a save. A path that does not exist is no error for remove_all.
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        // The overload taking an error_code does not report a file system failure by throwing; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Collects from the roots of the active scene, in root order, so objects in another loaded scene
// are not counted. The pointers are borrowed from the scene.
template <class T>
std::vector<T*> InScene() {
    std::vector<T*> found;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

// Follows manager, panel and counter down to the text and gives null as soon as one of them is
// absent, so callers assert on the result first. It is looked up again after the restart because
// the text belongs to the running session's scene.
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
        // The inner block ends this session before the next one opens the same store.
        PlaySession first(settings);
        ASSERT_TRUE(first.Start()) << first.error();
        ASSERT_NE(MoneyText(), nullptr);
        EXPECT_EQ(MoneyText()->text, "0");
        // The store started at 0, so the restart has to show exactly 4321. No explicit save
        // follows here, so the amount must reach the store by the time the session is gone.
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
    // The exact string also rules out a counter that is still at its starting value or part of the
    // way to the saved one.
    EXPECT_EQ(money->text, "4321");

    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->PlayerCharacter());
    GameObject& player = GameManager::Instance->PlayerCharacter()->gameObject();
    // Counts the components instead of looking for one, because a player equipped twice would
    // still pass a plain GetComponent check.
    EXPECT_EQ(player.GetComponents<PlayerStackController>().size(), 1u);
    EXPECT_EQ(player.GetComponents<PlayerCollectableItemMagnet>().size(), 1u);
    const PlayerStackController& stack = *player.GetComponent<PlayerStackController>();
    ASSERT_NE(stack.CollectableStack(), nullptr);
    EXPECT_TRUE(stack.collectableStackIndicator);
    EXPECT_NE(player.layer(), ItemTemplates::collectableLayer);
    // Repeats a sweep with the magnet's radius and layer mask, centred one unit above the player's
    // position. A hit whose parent is the player would mean the magnet can pick up its own
    // carrier. An empty result passes too.
    for (const Collider* collider : Physics::OverlapSphere(
             player.transform().position() + Vector3(0.0f, 1.0f, 0.0f), PlayerBuilder::magnetRadius,
             PlayerCollectableItemMagnet::collectableLayerMask))
        EXPECT_NE(collider->GetComponentInParent<PlayerCharacter>(), GameManager::Instance->PlayerCharacter())
            << collider->gameObject().name;

    EXPECT_EQ(InScene<DiggableGroundDigPowerWarningController>().size(), 1u);
    EXPECT_TRUE(GameAdvertisementManager::Instance);
    EXPECT_TRUE(TutorialManager::Instance);
    ASSERT_TRUE(UIManager::Instance->powerUpOfferPanel);
    ASSERT_TRUE(UIManager::Instance->groundFillerTruckPanel);
    // The refill opens over the game panel, which stays below it; a power-up offer takes the screen.
    EXPECT_FALSE(UIManager::Instance->powerUpOfferPanel->isAlwaysPopup);
    ASSERT_TRUE(UIManager::Instance->smallPowerUpOfferPanel);
    EXPECT_FALSE(UIManager::Instance->smallPowerUpOfferPanel->isAlwaysPopup);
    ASSERT_TRUE(UIManager::Instance->skinOfferPanel);
    EXPECT_TRUE(UIManager::Instance->skinOfferPanel->isAlwaysPopup);
    EXPECT_TRUE(UIManager::Instance->groundFillerTruckPanel->isAlwaysPopup);

    const DigForTreasureLevel* level =
        LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    ASSERT_NE(level, nullptr);
    // Without this an empty list would skip the loop below and pass with no truck checked.
    ASSERT_FALSE(level->DigAreas().empty());
    for (const Ref<DigArea>& area : level->DigAreas()) {
        const auto* fill = area->gameObject().GetComponent<DiggableGroundFillController>();
        ASSERT_NE(fill, nullptr) << area->gameObject().name;
        ASSERT_TRUE(fill->groundFillerTruck);
        // Truck and fill controller must point at the same ground; with several areas, a truck
        // wired to its neighbour would fail here.
        EXPECT_EQ(fill->groundFillerTruck->Ground(), fill->Ground());
        // Hiding is done by a scale of zero, which leaves the truck object in place, so the
        // interaction area's own active flag is checked separately below.
        EXPECT_EQ(fill->groundFillerTruck->transform().localScale(), Vector3(0.0f))
            << "hidden until dug empty";
        ASSERT_TRUE(fill->groundFillerTruck->playerInteractionAreaParent);
        EXPECT_FALSE(fill->groundFillerTruck->playerInteractionAreaParent->activeSelf());
    }
}

// Every level template listed under an id builds the level of that id, in both gate modes.
TEST(GameScene, EachLevelTemplateBuildsTheLevelOfItsListedId) {
    TempDataDir data;
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    PlaySession session(settings);
    ASSERT_TRUE(session.Start()) << session.error();
    ASSERT_TRUE(LevelManager::Instance);
    // Iterates over the addresses of the two lists, so neither is copied and the templates
    // compared are the manager's own.
    for (const auto* list :
         {&LevelManager::Instance->moneyGateLevels, &LevelManager::Instance->keyGateLevels}) {
        ASSERT_FALSE(list->empty());
        for (const LevelTemplate& entry : *list) {
            GameObject& built =
                Instantiate(entry.levelTemplate, Vector3(0.0f, -500.0f, 0.0f), Math::identity);
            // The id is read from the instantiated level, not from the list entry, so a template
            // filed under the wrong id shows up with its name in the message.
            const DigForTreasureLevel* level = built.GetComponent<DigForTreasureLevel>();
            ASSERT_NE(level, nullptr) << entry.levelTemplate.name;
            EXPECT_EQ(level->LevelID(), entry.levelID) << entry.levelTemplate.name;
            Destroy(built);
        }
    }
}

// A strike shows its dig particle from the pool, and a buried money item the level placed by hand goes
// back to the money pool once it is paid, instead of being destroyed.
TEST(GameScene, StrikesShowTheirParticleAndUsedItemsGoBackToAPool) {
    TempDataDir data;
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    // No input is given in the loops below, so the strikes have to come from autoplay.
    settings.autoplay = true;
    // Created before the session so that lines logged during its start are captured as well.
    LogCapture log;
    PlaySession session(settings);
    ASSERT_TRUE(session.Start()) << session.error();
    ASSERT_TRUE(PoolManager::Instance);
    PoolManager::ObjectPool* particles = PoolManager::Instance->GetObjectPool(Pools::Types::DigParticle);
    PoolManager::ObjectPool* money = PoolManager::Instance->GetObjectPool(Pools::Types::Money);
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(money, nullptr);
    // Stops at the first particle taken from the pool, or after 3600 steps, a minute at 60 steps a
    // second. Reaching the limit is not a failure in itself, so the check after the loop decides.
    for (int i = 0; i < 60 * 60 && !particles->TempObject(); ++i) session.Step();
    EXPECT_NE(particles->TempObject(), nullptr) << "no strike showed its particle";

    ASSERT_TRUE(LevelManager::Instance && LevelManager::Instance->CurrentLevel());
    CollectableItem* buried = nullptr;
    // Looks for money in the level that the pool does not own, which is what tells a hand-placed
    // item from a pooled one. There is no break, so the last match is kept.
    for (CollectableItem* item :
         LevelManager::Instance->CurrentLevel()->gameObject().GetComponentsInChildren<CollectableItem>(true))
        if (item->CollectableItemData().itemType == CollectableItemType::Money &&
            !money->Owns(item->gameObject()))
            buried = item;
    ASSERT_NE(buried, nullptr) << "the first level buries money";
    // Balance and value are both read before Collect, since the item may already be recycled when
    // they are compared. With 100 saved and an item worth 5, the balance must be 105 after the
    // sixty steps; other income in that time would break the equality.
    const int moneyBefore = SaveManager::Instance->GetCurrentCurrencyAmount();
    const int value = buried->CollectableItemData().value;
    buried->Collect(GameManager::Instance->PlayerCharacter()->gameObject());
    for (int i = 0; i < 60; ++i) session.Step();
    EXPECT_EQ(SaveManager::Instance->GetCurrentCurrencyAmount(), moneyBefore + value);
    // Asks about the very object that was collected, so handing back a different one would not
    // satisfy it.
    EXPECT_TRUE(money->IsPassive(buried->gameObject())) << "back in the money pool";
    EXPECT_FALSE(log.Contains("no pool made it"));
}
