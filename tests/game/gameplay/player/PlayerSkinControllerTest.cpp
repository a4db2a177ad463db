/*
 * Drives a spawned player through saved state, global events and direct ChangeSkin calls, then
 * checks which model, shovel and stack parent result. Each test builds a SkinScene and steps the
 * engine before its checks, because the saved skin is put on shortly after play begins. A skin
 * change replaces the model object, so the tests fetch the worn skin and its shovel again
 * afterwards. The golden shovel is the exception: one object moves from model to model.
 */
#include "game/gameplay/player/PlayerSkinController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/player/PlayerSkins.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/PlayerShovelController.h"
#include "game/gameplay/player/Shovel.h"
#include "game/gameplay/player/ShovelUpgradeController.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "support/PlayerScene.h"

using namespace PlayerScene;

namespace {

// Records announced skin ids in order. The handler is bound to this object's address, so an
// instance must stay where it was built, and changes raised before its construction are missed.
struct SkinEvents {
    std::vector<SkinID> changes;
    // Declared after the list, so it disconnects before the list is destroyed.
    ScopedConnection connection =
        EventManager::Get<PlayerSkinChanged>().Connect(this, &SkinEvents::OnChanged);
    void OnChanged(CharacterSkin& skin) { changes.push_back(skin.SkinID()); }
};

struct SkinScene {
    TestEngine engine;
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    GameDataManager& tuning = SpawnTuning();
    GameObject& player = SpawnPlayer();
    PlayerSkinController& skins = *player.GetComponent<PlayerSkinController>();
    PlayerShovelController& shovels = *player.GetComponent<PlayerShovelController>();

    // Looks the skin up on each call because a change swaps the model; don't keep the reference
    // across a change.
    CharacterSkin& Worn() { return *skins.CurrentSkin(); }
    // Takes an absolute level and passes the save the difference, so going from 40 down to 2 adds
    // -38. It raises no UpgradeApplied; a test that wants the held shovel to follow executes that
    // event itself.
    void SetDigPowerLevel(int level) {
        const UpgradeTarget& target = *player.GetComponent<UpgradeTarget>();
        save.IncreaseUpgradeLevelByUpgradeType(
            UpgradeType::PlayerDigPower,
            level - save.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigPower, target), target);
    }
};

// The shown shovel of the worn skin as (shovel number from 1, parts shown); (0, 0) when none is shown.
std::pair<int, int> ShownShovel(CharacterSkin& skin) {
    // Hidden shovels are listed too, so the number is the place among all of the model's shovels.
    const std::vector<Shovel*> all = skin.ShovelPoint()->gameObject().GetComponentsInChildren<Shovel>(true);
    std::pair<int, int> shown{0, 0};
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->gameObject().activeSelf()) continue;
        // This fails the test but the loop runs on: the last shown shovel then gives the number,
        // and the parts of both are added up.
        EXPECT_EQ(shown.first, 0) << "two shovels shown";
        shown.first = static_cast<int>(i) + 1;
        for (const Ref<ShovelUpgradePart>& part : all[i]->ShovelUpgradeParts())
            if (part->gameObject().activeSelf()) ++shown.second;
    }
    return shown;
}

PowerUp& SpawnPowerUp(PowerUpID id) {
    PowerUp& powerUp = GameObject::Create("PowerUp").AddComponent<PowerUp>();
    powerUp.powerUpID = id;
    return powerUp;
}

}  // namespace

TEST(PlayerSkin, WearsTheSavedSkinATenthOfASecondIntoPlayAndTheStackMovesAlong) {
    SkinScene scene;
    scene.save.SetLastSelectedItemID("CowboyMan", ShopItemCategory::SkinBasic);
    SkinEvents events;
    const Ref<GameObject> firstModel(scene.Worn().gameObject());
    scene.engine.Step(5);  // started, under 0.1 s
    EXPECT_EQ(scene.Worn().SkinID(), SkinID::DiggerMan);
    scene.engine.StepSeconds(0.1);
    ASSERT_EQ(events.changes, std::vector<SkinID>{SkinID::CowboyMan});
    CharacterSkin& worn = scene.Worn();
    EXPECT_EQ(worn.gameObject().transform().parent(), &scene.player.transform());
    auto* stack = scene.player.GetComponentInChildren<CollectableStack>(true);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->transform().parent(), worn.CollectableStackPoint());
    // One more step lets the destruction of the replaced model complete; the Ref then reads false.
    scene.engine.Step();
    EXPECT_FALSE(firstModel);
    EXPECT_EQ(&SkinAnimator(scene.player), worn.gameObject().GetComponent<Animator>());
}

TEST(PlayerSkin, PreviewsSkinsShopItemsOnlyAndPutsTheSelectedOneBackOnClose) {
    SkinScene scene;
    scene.engine.StepSeconds(0.2);  // the saved DiggerMan is already worn: no change
    SkinEvents events;
    struct Case {
        const char* what;
        std::function<void()> raise;
        SkinID worn;
    };
    // The cases run in order on one scene, so each expected skin builds on the case before. An
    // unlocked skin is worn although the save still names DiggerMan, which is why closing the
    // skins shop goes from ThorMan back to DiggerMan.
    const std::vector<Case> cases = {
        {"pets shop browsed",
         [] {
             EventManager::Get<ShopItemChanged>().Execute("ChefMan", ShopItemCategory::SkinBasic,
                                                          ShopPanelType::Pets);
         },
         SkinID::DiggerMan},
        {"centred in the skins shop",
         [] {
             EventManager::Get<ShopItemChanged>().Execute("ChefMan", ShopItemCategory::SkinBasic,
                                                          ShopPanelType::Skins);
         },
         SkinID::ChefMan},
        {"the worn one again",
         [] {
             EventManager::Get<ShopItemChanged>().Execute("ChefMan", ShopItemCategory::SkinBasic,
                                                          ShopPanelType::Skins);
         },
         SkinID::ChefMan},
        {"an id that names no skin",
         [] {
             EventManager::Get<ShopItemChanged>().Execute("Hat", ShopItemCategory::SkinBasic,
                                                          ShopPanelType::Skins);
         },
         SkinID::ChefMan},
        {"unlocked",
         [] {
             EventManager::Get<ItemUnlocked>().Execute("ThorMan", ShopItemCategory::SkinBasic,
                                                       ShopPanelType::Skins);
         },
         SkinID::ThorMan},
        {"pets shop closed", [] { EventManager::Get<ShopClose>().Execute(ShopPanelType::Pets); },
         SkinID::ThorMan},
        {"skins shop closed", [] { EventManager::Get<ShopClose>().Execute(ShopPanelType::Skins); },
         SkinID::DiggerMan},
    };
    for (const Case& c : cases) {
        c.raise();
        scene.engine.Step();
        EXPECT_EQ(scene.Worn().SkinID(), c.worn) << c.what;
    }
    // Seven events give three changes: the four that left the skin alone must not announce
    // anything.
    EXPECT_EQ(events.changes, (std::vector<SkinID>{SkinID::ChefMan, SkinID::ThorMan, SkinID::DiggerMan}));
}

TEST(PlayerShovel, TheDigPowerLevelPicksShovelAndPartsAndANewSkinHoldsTheSavedOne) {
    SkinScene scene;
    scene.engine.StepSeconds(0.2);
    // Two shovels of two parts: levels 1..6 walk the sequence, every higher level shows the last whole.
    const std::vector<std::pair<int, std::pair<int, int>>> levels = {{1, {1, 0}}, {2, {1, 1}}, {3, {1, 2}},
                                                                     {4, {2, 0}}, {5, {2, 1}}, {6, {2, 2}},
                                                                     {7, {2, 2}}, {40, {2, 2}}};
    Upgrade digPower;
    digPower.upgradeType = UpgradeType::PlayerDigPower;
    // Up to level 6 the pair is ((level - 1) / 3 + 1, (level - 1) % 3) in whole numbers: level 5
    // gives 4 / 3 + 1 = 2 and 4 % 3 = 1, the second shovel with one part.
    for (const auto& [level, shown] : levels) {
        scene.SetDigPowerLevel(level);
        EventManager::Get<UpgradeApplied>().Execute(digPower);
        EXPECT_EQ(ShownShovel(scene.Worn()), shown) << "level " << level;
    }

    Upgrade other;
    other.upgradeType = UpgradeType::PlayerDigSpeed;
    // Level 2 would show (1, 1) if the controller read the save again; the event carries another
    // upgrade type, so (2, 2) stays.
    scene.SetDigPowerLevel(2);
    EventManager::Get<UpgradeApplied>().Execute(other);
    EXPECT_EQ(ShownShovel(scene.Worn()), (std::pair<int, int>{2, 2})) << "another upgrade changes nothing";

    // No UpgradeApplied follows, so the new skin's shovel must take level 5 from the save.
    scene.SetDigPowerLevel(5);
    scene.skins.ChangeSkin(SkinID::SantaMan);
    scene.engine.Step();
    EXPECT_EQ(ShownShovel(scene.Worn()), (std::pair<int, int>{2, 1}));
}

TEST(PlayerShovel, TheGoldenShovelIsHeldExactlyWhileDigPowerRunsAndFollowsANewSkin) {
    SkinScene scene;
    scene.engine.StepSeconds(0.2);
    // This reference stays good through the skin change below, as the same object is hung on the
    // new model. ownShovel belongs to the first model and is used only before the change.
    GameObject& golden = *scene.shovels.goldenShovel;
    GameObject& ownShovel = *scene.shovels.shovel;
    EXPECT_FALSE(golden.activeSelf());

    PowerUp& dynamite = SpawnPowerUp(PowerUpID::Dynamite);
    EventManager::Get<PowerUpActivated>().Execute(dynamite);
    EXPECT_FALSE(golden.activeSelf()) << "other power-ups are ignored";

    PowerUp& digPower = SpawnPowerUp(PowerUpID::DigPower);
    EventManager::Get<PowerUpActivated>().Execute(digPower);
    EXPECT_TRUE(golden.activeSelf());
    EXPECT_FALSE(ownShovel.activeSelf());
    EXPECT_EQ(scene.engine.log().Count("Golden Shovel Activated!"), 1);

    scene.skins.ChangeSkin(SkinID::PirateMan);
    scene.engine.Step(2);
    CharacterSkin& pirate = scene.Worn();
    EXPECT_EQ(golden.transform().parent(), pirate.ShovelPoint());
    EXPECT_TRUE(golden.activeInHierarchy());
    ASSERT_TRUE(scene.shovels.shovel);
    EXPECT_EQ(scene.shovels.shovel->transform().parent(), pirate.ShovelPoint());
    EXPECT_FALSE(scene.shovels.shovel->activeSelf()) << "one shovel in the hand";

    // Expiry brings back the new skin's own shovel, with no parts shown because this test leaves
    // the level at its start.
    EventManager::Get<PowerUpExpired>().Execute(digPower);
    EXPECT_FALSE(golden.activeSelf());
    EXPECT_TRUE(scene.shovels.shovel->activeInHierarchy());
    EXPECT_EQ(ShownShovel(pirate), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(scene.engine.log().Count("Golden Shovel DeActivated!"), 1);
}

// Every skin of the shop has its model, with its shovel in the hand and the stack on its back.
TEST(PlayerSkin, EverySkinIdHasAModelThatHoldsTheShovelAndTheStack) {
    SkinScene scene;
    scene.engine.StepSeconds(0.2);
    // Loops over the enum's member list, so an id added there is covered without a change here.
    for (const auto& member : EnumNames<SkinID>::members) {
        scene.skins.ChangeSkin(member.value);
        scene.engine.Step();
        CharacterSkin& worn = scene.Worn();
        EXPECT_EQ(worn.SkinID(), member.value) << member.name;
        EXPECT_EQ(ShownShovel(worn), (std::pair<int, int>{1, 0})) << member.name;
        EXPECT_EQ(scene.player.GetComponentInChildren<CollectableStack>(true)->transform().parent(),
                  worn.CollectableStackPoint())
            << member.name;
    }
    // Hidden children count as well, so a single result means the old models were removed, not
    // just switched off.
    EXPECT_EQ(scene.player.GetComponentsInChildren<CharacterSkin>(true).size(), 1u) << "old models are gone";
}
