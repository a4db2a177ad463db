// The player's stack end to end: digging throws dirt, the magnet stacks it up to the upgraded capacity,
// and the stack comes back item for item after a save and a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/input/ScriptedInput.h"
#include "support/PlayerScene.h"

using namespace PlayerScene;

namespace {

constexpr int upgradedCapacity = 4;

// Counts how often the stack reports that it is full while this object lives. The connection is
// bound to this, so the object must stay where it was built.
struct FullEvents {
    int count = 0;
    ScopedConnection connection =
        EventManager::Get<PlayerStackCapacityReached>().Connect(this, &FullEvents::OnFull);
    void OnFull() { ++count; }
};

// One run of the game over a store: managers, pools, a level, a floor beside a diggable ground, and the
// player as content builds it, carrying a stack, its controller and the magnet.
struct StackRun {
    explicit StackRun(const std::string& storedSave) {
        // The save goes into the store before SaveManager is spawned, so it is in place by the
        // time anything reads it.
        if (!storedSave.empty()) engine.store().SetString(SaveManager::saveKey, storedSave);
        saveManager = &engine.Spawn<SaveManager>("SaveManager");
        saveController = &engine.Spawn<SaveController>("SaveController");
        saveController->saveFrequency = 0.0f;  // only the cycle the test asks for

        GameData data;
        data.useRemoteConfigs = false;
        data.playerData.baseMovementSpeed = 3.0f;
        data.playerData.baseDigSpeed = 2.0f;
        data.playerData.baseDigPower = 30;
        data.playerData.baseStackCapacity = 2;
        data.playerData.maxStackCapacity = 10;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        Upgrade capacity;
        capacity.upgradeType = UpgradeType::PlayerStackCapacity;
        // The entry at index 2 is the whole capacity at that level, not a bonus on the base: the
        // test expects 4, where adding to the base of 2 would give 6.
        capacity.upgradeValues = {0.0f, 2.0f, static_cast<float>(upgradedCapacity)};
        GameObject::Create("Upgrades")
            .AddComponent<GameUpgradesManager>(std::vector<Upgrade>{capacity},
                                               std::vector<Upgrade>{capacity});
        // Kept so that the test can apply and announce the same upgrade that the manager was
        // given.
        capacityUpgrade = capacity;
        pools = &GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());

        GameObject& levelManagerObject = GameObject::Create("LevelManager");
        // Kept inactive until moneyGateLevels is filled, so that the component does not wake up
        // with an empty list.
        levelManagerObject.SetActive(false);
        LevelManager& levels = levelManagerObject.AddComponent<LevelManager>();
        levels.moneyGateLevels.push_back({1, Template("Level1", [](GameObject& root) {
                                              root.AddComponent<SaveStateController>().objectSpawnInfos =
                                                  ItemTemplates::SpawnInfos();
                                              root.AddComponent<DigForTreasureLevel>().levelID = 1;
                                          })});
        levelManagerObject.SetActive(true);
        // The level has to exist before the ground and the player are spawned, as it does in a
        // running game.
        levels.CreateDigForTreasureLevel(1);

        SpawnTown(Vector3(-2.0f, 0.0f, 0.0f));
        SpawnFloor(Vector3(-2.0f, 0.0f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));  // x in [-4, 0]
        ground = &SpawnDiggableGround(Vector3(2.0f, 0.0f, 0.0f));           // x in [0, 4], hardness 10
        // The player comes last, when the managers, pools and level are up. It starts mid-floor,
        // two units short of the ground's edge at x = 0, so digging begins only after it has
        // walked.
        player = &SpawnPlayer(Vector3(-2.0f, 0.0f, 0.0f));
    }

    // Looks the stack up anew on each call and needs the player to be spawned.
    CollectableStack& Stack() { return *player->GetComponent<PlayerStackController>()->CollectableStack(); }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members. The pointers below own nothing and refer to objects in its scene.
    TestEngine engine;
    SaveManager* saveManager = nullptr;
    SaveController* saveController = nullptr;
    PoolManager* pools = nullptr;
    DiggableGround* ground = nullptr;
    GameObject* player = nullptr;
    Upgrade capacityUpgrade;
};

}  // namespace

// The first run sits in its own block so that its engine is gone before the second one starts.
// Only the saved text and the copied item records cross over, so whatever the second run shows
// must come from the save.
TEST(PlayerStackFlow, DugDirtFillsTheUpgradedStackWhichComesBackAfterARestart) {
    std::string storedSave;
    std::vector<CollectableItemData> stackedBeforeRestart;
    {
        StackRun run("");
        FullEvents full;
        // Gives the ground time to get ready for digging, which the next line insists on.
        run.engine.StepSeconds(0.2);
        ASSERT_TRUE(run.ground->IsReady());
        CollectableStack& stack = run.Stack();
        EXPECT_EQ(stack.StackCapacity(), 2);

        // The capacity upgrade is bought twice.
        const UpgradeTarget& target = *run.player->GetComponent<UpgradeTarget>();
        // Apply writes level 2 to the player's target and the event then announces it. The
        // capacity is checked only after both.
        run.capacityUpgrade.Apply(target, 2);
        EventManager::Get<UpgradeApplied>().Execute(run.capacityUpgrade);
        ASSERT_EQ(stack.StackCapacity(), upgradedCapacity);

        // A building handed the player an ingot first, so the saved order has something to keep.
        GameObject* ingotObject = run.pools->Spawn(Pools::Types::Ingot);
        ASSERT_NE(ingotObject, nullptr);
        CollectableItem& ingot = *ingotObject->GetComponent<CollectableItem>();
        // An unusual value marks this ingot, so that a default item put in its place after the
        // restart would be noticed.
        ingot.CollectableItemData().SetValue(7);
        // Collected before the digging starts, so it takes index 0 and the dirt lands on top of
        // it.
        ingot.Collect(*run.player);
        ASSERT_EQ(stack.ItemCount(), 1);

        // Walk onto the ground and stand still: the player digs, dirt is thrown and the magnet stacks it.
        ScriptedInput input;
        // The finger is dragged 100 pixels to the right, which steers the player along x towards
        // the ground.
        input.Press({540, 900}).MoveTo({640, 900}, 5).Wait(150).Release();
        // Runs one second at a time until the stack first reports full. The limit of 40 turns
        // makes a broken dig or magnet fail at the next line instead of looping forever.
        for (int second = 0; second < 40 && full.count == 0; ++second) run.engine.StepSeconds(1.0);
        ASSERT_GE(full.count, 1) << "stack: " << stack.ItemCount();
        run.engine.StepSeconds(1.0);  // dirt still arriving is refused and drops loose

        EXPECT_EQ(stack.ItemCount(), upgradedCapacity);
        EXPECT_FALSE(stack.HasCapacity());
        stackedBeforeRestart = stack.GetCollectableItemData();
        // Checked with ASSERT because the lines below index into the list.
        ASSERT_EQ(stackedBeforeRestart.size(), static_cast<std::size_t>(upgradedCapacity));
        EXPECT_EQ(stackedBeforeRestart[0].itemType, CollectableItemType::Ingot);
        EXPECT_EQ(stackedBeforeRestart[0].value, 7);
        for (std::size_t i = 1; i < stackedBeforeRestart.size(); ++i)
            EXPECT_EQ(stackedBeforeRestart[i].itemType, CollectableItemType::Dirt) << i;
        DigForTreasureLevel* level = LevelManager::Instance->CurrentLevel();
        ASSERT_NE(level, nullptr);
        // Of the four stacked items one is the ingot, so the level counts 4 - 1 = 3 dirt. Dirt
        // that the full stack refused is not counted.
        EXPECT_EQ(level->CollectedDirtAmountInLevel(), upgradedCapacity - 1);

        run.saveController->Save();
        // Exactly one entry shows that no automatic save ran beside the requested one.
        EXPECT_EQ(run.engine.log().Count("LAST SAVE!"), 1);
        // Has to be read inside the block, while the first engine and its store still exist.
        storedSave = run.engine.store().GetString(SaveManager::saveKey);
    }
    ASSERT_FALSE(storedSave.empty());

    StackRun restarted(storedSave);
    // Connected before the first step, because the rebuild fills the stack and raises the event
    // during that step.
    FullEvents full;
    restarted.engine.Step();
    CollectableStack& stack = restarted.Stack();
    // No upgrade is applied in this run, so a capacity above the base of 2 can only come from the
    // save.
    EXPECT_EQ(stack.StackCapacity(), upgradedCapacity);
    // Compares the records in stack order, so a reversed rebuild would fail even with the right
    // items.
    EXPECT_EQ(stack.GetCollectableItemData(), stackedBeforeRestart);
    EXPECT_EQ(full.count, 1) << "the rebuilt stack is full again";
    for (int i = 0; i < stack.ItemCount(); ++i) {
        const CollectableItem* item = stack.GetItemByIndex(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform().parent(), &stack.transform());
    }
    // The 3 comes from the save. If rebuilt dirt were counted like freshly dug dirt, this would
    // read 6.
    EXPECT_EQ(LevelManager::Instance->CurrentLevel()->CollectedDirtAmountInLevel(), upgradedCapacity - 1)
        << "the rebuild counts no dirt";
}
