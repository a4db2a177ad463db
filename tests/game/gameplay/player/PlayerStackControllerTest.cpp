/*
 * Runs a player's stack controller against real managers, pools and a level, and checks how
 * capacity, saved items, the full event, the dirt count and the parent of the stack follow from
 * it. The fixture builds everything except the player, so a test can fill the save first;
 * SpawnPlayer then wires the player, and the next engine step starts it and rebuilds the stack.
 * After that the tests add or remove items, raise events or call Save, and read the results from
 * the stack, the label, the level and the save state.
 */
#include "game/gameplay/player/PlayerStackController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// Builds one saved stack entry; fields not set here keep their defaults, so lists made from it
// compare equal field by field.
CollectableItemData Record(CollectableItemType type, Pools::Types pool, int value) {
    CollectableItemData data;
    data.itemType = type;
    data.poolType = pool;
    data.value = value;
    return data;
}

// Managers, pools and a level around a player whose stack capacity comes from upgrade values by level.
class PlayerStack : public ::testing::Test {
protected:
    // The order matters: the save, tuning, upgrades and pools exist before the level is created,
    // and the level runs before a test spawns the player, whose start relies on them.
    void SetUp() override {
        saveManager = &engine.Spawn<SaveManager>("SaveManager");
        saveController = &engine.Spawn<SaveController>("SaveController");
        saveController->saveFrequency = 0.0f;
        GameData data;
        data.useRemoteConfigs = false;
        // The base of 2 differs from every upgrade value below, so a controller that used it
        // instead of the upgrade would show 2 where the tests expect 3.
        data.playerData.baseStackCapacity = 2;
        data.playerData.maxStackCapacity = 10;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        capacityUpgrade.upgradeType = UpgradeType::PlayerStackCapacity;
        capacityUpgrade.upgradeValues = {0.0f, 3.0f, 5.9f};
        Upgrade other;
        other.upgradeType = UpgradeType::PlayerDigPower;
        other.upgradeValues = {0.0f, 1.0f, 2.0f};
        // The fixture keeps its own copy because the local goes out of scope while a test still
        // applies this upgrade and raises events with it.
        otherUpgrade = other;
        GameObject::Create("Upgrades")
            .AddComponent<GameUpgradesManager>(std::vector<Upgrade>{capacityUpgrade, other},
                                               std::vector<Upgrade>{capacityUpgrade, other});
        pools = &GameObject::Create("PoolManager")
                     .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                         {ItemTemplates::Dirt(), 3, Pools::Types::Dirt},
                         {ItemTemplates::Money(), 3, Pools::Types::Money},
                     });

        GameObject& levelManagerObject = GameObject::Create("LevelManager");
        // The object stays inactive until its level list is filled, so the manager doesn't wake up
        // with an empty one.
        levelManagerObject.SetActive(false);
        LevelManager& levels = levelManagerObject.AddComponent<LevelManager>();
        levels.moneyGateLevels.push_back({1, Template("Level1", [](GameObject& root) {
                                              root.AddComponent<SaveStateController>();
                                              root.AddComponent<DigForTreasureLevel>().levelID = 1;
                                          })});
        levelManagerObject.SetActive(true);
        levels.CreateDigForTreasureLevel(1);
        level = levels.CurrentLevel();
        engine.Step();  // the level starts and counts itself in as a saver
    }

    // The player as the game scene wires it; Start runs on the next Step.
    PlayerStackController& SpawnPlayer() {
        player = &GameObject::Create("Player");
        // Kept inactive while the parts are put together, so no component wakes before the stack,
        // its label and the references between them are in place. The caller still has to step the
        // engine before the capacity and the saved items are there.
        player->SetActive(false);
        player->AddComponent<UpgradeTarget>().upgradeTargetID = "Player";
        GameObject& stackObject = GameObject::Create("Stack", player->transform());
        stackObject.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.4f));
        stack = &stackObject.AddComponent<CollectableStack>();
        stack->dimensions = {{VelkStack::StackDimension::Height, 0}};
        GameObject& label = GameObject::Create("Label", player->transform());
        indicatorText = &label.AddComponent<Text>();
        CollectableStackCapacityIndicator& indicator =
            label.AddComponent<CollectableStackCapacityIndicator>();
        indicator.collectableStack = *stack;
        indicator.capacityIndicatorText = *indicatorText;
        PlayerStackController& controller = player->AddComponent<PlayerStackController>();
        controller.collectableStackIndicator = indicator;
        player->SetActive(true);
        return controller;
    }

    // Stacks one pooled dirt item. The next position is asked for before AddItem, while the slot
    // is still free, and it is relative to the stack, so the parent is set first. The stack must
    // have room: a refused item fails the check here. It doesn't touch the save.
    CollectableItem& StackDirt() {
        GameObject* object = pools->Spawn(Pools::Types::Dirt);
        CollectableItem& item = *object->GetComponent<CollectableItem>();
        object->transform().SetParent(stack->transform(), false);
        object->transform().SetLocalPosition(stack->GetNextItemPosition());
        EXPECT_TRUE(stack->AddItem(item));
        return item;
    }

    void OnFull() { ++fullCount; }

    TestEngine engine;
    SaveManager* saveManager = nullptr;
    SaveController* saveController = nullptr;
    PoolManager* pools = nullptr;
    DigForTreasureLevel* level = nullptr;
    Upgrade capacityUpgrade;
    Upgrade otherUpgrade;
    GameObject* player = nullptr;
    CollectableStack* stack = nullptr;
    Text* indicatorText = nullptr;
    int fullCount = 0;
    // Declared last, so it connects after fullCount is set to zero and disconnects before the
    // other members are destroyed.
    ScopedConnection full =
        EventManager::Get<PlayerStackCapacityReached>().Connect(this, &PlayerStack::OnFull);
};

}  // namespace

TEST_F(PlayerStack, CapacityFollowsOnlyItsOwnUpgrade) {
    PlayerStackController& controller = SpawnPlayer();
    engine.Step();
    ASSERT_EQ(controller.CollectableStack(), stack);
    // The starting capacity is upgradeValues[1], which is 3.
    EXPECT_EQ(stack->StackCapacity(), 3);
    EXPECT_EQ(indicatorText->text, "0/3");

    UpgradeTarget& target = *player->GetComponent<UpgradeTarget>();
    otherUpgrade.Apply(target, 1);
    // A marker instead of the real text: a needless refresh would write "0/3" again and go
    // unnoticed if the label still held that.
    indicatorText->text = "untouched";
    EventManager::Get<UpgradeApplied>().Execute(otherUpgrade);
    EXPECT_EQ(stack->StackCapacity(), 3);
    EXPECT_EQ(indicatorText->text, "untouched");

    // Apply raises the target's level to 2, and the event makes the controller read the value
    // again; the capacity changes with both, from 3 to upgradeValues[2].
    capacityUpgrade.Apply(target, 1);
    EventManager::Get<UpgradeApplied>().Execute(capacityUpgrade);
    EXPECT_EQ(stack->StackCapacity(), 5);  // 5.9 truncated
    EXPECT_EQ(indicatorText->text, "0/5");
}

TEST_F(PlayerStack, FullSavedStackRebuildsInOrderRaisingFullOnceAndCountingNoDirt) {
    // Written before the player exists, because its start reads the list. The money entry in the
    // middle, with its own value, makes a mixed-up order visible, and three entries fill the
    // capacity of 3 exactly.
    saveManager->state.playerStackData = {
        Record(CollectableItemType::Dirt, Pools::Types::Dirt, 1),
        Record(CollectableItemType::Money, Pools::Types::Money, 50),
        Record(CollectableItemType::Dirt, Pools::Types::Dirt, 1),
    };
    SpawnPlayer();
    engine.Step();
    ASSERT_EQ(stack->ItemCount(), 3);
    EXPECT_EQ(stack->GetCollectableItemData(), saveManager->state.playerStackData);
    // Three items go in but full is raised once, and restored dirt isn't counted for the level
    // again, unlike dirt stacked during play.
    EXPECT_EQ(fullCount, 1);
    EXPECT_EQ(level->CollectedDirtAmountInLevel(), 0);
    EXPECT_EQ(indicatorText->text, "3/3");
}

TEST_F(PlayerStack, SurplusSavedRecordsDropLooseBesideThePlayerSavedInTheTownScope) {
    GameObject& townObject = GameObject::Create("Town");
    townObject.AddComponent<SaveStateController>();
    townObject.AddComponent<TownSaveController>();
    townObject.AddComponent<TownController>();
    SaveStateController& townScope = *townObject.GetComponent<SaveStateController>();
    // Five entries meet a capacity of 3, so two are left over. All five must stay out of the pool:
    // three on the stack and two loose ones registered with the town's scope, where a later save
    // can find them.
    for (int i = 0; i < 5; ++i)
        saveManager->state.playerStackData.push_back(
            Record(CollectableItemType::Dirt, Pools::Types::Dirt, 1));
    SpawnPlayer();
    engine.Step();
    EXPECT_EQ(stack->ItemCount(), 3);
    PoolManager::ObjectPool* dirt = pools->GetObjectPool(Pools::Types::Dirt);
    EXPECT_EQ(dirt->InstanceCount() - dirt->PassiveCount(), 5) << "nothing saved goes back to the pool";
    ASSERT_EQ(townScope.CurrentSavableObjects().size(), 2u);
    for (const Ref<SavableObject>& loose : townScope.CurrentSavableObjects()) {
        ASSERT_TRUE(loose);
        EXPECT_TRUE(loose->gameObject().activeInHierarchy());
        EXPECT_LT(Math::Distance(loose->transform().position(), stack->transform().position()), 2.5f);
        EXPECT_NE(loose->transform().parent(), &stack->transform());
    }
    // One log line for each leftover entry: 5 - 3 = 2.
    EXPECT_EQ(engine.log().CountContaining("holds more than its capacity"), 2);
}

TEST_F(PlayerStack, EveryChangeThatLeavesItFullRaisesFullAndStackedDirtCounts) {
    SpawnPlayer();
    engine.Step();
    StackDirt();
    StackDirt();
    EXPECT_EQ(fullCount, 0);
    CollectableItem& last = StackDirt();
    EXPECT_EQ(fullCount, 1);
    EXPECT_EQ(level->CollectedDirtAmountInLevel(), 3);

    // Down to two of three items, so no event is due; adding the same item back fills the stack
    // and raises the second one.
    stack->RemoveItem(&last);
    EXPECT_EQ(fullCount, 1);
    last.transform().SetLocalPosition(stack->GetNextItemPosition());
    stack->AddItem(last);
    EXPECT_EQ(fullCount, 2);

    // A lowered capacity keeps what is held; any change while over it still says full.
    stack->SetStackCapacity(1);
    // Going from three items to two still leaves more than the capacity of 1, so the count rises
    // from 2 to 3 although an item was taken away.
    stack->RemoveItem(&last);
    EXPECT_EQ(stack->ItemCount(), 2);
    EXPECT_EQ(fullCount, 3);
}

TEST_F(PlayerStack, ReEnabledControllerStillCountsStackedDirt) {
    PlayerStackController& controller = SpawnPlayer();
    engine.Step();
    // While the controller is off the stack still accepts dirt, but the level doesn't hear of it,
    // and switching back on doesn't make up for it: after the second item the count is 1.
    controller.SetEnabled(false);
    StackDirt();
    EXPECT_EQ(level->CollectedDirtAmountInLevel(), 0);
    controller.SetEnabled(true);
    StackDirt();
    EXPECT_EQ(level->CollectedDirtAmountInLevel(), 1);
    // If switching on attached a second handler, the third item would count twice and the level
    // would show 3.
    controller.SetEnabled(false);
    controller.SetEnabled(true);
    StackDirt();
    EXPECT_EQ(level->CollectedDirtAmountInLevel(), 2) << "handlers attached once, not twice";
}

// A player built without a stack (broken content) must not wipe what the save holds.
TEST_F(PlayerStack, ControllerWithoutAStackKeepsTheSavedListThroughEveryCycle) {
    const std::vector<CollectableItemData> saved = {
        Record(CollectableItemType::Dirt, Pools::Types::Dirt, 1),
        Record(CollectableItemType::Money, Pools::Types::Money, 50)};
    saveManager->state.playerStackData = saved;
    GameObject& bare = GameObject::Create("Player");
    bare.AddComponent<UpgradeTarget>().upgradeTargetID = "Player";
    bare.AddComponent<PlayerStackController>();
    engine.Step();
    EXPECT_EQ(engine.log().CountContaining("no CollectableStack among its children"), 1);
    // Drops the start-up lines so the count below covers just the two cycles.
    engine.log().Clear();
    saveController->Save();
    // The second cycle shows that answering once doesn't take the controller out of the saving,
    // and that the list survives a repeat.
    saveController->Save();
    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 2) << "it still answers every cycle";
    EXPECT_EQ(saveManager->state.playerStackData, saved);
}

TEST_F(PlayerStack, EachSaveCycleWritesTheStackBottomFirstAndTheSaverCountsItselfOut) {
    // Not zero: the level already counts as a saver, so the checks compare with this number.
    const int saversBefore = saveController->SaveRequestNumber();
    PlayerStackController& controller = SpawnPlayer();
    engine.Step();
    EXPECT_EQ(saveController->SaveRequestNumber(), saversBefore + 1);
    // Marks the bottom item with a value of its own, so finding 7 at index 0 proves the
    // bottom-first order.
    StackDirt().CollectableItemData().SetValue(7);
    StackDirt();

    saveController->Save();
    ASSERT_EQ(saveManager->state.playerStackData.size(), 2u);
    EXPECT_EQ(saveManager->state.playerStackData[0].value, 7);
    EXPECT_EQ(engine.log().Count("Player Stack Saved"), 1);

    // Takes the top item off; the next save must replace the old list of two, not add to it.
    stack->GetLastItem(true);
    saveController->Save();
    EXPECT_EQ(saveManager->state.playerStackData.size(), 1u);
    EXPECT_EQ(engine.log().Count("Player Stack Saved"), 2);

    // The saver leaves the count when the player is really destroyed, which the step completes. If
    // it stayed counted, later cycles would expect an answer from an object that is gone.
    Destroy(controller.gameObject());
    engine.Step();
    EXPECT_EQ(saveController->SaveRequestNumber(), saversBefore);
}

TEST_F(PlayerStack, SkinChangeHangsTheStackAtTheNewPointWithItsOldOffset) {
    SpawnPlayer();
    engine.Step();
    GameObject& skin = GameObject::Create("Skin2", player->transform());
    // Both offsets differ from zero so that a stack keeping its world position would be caught:
    // its local position would become (0, 1 - 0.5 - 0.3, -0.4 + 0.2) = (0, 0.2, -0.2) instead of
    // the old offset.
    skin.transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    GameObject& point = GameObject::Create("StackPoint", skin.transform());
    point.transform().SetLocalPosition(Vector3(0.0f, 0.3f, -0.2f));
    CharacterSkin& newSkin = skin.AddComponent<CharacterSkin>();
    newSkin.collectableStackPoint = point.transform();

    EventManager::Get<PlayerSkinChanged>().Execute(newSkin);
    EXPECT_EQ(stack->transform().parent(), &point.transform());
    EXPECT_EQ(stack->transform().localPosition(), Vector3(0.0f, 1.0f, -0.4f));

    // A skin without a point leaves the stack where it hangs.
    CharacterSkin& bare = GameObject::Create("Skin3", player->transform()).AddComponent<CharacterSkin>();
    // The event still arrives, but with no point to hang from the controller logs the problem and
    // keeps the parent from the change before.
    EventManager::Get<PlayerSkinChanged>().Execute(bare);
    EXPECT_EQ(stack->transform().parent(), &point.transform());
    EXPECT_TRUE(engine.log().Contains("has no collectableStackPoint"));
}
