/*
 * Runs the sifting building on a clock stepped by hand, 60 frames to the second, and checks the
 * way from dirt to ingot: a character's stack or a test helper fills the tank, a timer turns tank
 * dirt into ingots on the output stack, and characters carry those away. The fixture creates the
 * managers first and each test then builds the town. The building wakes inside that call but reads
 * its upgrade values in the next frame, so tests step once before relying on them. The save tests
 * put a record through the save manager and count the frames until it is restored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/statemachine/IState.h"
#include "game/framework/statemachine/StateController.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/sifting/DirtSpawnerForSifting.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "game/town/sifting/SiftingBuildingPowerUpChecker.h"
#include "game/town/sifting/SiftingBuildingSaveController.h"
#include "game/town/sifting/SiftingBuildingTankController.h"
#include "game/town/workers/WorkerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

// A worker state that does nothing but carry an ID. That is enough here, because whether a worker
// is served at the tank or the output is decided by the ID of its current state.
class NamedState final : public IState {
public:
    explicit NamedState(std::string id) : id(std::move(id)) {}
    // The view points into the string held by this object, so it is valid only as long as the
    // state lives; the tests keep their states in shared pointers.
    std::string_view StateID() const override { return id; }
    void OnEnter() override {}
    void UpdateState() override {}
    void FixedUpdateState() override {}
    void OnExit() override {}

private:
    std::string id;
};

// The maximum level matters to the expected numbers, because values are spread over it: with a
// maximum of 10, level 6 of the capacity upgrade gives an output of 64 items.
Upgrade MakeUpgrade(UpgradeType type, int maxLevel) {
    Upgrade upgrade;
    upgrade.upgradeType = type;
    upgrade.maxLevel = maxLevel;
    upgrade.upgradeCosts = {0, 0, 10};
    return upgrade;
}

// The town's sifting building as the content builds it, with the managers it talks to, a floor and
// characters that carry a stack.
class SiftingBuildingTest : public ::testing::Test {
protected:
    // The engine is a member and so already exists when this body runs. The managers and the floor
    // are created here, before a test calls Build, so the building finds them when it wakes.
    SiftingBuildingTest() {
        ItemTemplates::RegisterMaterials();
        // These are the two materials the tests expect on ingots: bronze at quality level 1 and
        // gold at level 3.
        GameObject::Create("Materials")
            .AddComponent<MaterialsDataManager>(std::vector<MaterialIDMaterialEntry>{
                {MaterialID::BronzeIngot, "MatBronzeIngot"}, {MaterialID::GoldIngot, "MatGoldIngot"}});
        GameObject::Create("PoolManager")
            .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                {ItemTemplates::Dirt(), 40, Pools::Types::Dirt},
                {ItemTemplates::Ingot(), 20, Pools::Types::Ingot},
            });
        save = &engine.Spawn<SaveManager>("SaveManager");
        GameData data;
        data.useRemoteConfigs = false;
        data.upgradeGroup = "A";
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        const std::vector<Upgrade> upgrades = {
            MakeUpgrade(UpgradeType::SiftingBuildingProcessSpeed, 10),
            MakeUpgrade(UpgradeType::SiftingBuildingCapacity, 10),
            MakeUpgrade(UpgradeType::SiftingBuildingProcessQuality, 5),
        };
        // The same list is passed twice, so the expected values do not depend on which of the two
        // the manager reads.
        GameObject::Create("Upgrades").AddComponent<GameUpgradesManager>(upgrades, upgrades);
        GameObject::Create("PowerUps").AddComponent<PowerUpsController>();

        GameObject& floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at height 0, where the
        // characters' feet are.
        floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().SetSize(Vector3(60.0f, 1.0f, 60.0f));
    }

    // Builds the building; it wakes at once (after tweak, which may change its settings) and starts in
    // the next frame.
    void Build(std::function<void(GameObject&)> tweak = {}) {
        // The tweak runs inside the template, after the content has built the objects and before
        // they wake, so it can change settings that are read on waking. Changes made after Build
        // returns come later than that, but still before the building starts in the next frame.
        town = &Instantiate(Template("Town", [tweak](GameObject& root) {
            BuildSiftingBuilding(root);
            if (tweak) tweak(root);
        }));
        // The results go into members because the ASSERT macros need a function that returns void.
        // These pointers belong to the latest town: after Destroy they must not be used until
        // Build has set them again.
        building = town->GetComponentInChildren<SiftingBuilding>();
        tank = town->GetComponentInChildren<SiftingBuildingTankController>();
        saveController = town->GetComponentInChildren<SiftingBuildingSaveController>();
        target = town->GetComponentInChildren<UpgradeTarget>();
        ASSERT_NE(building, nullptr);
        ASSERT_NE(tank, nullptr);
    }

    // Makes a player or a worker with a stack, standing at (20, 0, 20), well away from the
    // building, so that its stack can be filled before it enters an area. The default capacity of
    // 30 leaves room for the largest load used here, 15 items.
    GameObject& Character(const char* name, bool isPlayer, int capacity = 30) {
        GameObject& root = GameObject::Create(name);
        root.transform().SetPosition(Vector3(20.0f, 0.0f, 20.0f));
        // Kinematic, so gravity and collisions do not move the character and it stays where the
        // test puts it.
        root.AddComponent<Rigidbody>().SetIsKinematic(true);
        BoxCollider& box = root.AddComponent<BoxCollider>();
        box.SetSize(Vector3(0.6f, 1.8f, 0.6f));
        // Half the height of 1.8, so the box stands on the character's origin.
        box.SetCenter(Vector3(0.0f, 0.9f, 0.0f));
        if (isPlayer)
            root.AddComponent<PlayerCharacter>();
        else
            root.AddComponent<WorkerCharacter>();
        GameObject& stackObject = GameObject::Create("Stack", root.transform());
        stackObject.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.4f));
        CollectableStack& stack = stackObject.AddComponent<CollectableStack>();
        stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
        stack.itemSize = Vector3(0.3f);
        stack.SetStackCapacity(capacity);
        return root;
    }

    static CollectableStack& StackOf(GameObject& character) {
        return *character.GetComponentInChildren<CollectableStack>();
    }

    CollectableItem& SpawnItem(Pools::Types type) {
        return *PoolManager::Instance->Spawn(type)->GetComponent<CollectableItem>();
    }

    // Fills a stack directly, without the timed transfer between characters and building. It
    // serves the characters' stacks and the building's output alike.
    void Put(CollectableStack& stack, Pools::Types type, int count) {
        for (int i = 0; i < count; ++i) {
            CollectableItem& item = SpawnItem(type);
            item.transform().SetParent(stack.transform(), false);
            // The place is asked for before the item is added, while the item is still the next
            // one.
            item.transform().SetLocalPosition(stack.GetNextItemPosition());
            // A full or closed stack would refuse the item; the assertion then ends the filling
            // instead of leaving a loose item behind unnoticed.
            ASSERT_TRUE(stack.AddItem(item));
        }
    }

    // Puts dirt straight into the tank, with no character and no jump, so it counts at once.
    // Numbering goes on from what the tank already holds, so a second call does not lay its items
    // over the first ones.
    void FillTank(int count) {
        const int first = tank->TankItemCount();
        for (int i = 0; i < count; ++i) {
            CollectableItem& item = SpawnItem(Pools::Types::Dirt);
            // Laid in on a grid from the floor up, so nothing drops in from high and bounces out.
            const int slot = first + i;
            // Nine slots make a layer of three by three, 0.5 apart, with layers 0.4 apart. Slot 10
            // gives x = 0, height 0.4 and z = -0.5: the second place in the first row of the
            // second layer.
            const Vector3 offset(0.5f * static_cast<float>(slot % 3 - 1), 0.4f * static_cast<float>(slot / 9),
                                 0.5f * static_cast<float>(slot / 3 % 3 - 1));
            item.transform().SetPosition(tank->transform().position() + Vector3(0.0f, 0.8f, 0.0f) + offset);
            // Items in the tank are moved by physics, so it is switched on before the tank takes
            // the item over; restored items are checked for the same state.
            item.gameObject().GetComponent<CollectablePhysicsController>()->ActivatePhysics();
            tank->AddCollectableItemToTank(item);
        }
    }

    // Jumps the character to the area without walking. The area learns of it only in a physics
    // step, so a test has to step the engine before it expects an effect.
    static void MoveTo(GameObject& character, const Component& area) {
        character.transform().SetPosition(area.transform().position());
    }

    // The save manager changes levels by a difference, so the current level is subtracted first:
    // going from 1 to 3 adds 2. This helper sends no event itself, which lets a test have a level
    // saved before the building starts.
    void SetLevel(UpgradeType type, int level) {
        const int now = save->GetUpgradeLevelByUpgradeType(type, *target);
        save->IncreaseUpgradeLevelByUpgradeType(type, level - now, *target);
    }
    // The level is stored before the event goes out, because listeners read it on hearing the
    // event; in the other order they would apply the old level.
    void ApplyUpgrade(UpgradeType type, int level) {
        SetLevel(type, level);
        EventManager::Get<UpgradeApplied>().Execute(
            *GameUpgradesManager::Instance->GetUpgradeByUpgradeType(type));
    }

    // Listed as active before the event is sent, so a component that is enabled later, after
    // missing the event, can still find it. To end it, a test clears the list and sends
    // PowerUpExpired with the returned power-up.
    PowerUp& StartPowerUp() {
        PowerUp& powerUp = engine.Spawn<PowerUp>("ProcessingSpeed");
        powerUp.powerUpID = PowerUpID::SiftingBuildingProcessingSpeed;
        PowerUpsController::Instance->activePowerUps.emplace_back(powerUp);
        EventManager::Get<PowerUpActivated>().Execute(powerUp);
        return powerUp;
    }

    void BuildTownOverStoredRecord();

    // Declared first among the members, so it is built before them and destroyed after them. The
    // pointers below own nothing.
    TestEngine engine;
    SaveManager* save = nullptr;
    GameObject* town = nullptr;
    SiftingBuilding* building = nullptr;
    SiftingBuildingTankController* tank = nullptr;
    SiftingBuildingSaveController* saveController = nullptr;
    UpgradeTarget* target = nullptr;
};

TEST_F(SiftingBuildingTest, PlayerUnloadsOnlyDirtOnePerTenthOfASecondAndTheStackReopensAfterTheLast) {
    Build();
    building->dirtAmountNeededForSifting = 100;  // nothing consumed here
    GameObject& player = Character("Player", true);
    CollectableStack& stack = StackOf(player);
    // Five ingots lie under the dirt. They must stay on the stack, and having them there shows
    // that the stack reopens when the dirt is gone, not when the stack is empty.
    Put(stack, Pools::Types::Ingot, 5);
    Put(stack, Pools::Types::Dirt, 10);
    engine.Step();

    MoveTo(player, *tank->playerInteractionArea);
    engine.Step();  // the physics step of this frame reports the entry
    ASSERT_TRUE(stack.IsCloseToAdd());
    // The stack closes on entry, but the first item leaves only after a full tenth of a second, so
    // all ten are still there.
    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Dirt), 10);

    std::vector<int> dirtLeft;
    for (int tenth = 1; tenth <= 10; ++tenth) {
        engine.Step(6);
        dirtLeft.push_back(stack.GetItemAmountByType(CollectableItemType::Dirt));
        // In the tenth pass the last dirt leaves and the stack reopens within the same six frames,
        // so it is expected to be closed only up to the ninth.
        if (tenth < 10) {
            EXPECT_TRUE(stack.IsCloseToAdd()) << tenth;
        }
    }
    EXPECT_EQ(dirtLeft, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(stack.IsCloseToAdd());
    EXPECT_EQ(stack.GetItemAmountByType(CollectableItemType::Ingot), 5);

    engine.StepSeconds(12.0);  // the jumps are slow; every item lands in the tank
    EXPECT_EQ(tank->TankItemCount(), 10);
    for (CollectableItem* item : tank->CollectableItemsInTank()) {
        EXPECT_EQ(item->transform().parent(), tank->tankDirtsHolder.Get());
        EXPECT_FALSE(item->IsActive()) << "not for the magnet while in the tank";
    }
}

// An item leaves the stack well before it lands. From that very frame the tank's record has to
// include it: in neither list it would be lost by a save made in mid jump, in both it would be
// doubled by the next load.
TEST_F(SiftingBuildingTest, DirtOnItsWayIntoTheTankIsInExactlyOneSavedList) {
    Build();
    building->dirtAmountNeededForSifting = 100;
    GameObject& player = Character("Player", true);
    CollectableStack& stack = StackOf(player);
    Put(stack, Pools::Types::Dirt, 6);
    engine.Step();
    MoveTo(player, *tank->playerInteractionArea);
    engine.Step();

    // The six items leave within about 0.6 s and take about 5 s to land, so 720 frames cover every
    // departure, flight and landing.
    for (int frame = 0; frame < 12 * 60; ++frame) {  // slow jumps: about 5 s each
        engine.Step();
        saveController->Save();
        const auto record =
            std::dynamic_pointer_cast<SiftingBuildingSaveData>(saveController->BuildingSaveData());
        ASSERT_TRUE(record && record->tankItems);
        const int saved = static_cast<int>(record->tankItems->size()) +
                          static_cast<int>(stack.GetCollectableItemData().size());
        // Checked after a fresh save in each frame, and the first frame with a wrong sum ends the
        // test, so its number is the one reported.
        ASSERT_EQ(saved, 6) << "frame " << frame;
    }
    EXPECT_EQ(tank->TankItemCount(), 6);
}

TEST_F(SiftingBuildingTest, HidingTheBuildingMidUnloadReopensTheStackAndShowingItResumes) {
    Build();
    building->dirtAmountNeededForSifting = 100;
    GameObject& player = Character("Player", true);
    CollectableStack& stack = StackOf(player);
    Put(stack, Pools::Types::Dirt, 6);
    engine.Step();
    MoveTo(player, *tank->playerInteractionArea);
    // Long enough for the unloading to have begun and too short for six items at a tenth of a
    // second each, so the building is hidden in the middle of it.
    engine.StepSeconds(0.2);
    ASSERT_TRUE(stack.IsCloseToAdd());
    const int left = stack.ItemCount();

    // The area hears nothing while it is inactive, so hiding itself has to reopen the stack.
    // Otherwise the player would walk away with a stack that accepts nothing.
    building->gameObject().SetActive(false);
    EXPECT_FALSE(stack.IsCloseToAdd()) << "no exit is heard while hidden";
    player.transform().SetPosition(Vector3(20.0f, 0.0f, 20.0f));
    engine.StepSeconds(0.5);
    EXPECT_EQ(stack.ItemCount(), left);

    // The player already stands in the area when the building comes back, so unloading has to
    // resume without his walking in again.
    MoveTo(player, *tank->playerInteractionArea);
    building->gameObject().SetActive(true);
    engine.StepSeconds(0.5);
    EXPECT_LT(stack.ItemCount(), left);
}

// A worker differs from the player in two ways: being in the area is not enough, its state must be
// the dropping one, and its stack stays closed after the last dirt until it walks out.
TEST_F(SiftingBuildingTest, WorkerUnloadsOnlyWhileDroppingSoilAndStaysClosedUntilItLeaves) {
    Build();
    building->dirtAmountNeededForSifting = 100;
    GameObject& worker = Character("Worker", false);
    StateController& states = worker.AddComponent<StateController>();
    auto walking = std::make_shared<NamedState>("MoveToSifting");
    auto dropping = std::make_shared<NamedState>("DropSoil");
    states.SetStates({walking, dropping});
    states.ChangeState(walking);
    CollectableStack& stack = StackOf(worker);
    Put(stack, Pools::Types::Dirt, 3);
    engine.Step();

    MoveTo(worker, *tank->workerInteractionArea);
    // Half a second is time for five items at a tenth of a second each, so three left untouched
    // means that the state holds them back.
    engine.Step(30);
    EXPECT_EQ(stack.ItemCount(), 3) << "not in its dropping state";
    states.ChangeState(dropping);
    engine.Step(30);
    EXPECT_EQ(stack.ItemCount(), 0);
    EXPECT_TRUE(stack.IsCloseToAdd()) << "a worker's stack reopens when it leaves";
    worker.transform().SetPosition(Vector3(20.0f, 0.0f, 20.0f));
    engine.Step();
    EXPECT_FALSE(stack.IsCloseToAdd());
}

TEST_F(SiftingBuildingTest, BuiltInDataMakesAnIngotEveryFourSecondsAndTheFullOutputWaits) {
    Build();
    FillTank(10);
    engine.Step();  // starts: values from the upgrades
    EXPECT_FLOAT_EQ(building->siftingFrequency, 4.0f);
    EXPECT_EQ(building->CollectableStack()->StackCapacity(), 20);
    EXPECT_EQ(building->siftingProcessQualityLevel, 1);

    // The first ingot is due at 4 s: none is there at 3.9 s and one is at 4.1 s, for one piece of
    // dirt out of ten.
    engine.StepSeconds(3.9);
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 0);
    engine.StepSeconds(0.2);
    ASSERT_EQ(building->CollectableStack()->ItemCount(), 1);
    EXPECT_EQ(tank->TankItemCount(), 9);
    const CollectableItem& ingot = *building->CollectableStack()->GetItemByIndex(0);
    EXPECT_EQ(ingot.CollectableItemData().value, 5);
    EXPECT_EQ(ingot.CollectableItemData().materialID, MaterialID::BronzeIngot);

    // One ingot is already there, so the smaller capacity leaves one free place. Of the three
    // periods in 12 s only the first yields an ingot, and the tank goes from 9 to 8.
    building->CollectableStack()->SetStackCapacity(2);
    engine.StepSeconds(12.0);
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 2);
    EXPECT_EQ(tank->TankItemCount(), 8) << "nothing consumed while the output is full";
    EXPECT_GT(building->SiftingTimer(), 4.0f) << "the timer runs on";

    // Taking the top ingot off frees a place. The timer has stayed past its period, so the next
    // ingot needs one frame and not another 4 s.
    building->CollectableStack()->GetLastItem(true)->ResetAndDespawn();
    engine.Step();
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 2) << "the next ingot follows at once";
    EXPECT_EQ(tank->TankItemCount(), 7);
}

// The opposite of a full output, where the timer runs on: with 2 pieces of dirt and 3 needed the
// period is spent, and dirt that arrives later waits for a new one.
TEST_F(SiftingBuildingTest, TooLittleDirtAtTheEndOfAPeriodYieldsNothingAndRestartsTheTimer) {
    Build();
    building->dirtAmountNeededForSifting = 3;
    FillTank(2);
    engine.Step();
    engine.StepSeconds(4.0);
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 0);
    EXPECT_EQ(tank->TankItemCount(), 2);
    EXPECT_LT(building->SiftingTimer(), 0.1f);
}

TEST_F(SiftingBuildingTest, QualityUpgradePicksItsRowOfTheTable) {
    Build();
    FillTank(3);
    engine.Step();
    // Applied after the start, so the change has to come through the event. Level 1 would give a
    // bronze ingot worth 5; level 3 gives a gold one worth 12.
    ApplyUpgrade(UpgradeType::SiftingBuildingProcessQuality, 3);
    EXPECT_EQ(building->siftingProcessQualityLevel, 3);
    engine.StepSeconds(4.1);
    ASSERT_EQ(building->CollectableStack()->ItemCount(), 1);
    const CollectableItemData& data = building->CollectableStack()->GetItemByIndex(0)->CollectableItemData();
    EXPECT_EQ(data.value, 12);
    EXPECT_EQ(data.materialID, MaterialID::GoldIngot);
}

TEST_F(SiftingBuildingTest, PowerUpDividesThePeriodAndTriplesTheShakeOnceHoweverOftenItIsEnabled) {
    Build();
    engine.Step();
    PowerUp& powerUp = StartPowerUp();
    EXPECT_NEAR(building->CurrentSiftingPeriod(), 4.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(tank->CurrentShakeSpeed(), 30.0f);
    EXPECT_TRUE(tank->overloadingParticle->activeSelf());

    // The factor must be applied to the base speed of 10, not to the current one. Multiplying
    // again each time would give 90 after the second activation and 270 after the re-enable, where
    // 30 is expected.
    EventManager::Get<PowerUpActivated>().Execute(powerUp);  // a second activation
    town->SetActive(false);                                  // and a re-enable while it runs
    town->SetActive(true);
    EXPECT_FLOAT_EQ(tank->CurrentShakeSpeed(), 30.0f);
    EXPECT_NEAR(building->CurrentSiftingPeriod(), 4.0f / 3.0f, 1e-5f);

    // Cleared before the event, so the power-up no longer counts as active when the listeners hear
    // of its end.
    PowerUpsController::Instance->activePowerUps.clear();
    EventManager::Get<PowerUpExpired>().Execute(powerUp);
    EXPECT_FLOAT_EQ(tank->CurrentShakeSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(building->CurrentSiftingPeriod(), 4.0f);
    EXPECT_FALSE(tank->overloadingParticle->activeSelf());
}

TEST_F(SiftingBuildingTest, PowerUpMakesIngotsEveryThirdOfThePeriod) {
    Build();
    FillTank(6);
    engine.Step();
    StartPowerUp();
    // With a period of 4 / 3 s, ingots come at about 1.33, 2.67 and 4 s; the fourth would be due
    // at 5.33 s.
    engine.StepSeconds(4.2);
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 3);
}

TEST_F(SiftingBuildingTest, TankShakesSidewaysOnlyWhileItHoldsEnoughForAnIngot) {
    Build();
    building->dirtAmountNeededForSifting = 2;
    engine.Step();
    // Taken after the start, when the tank has its size and place, as the reference for the
    // offsets below.
    const Vector3 rest = tank->tankTransform->position();
    engine.StepSeconds(0.5);
    EXPECT_EQ(tank->tankTransform->position(), rest);

    FillTank(2);
    float largest = 0.0f;
    // The 40 frames end well inside the first 4 s period, so no dirt is used up and the tank holds
    // enough throughout.
    for (int frame = 0; frame < 40; ++frame) {
        engine.Step();
        const Vector3 now = tank->tankTransform->position();
        EXPECT_NEAR(now.y, rest.y, 1e-4f);
        EXPECT_NEAR(now.z, rest.z, 1e-4f);
        EXPECT_LE(std::abs(now.x - rest.x), SiftingBuildingTankController::shakeAmplitude + 1e-4f);
        // The largest offset is kept because in a single frame the tank may be passing through its
        // resting place.
        largest = std::max(largest, std::abs(now.x - rest.x));
    }
    EXPECT_GT(largest, 0.05f);
}

TEST_F(SiftingBuildingTest, CharactersAtTheOutputTakeIngotsFromTheTop) {
    Build();
    engine.Step();
    CollectableStack& output = *building->CollectableStack();
    Put(output, Pools::Types::Ingot, 3);
    // The values run 10, 11, 12 from bottom to top and serve to tell the ingots apart: taken from
    // the top, they lie in reverse order on the player's stack.
    for (int i = 0; i < 3; ++i) output.GetItemByIndex(i)->CollectableItemData().SetValue(10 + i);
    GameObject& player = Character("Player", true);
    engine.Step();
    MoveTo(player, *building->playerInteractionArea);
    engine.Step();

    engine.StepSeconds(building->collectionFrequency * 3.0f + 0.05f);
    CollectableStack& carried = StackOf(player);
    ASSERT_EQ(carried.ItemCount(), 3);
    EXPECT_EQ(output.ItemCount(), 0);
    EXPECT_EQ(carried.GetItemByIndex(0)->CollectableItemData().value, 12) << "the top ingot first";
    EXPECT_EQ(carried.GetItemByIndex(2)->CollectableItemData().value, 10);
}

// The characters at the output are served in order of arrival, and a worker at the front that is
// not collecting stops the round for those behind it.
TEST_F(SiftingBuildingTest, WorkerNotCollectingAtTheOutputHoldsUpEveryoneBehindIt) {
    Build();
    building->collectionFrequency = 0.0f;  // every record's timer fires in every frame
    engine.Step();
    CollectableStack& output = *building->CollectableStack();
    Put(output, Pools::Types::Ingot, 6);
    GameObject& worker = Character("Worker", false);
    StateController& states = worker.AddComponent<StateController>();
    auto selling = std::make_shared<NamedState>("SaleIngot");
    auto collecting = std::make_shared<NamedState>("CollectIngot");
    states.SetStates({selling, collecting});
    states.ChangeState(selling);
    GameObject& player = Character("Player", true);
    engine.Step();

    MoveTo(worker, *building->workerInteractionArea);  // first in the list
    engine.Step();
    MoveTo(player, *building->playerInteractionArea);
    engine.StepSeconds(1.0);
    EXPECT_EQ(StackOf(player).ItemCount(), 0);
    EXPECT_EQ(StackOf(worker).ItemCount(), 0);
    EXPECT_EQ(output.ItemCount(), 6);

    states.ChangeState(collecting);
    // With a period of zero each of the two takes one ingot a frame, so three frames share out all
    // six evenly.
    engine.Step(3);
    EXPECT_EQ(StackOf(worker).ItemCount(), 3);
    EXPECT_EQ(StackOf(player).ItemCount(), 3);
    EXPECT_EQ(output.ItemCount(), 0);
}

TEST_F(SiftingBuildingTest, SavedTankOutputAndTimerComeBackThreeFramesAfterTheLoad) {
    Build();
    // Keeps the dirt from being used up, so the tank's record holds just the three items laid in.
    building->dirtAmountNeededForSifting = 100;
    FillTank(3);
    engine.Step();
    Put(*building->CollectableStack(), Pools::Types::Ingot, 2);
    building->CollectableStack()->GetItemByIndex(1)->CollectableItemData().SetValue(12);
    engine.StepSeconds(2.5);
    saveController->Save();
    // Stored under the building's ID and index 0, the key it is looked up by next. The shared
    // pointer keeps the record readable after the town is destroyed.
    save->AddBuildingSaveData(saveController->BuildingSaveData());
    const auto stored = std::dynamic_pointer_cast<SiftingBuildingSaveData>(
        save->GetBuildingSaveDataByBuildingID(BuildingID::Sifting, 0));
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->tankItems);
    ASSERT_EQ(stored->tankItems->size(), 3u);
    const float timer = stored->passedSiftingDuration;
    EXPECT_GT(timer, 2.4f);

    Destroy(*town);
    engine.Step();
    Build();
    engine.Step();
    // No town controllers exist in this test, so it makes the two calls of the load pass itself,
    // after the building has started.
    saveController->Load();
    saveController->LoadingCompleted();
    // Two frames after the load the tank is still empty and nothing is logged; the third frame
    // restores everything, once.
    engine.Step(2);
    EXPECT_EQ(tank->TankItemCount(), 0);
    EXPECT_EQ(engine.log().Count("Load Completed => Sifting Building \nIs Save Data Null => False"), 0);
    engine.Step();
    EXPECT_EQ(engine.log().Count("Load Completed => Sifting Building \nIs Save Data Null => False"), 1);
    EXPECT_EQ(
        engine.log().Count("Load Completed => Sifting Building Tank Controller \nIs Save Data Null => False"),
        1);

    ASSERT_EQ(tank->TankItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const CollectableItem& item = *tank->CollectableItemsInTank()[i];
        EXPECT_EQ(item.transform().parent(), tank->tankDirtsHolder.Get());
        // Saved positions are local to the holder. They are compared in the frame of the restore,
        // before physics has had time to move the items away from them.
        const Vector3 delta = item.transform().localPosition() - (*stored->tankItems)[i].position;
        EXPECT_LT(glm::length(delta), 1e-3f) << i;
        EXPECT_FALSE(item.gameObject().GetComponent<Rigidbody>()->isKinematic()) << "physics on";
    }
    ASSERT_EQ(building->CollectableStack()->ItemCount(), 2);
    EXPECT_EQ(building->CollectableStack()->GetItemByIndex(1)->CollectableItemData().value, 12);
    // Exact equality holds only in the restoring frame: one frame more would add about 0.017 s.
    EXPECT_FLOAT_EQ(building->SiftingTimer(), timer);
}

// Two dirt items in the tank, one ingot worth 8 on the output and 1.5 s on the timer are stored; the
// town (its load pass included) holds the building.
void SiftingBuildingTest::BuildTownOverStoredRecord() {
    const CollectableItemData dirt{CollectableItemType::Dirt, Pools::Types::Dirt, 1};
    const CollectableItemData ingot{CollectableItemType::Ingot, Pools::Types::Ingot, 8};
    save->AddBuildingSaveData(std::make_shared<SiftingBuildingSaveData>(
        BuildingID::Sifting, 0,
        std::vector<CollectableSaveDataWithTransformInfo>{{Vector3(0.3f, 0.9f, 0.0f), Math::identity, dirt},
                                                          {Vector3(-0.3f, 0.9f, 0.0f), Math::identity, dirt}},
        std::vector<CollectableItemData>{ingot}, 1.5f));
    // The record and the revealed mark are both stored before the town is created, so its load
    // pass finds them.
    save->AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
    town = &Instantiate(Template("Town", [](GameObject& root) {
        root.AddComponent<SaveStateController>();
        root.AddComponent<TownSaveController>();
        root.AddComponent<TownController>();
        BuildSiftingBuilding(root);
    }));
    building = town->GetComponentInChildren<SiftingBuilding>();
    tank = town->GetComponentInChildren<SiftingBuildingTankController>();
    saveController = town->GetComponentInChildren<SiftingBuildingSaveController>();
    ASSERT_NE(building, nullptr);
    ASSERT_NE(tank, nullptr);
}

TEST_F(SiftingBuildingTest, TownLoadPassRestoresTheStoredRecord) {
    BuildTownOverStoredRecord();
    // Here the town's own load pass does the work, and the restore falls in the sixth frame. The
    // timer may have run on a little since then, hence the tolerance of 0.05 s, about three
    // frames.
    engine.Step(5);
    EXPECT_EQ(tank->TankItemCount(), 0);
    engine.Step();
    ASSERT_EQ(tank->TankItemCount(), 2);
    ASSERT_EQ(building->CollectableStack()->ItemCount(), 1);
    EXPECT_EQ(building->CollectableStack()->GetItemByIndex(0)->CollectableItemData().value, 8);
    EXPECT_NEAR(building->SiftingTimer(), 1.5f, 0.05f);
}

TEST_F(SiftingBuildingTest, BuildingHiddenBeforeItsLoadCompletedKeepsTheRecordAndRestoresWhenShown) {
    BuildTownOverStoredRecord();
    engine.Step(4);  // the load pass has fetched the record; LoadCompleted is two frames away
    building->gameObject().SetActive(false);
    engine.Step();
    // The record has been fetched but not yet applied, so the tank and the output are still empty.
    // Saving their contents now would replace two pieces of dirt and an ingot with nothing.
    saveController->Save();
    const auto kept = std::dynamic_pointer_cast<SiftingBuildingSaveData>(saveController->BuildingSaveData());
    ASSERT_TRUE(kept && kept->tankItems && kept->stackItemDatas);
    EXPECT_EQ(kept->tankItems->size(), 2u) << "a save while hidden keeps the stored record";
    EXPECT_EQ(kept->stackItemDatas->size(), 1u);

    engine.Step(4);                          // past the frame its LoadCompleted would have come in
    building->gameObject().SetActive(true);  // the town may already have shown it again
    // No frame is stepped after showing the building, so the restore has to be done by the time
    // SetActive returns.
    EXPECT_EQ(tank->TankItemCount(), 2);
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 1);
    EXPECT_NEAR(building->SiftingTimer(), 1.5f, 0.1f);
}

TEST_F(SiftingBuildingTest, RecordOfAnotherKindLeavesTheBuildingEmpty) {
    // Stored under the sifting building's ID but of the worker building's type. It has to be
    // treated as no record at all, and loading must still complete once for the building and once
    // for the tank.
    save->AddBuildingSaveData(std::make_shared<WorkerBuildingSaveData>(BuildingID::Sifting, 0, 2, true));
    Build();
    engine.Step();
    saveController->Load();
    saveController->LoadingCompleted();
    engine.Step(3);
    EXPECT_EQ(engine.log().Count("Load Completed => Sifting Building \nIs Save Data Null => True"), 1);
    EXPECT_EQ(
        engine.log().Count("Load Completed => Sifting Building Tank Controller \nIs Save Data Null => True"),
        1);
    EXPECT_EQ(tank->TankItemCount(), 0);
    EXPECT_EQ(building->CollectableStack()->ItemCount(), 0);
    EXPECT_LT(building->SiftingTimer(), 0.1f);
}

TEST_F(SiftingBuildingTest, DamagedSavedTimerStartsFromZeroAndTheNextIngotStillComes) {
    // Each value upsets a comparison with the period in its own way: -1e9 would need a billion
    // seconds to reach it, minus infinity never gets there, NaN compares false with everything,
    // and infinity is past it from the start.
    for (const float damaged : {-1.0e9f, -INFINITY, NAN, INFINITY}) {
        SCOPED_TRACE(damaged);
        // The record holds no tank or output list, so the dirt laid in below is what the next
        // ingot is made from.
        save->AddBuildingSaveData(std::make_shared<SiftingBuildingSaveData>(
            BuildingID::Sifting, 0, std::nullopt, std::nullopt, damaged));
        Build();
        FillTank(2);
        engine.Step();
        saveController->Load();
        saveController->LoadingCompleted();
        engine.Step(3);
        EXPECT_GE(building->SiftingTimer(), 0.0f);
        EXPECT_LT(building->SiftingTimer(), 0.1f);
        engine.StepSeconds(4.1);
        EXPECT_EQ(building->CollectableStack()->ItemCount(), 1);
        Destroy(*town);
        engine.Step();
    }
}

TEST_F(SiftingBuildingTest, TankSizeFollowsTheCapacityLevelAlsoWithoutALoad) {
    // Over maxLevel steps the tank stops one step short of 2.2; the output spreads 20 to 100 over
    // maxLevel - 1 steps.
    Build();
    engine.Step();
    EXPECT_FLOAT_EQ(tank->tankTransform->localScale().y, 1.0f);
    EXPECT_EQ(building->CollectableStack()->StackCapacity(), 20);
    // Five of ten steps give a height of 1 + 1.2 x 0.5 = 1.6, and five of nine steps give 20 + 80
    // x 5 / 9 = 64.4, cut to 64. Only the height grows; the width stays at 1.
    ApplyUpgrade(UpgradeType::SiftingBuildingCapacity, 6);
    EXPECT_NEAR(tank->tankTransform->localScale().y, 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(tank->tankTransform->localScale().x, 1.0f);
    EXPECT_EQ(building->CollectableStack()->StackCapacity(), 64);
    Destroy(*town);
    engine.Step();

    // Created with a level already saved, where no load pass comes: it sizes itself when it starts.
    Build();
    // Set after waking and before the first frame, with no event sent, so the start has to read
    // it. Nine of ten steps give 1 + 1.2 x 0.9 = 2.08, and nine of nine give 100.
    SetLevel(UpgradeType::SiftingBuildingCapacity, 10);
    engine.Step();
    EXPECT_NEAR(tank->tankTransform->localScale().y, 2.08f, 1e-4f);
    EXPECT_EQ(building->CollectableStack()->StackCapacity(), 100);
}

TEST_F(SiftingBuildingTest, ItemKnockedOverTheRimLeavesTheTankAndCanBePickedUp) {
    Build();
    building->dirtAmountNeededForSifting = 100;
    FillTank(2);
    engine.Step();
    engine.StepSeconds(1.0);
    ASSERT_EQ(tank->TankItemCount(), 2);
    CollectableItem& item = *tank->CollectableItemsInTank()[0];
    // Two units to the side is outside the tank. Leaving must undo what entering did: the item is
    // no longer counted, can be picked up again and is no longer a child of the holder.
    item.transform().SetPosition(tank->transform().position() + Vector3(2.0f, 0.5f, 0.0f));
    engine.StepSeconds(1.0);
    EXPECT_EQ(tank->TankItemCount(), 1);
    EXPECT_TRUE(item.IsActive());
    EXPECT_EQ(item.transform().parent(), nullptr);
}

TEST_F(SiftingBuildingTest, OfferPadShowsWhenTheTankIsCrowdedAndHidesOnceItEmpties) {
    while (save->GetLevelCounter() < 2) save->IncreaseLevelCounter();  // the pad is for the second level on
    Build([](GameObject& root) {
        auto* checker = root.GetComponentInChildren<SiftingBuildingPowerUpChecker>(true);
        checker->durationForActivation = 8.0f;
        checker->durationForDeactivation = 2.0f;
    });
    building->dirtAmountNeededForSifting = 100;
    GameObject& pad = *town->GetComponentInChildren<SiftingBuildingPowerUpChecker>()->powerUpPanelActivator;
    FillTank(15);  // 3 x capacity level 1 + 12
    engine.Step();
    engine.StepSeconds(4.9);
    EXPECT_FALSE(pad.activeSelf()) << "the first showing comes 5 s early, not sooner";
    engine.StepSeconds(0.2);
    ASSERT_TRUE(pad.activeSelf());

    // Longer than the 2 s set for hiding, so it is the number of items that keeps the pad up.
    // Taking five away leaves 10, which is not more than 10, and the pad goes in the next frame.
    engine.StepSeconds(3.0);
    EXPECT_TRUE(pad.activeSelf()) << "15 items are more than 10";
    ASSERT_TRUE(tank->DespawnTankItems(5));
    engine.Step();
    EXPECT_FALSE(pad.activeSelf());

    FillTank(5);
    PowerUp& powerUp = StartPowerUp();
    // The tank is back at 15 items and 10 s is longer than the 8 s set for showing, so only the
    // running power-up keeps the pad hidden.
    engine.StepSeconds(10.0);
    EXPECT_FALSE(pad.activeSelf()) << "hidden while the power-up runs";
    PowerUpsController::Instance->activePowerUps.clear();
    EventManager::Get<PowerUpExpired>().Execute(powerUp);
    // Time spent under the power-up does not count: the wait begins at its end and takes the full
    // 8 s, so the pad is hidden at 7.8 s and up at 8.1 s.
    engine.StepSeconds(7.8);
    EXPECT_FALSE(pad.activeSelf());
    // Confirms that the tank was still crowded while the pad was hidden, so the pad was waiting
    // for time and not for dirt.
    EXPECT_EQ(tank->TankItemCount(), 15);
    engine.StepSeconds(0.3);
    EXPECT_TRUE(pad.activeSelf());
}

TEST_F(SiftingBuildingTest, FeederFillsTheTankWhileAllowed) {
    Build();
    building->dirtAmountNeededForSifting = 100;
    GameObject& feeder = GameObject::Create("Feeder");
    feeder.transform().SetPosition(tank->topPoint->position());
    DirtSpawnerForSifting& spawner = feeder.AddComponent<DirtSpawnerForSifting>();
    spawner.tankController = *tank;
    engine.StepSeconds(1.0);
    EXPECT_EQ(tank->TankItemCount(), 0);
    // Switched on while the feeder is already running: it must notice the flag without being
    // enabled again, after a first second in which it made nothing.
    spawner.canSpawn = true;
    engine.StepSeconds(1.1);
    EXPECT_EQ(tank->TankItemCount(), 5);
}

}  // namespace
