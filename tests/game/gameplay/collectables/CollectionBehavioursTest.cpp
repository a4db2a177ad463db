/*
 * Checks what happens to an item once a collector takes it: the flight, then stacking, counting or
 * paying, and the fall back to a loose item when it cannot be kept. CollectionTest builds a small
 * running scene in its constructor; its tests spawn items there, call Collect or let the magnet
 * act, and step the engine past a flight. Results are read back from the stack, the save manager,
 * the town's save scope, the HUD and the pools. Expectations placed between a call and the next
 * engine step describe what the call does at once. The two TweenDirectMovement tests use a bare
 * engine instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/AddToStack.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/collectables/PlayerCollectableItemMagnet.h"
#include "game/gameplay/collectables/TweenDirectMovement.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/ui/hud/FloatingText.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/PersistentFloatingTextController.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ItemScene.h"
#include "support/TestEngine.h"

namespace {

// Taken from the templates, so the waits below follow the flight length the items are built with.
// Tests add a small margin such as 0.02 s to look just after an arrival.
constexpr float flight = ItemTemplates::flightSeconds;
// Goes into the game data in the fixture. With 2, one stored piece plus one collected piece fills
// the store, and the next one is surplus.
constexpr int maxJunk = 2;

// True only when both halves hold: the body is moved by physics and its collider is enabled. The
// component is used without a null check, so the item must have a CollectablePhysicsController.
bool PhysicsOn(const CollectableItem& item) {
    const auto* physics = item.gameObject().GetComponent<CollectablePhysicsController>();
    return !physics->CollectableRigidbody()->isKinematic() && physics->CollectableCollider()->enabled();
}

// Compares by straight-line distance, limit included. Euler angles are passed through it too, with
// a wider tolerance of 0.05 degrees, and are compared as plain numbers: 0 and 360 would count as
// far apart.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return glm::length(a - b) <= tolerance;
}

// The item pools, the saved state, the tuning, a town save scope, a HUD with money, junk and key counters
// and a player with a stack. Tests add what they need on top.
class CollectionTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no pool, save or stack state is carried in
    // these members from one test to the next. The whole scene is put together first and stepped
    // once it is complete.
    CollectionTest() {
        ItemTemplates::RegisterMaterials();
        // Each entry ties a template and a count to the pool type by which SpawnLoose and InUse
        // look it up later.
        pools = &GameObject::Create("PoolManager")
                     .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                         {ItemTemplates::Dirt(), 3, Pools::Types::Dirt},
                         {ItemTemplates::Ingot(), 1, Pools::Types::Ingot},
                         {ItemTemplates::Money(), 2, Pools::Types::Money},
                         {ItemTemplates::Junk(), 2, Pools::Types::Junk},
                         {ItemTemplates::GateKey(), 1, Pools::Types::GateKey},
                         {ItemTemplates::SimpleFloatingText(), 2, Pools::Types::SimpleFloatingText},
                         {ItemTemplates::FlyingJunkImage(), 1, Pools::Types::FlyingJunkImage},
                         {ItemTemplates::FlyingGateKeyImage(), 1, Pools::Types::FlyingGateKeyImage},
                     });
        save = &engine.Spawn<SaveManager>("SaveManager");
        // Filled in before it is handed to the component. The junk test relies on the capacity set
        // here being the one in force.
        GameData data;
        data.useRemoteConfigs = false;
        data.playerData.maxJunkCapacity = maxJunk;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);

        GameObject& town = GameObject::Create("Town");
        townScope = &town.AddComponent<SaveStateController>();
        // The reload test gives the same spawn infos to a second scope, which then builds an item
        // from its saved record.
        townScope->objectSpawnInfos = ItemTemplates::SpawnInfos();
        town.AddComponent<TownSaveController>();
        town.AddComponent<TownController>();

        BuildHud();

        GameObject& floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0. The small heights
        // given to SpawnLoose, such as 0.15, are therefore heights above the floor.
        floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().SetSize(Vector3(40.0f, 1.0f, 40.0f));

        player = &GameObject::Create("Player");
        GameObject& stackObject = GameObject::Create("Stack", player->transform());
        stackObject.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.5f));
        stack = &stackObject.AddComponent<CollectableStack>();
        stack->dimensions = {{VelkStack::StackDimension::Height, 0}};
        // Half of this size, 0.15, is the height at which the dirt test expects the first item to
        // rest in the stack's local space.
        stack->itemSize = Vector3(0.3f);
        player->AddComponent<PlayerStackController>();
        engine.Step(3);  // started, and the town has loaded its (empty) saved objects
        // Set after the start-up steps, so this is the capacity a test body begins with. Tests
        // that need a full or nearly full stack set 0 or 1 themselves.
        stack->SetStackCapacity(5);
    }

    // Builds the camera, the canvas and a game panel with one counter per currency, then the
    // UIManager that refers to the panel. It has to run before the fixture's steps, so that the
    // HUD starts together with the rest of the scene.
    void BuildHud() {
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
        cameraObject.transform().SetEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
        cameraObject.AddComponent<Camera>();

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& panelObject = GameObject::Create("GamePanel", canvas.transform());
        panelObject.AddComponent<RectTransform>().Stretch();
        panel = &panelObject.AddComponent<GamePanel>();
        panel->panelType = Panel::Type::Game;
        for (CurrencyAmountHolderID id :
             {CurrencyAmountHolderID::Money, CurrencyAmountHolderID::Junk, CurrencyAmountHolderID::GateKey}) {
            GameObject& counter = GameObject::Create("Counter", panelObject.transform());
            counter.AddComponent<RectTransform>();
            CurrencyAmountHolder& entry = counter.AddComponent<CurrencyAmountHolder>();
            entry.holderID = id;
            entry.currencyAmountText = &GameObject::Create("Text", counter.transform()).AddComponent<Text>();
            GameObject& icon = GameObject::Create("Icon", counter.transform());
            icon.AddComponent<RectTransform>();
            entry.currencyImage = &icon.AddComponent<Image>();
            // The counter joins the list only after its ID, text and image are set. CounterText
            // finds it again through that ID.
            panel->currencyAmountHolders.emplace_back(entry);
        }
        GameObject& ui = GameObject::Create("UIManager");
        // Kept inactive while the component is added, so that gamePanel is already assigned when
        // the object becomes active.
        ui.SetActive(false);
        ui.AddComponent<UIManager>().gamePanel = panel;
        ui.SetActive(true);
    }

    // A loose item lying on the floor, collectable, its collider on.
    CollectableItem& SpawnLoose(Pools::Types type, Vector3 position, bool inTownScope = true) {
        // Both results are dereferenced unchecked, so this suits only pool types whose template
        // has a CollectableItem. The reference stays usable for checks after a despawn, because
        // the object goes back to its pool instead of being destroyed.
        CollectableItem& item = *pools->Spawn(type, position)->GetComponent<CollectableItem>();
        item.gameObject().GetComponent<CollectablePhysicsController>()->ActivatePhysics();
        item.SetActiveState(true, 0.0f);
        // Registered by hand because spawning from the pool is not what puts an item into the
        // town's list here. Tests that ask InTownScope depend on this step.
        if (inTownScope) townScope->AddSavableObject(*item.gameObject().GetComponent<SavableObject>());
        return item;
    }

    // Looks for this very SavableObject by address, so another item of the same kind at the same
    // place does not count.
    bool InTownScope(const CollectableItem& item) const {
        for (const Ref<SavableObject>& object : townScope->CurrentSavableObjects())
            if (object.Get() == item.gameObject().GetComponent<SavableObject>()) return true;
        return false;
    }

    std::string CounterText(CurrencyAmountHolderID id) const {
        return panel->GetCurrencyAmountHolder(id)->currencyAmountText->text;
    }

    // Instances the pool has made minus those waiting in it. A pool with 2 instances of which 1 is
    // passive gives 1. The type must be registered in the fixture, as the pool pointer is not
    // checked.
    int InUse(Pools::Types type) {
        const PoolManager::ObjectPool* pool = pools->GetObjectPool(type);
        return pool->InstanceCount() - pool->PassiveCount();
    }

    // Declared first, so it exists before the constructor body creates any object and is destroyed
    // after the other members. The pointers below do not own what they point to.
    TestEngine engine;
    PoolManager* pools = nullptr;
    SaveManager* save = nullptr;
    SaveStateController* townScope = nullptr;
    GamePanel* panel = nullptr;
    GameObject* player = nullptr;
    CollectableStack* stack = nullptr;
};

// Remembers which of the events it listens to were raised, in order.
struct EventLog {
    // Order and repeats are kept, so comparing the whole vector also catches an event raised twice
    // or too early.
    std::vector<std::string> raised;
    void OnJunk() { raised.push_back("JunkCollected"); }
    void OnMaxJunk() { raised.push_back("MaxJunkCapacityReached"); }
    void OnKey() { raised.push_back("GateKeyCollected"); }
};

// The second flight starts at 0.25 s and needs 0.5 s of its own, so it ends at 0.75 s. At 0.70 s
// it must still be moving, although the first would have ended at 0.5 s; at 0.80 s it must be
// done.
TEST(TweenDirectMovement, ASecondFlightCutsOffTheFirstWhoseCallbackNeverRuns) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("Collector");
    // Off the origin so that local and world positions differ: local x = 1 under a parent at x = 5
    // must give world x = 6.
    parent.transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    GameObject& object = GameObject::Create("Item", parent.transform());
    auto& movement = object.AddComponent<TweenDirectMovement>();
    movement.duration = 0.5f;
    int first = 0, second = 0;
    movement.MoveToPosition(Vector3(0.0f, 4.0f, 0.0f), Vector3(0.0f, 180.0f, 0.0f), [&] { ++first; });
    engine.StepSeconds(0.25);
    movement.MoveToPosition(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 90.0f, 0.0f), [&] { ++second; });
    engine.StepSeconds(0.45);
    EXPECT_TRUE(movement.IsMoving()) << "the second flight takes its own whole duration";
    engine.StepSeconds(0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_TRUE(Near(object.transform().localPosition(), Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(object.transform().localEulerAngles(), Vector3(0.0f, 90.0f, 0.0f), 0.05f));
    EXPECT_TRUE(Near(object.transform().position(), Vector3(6.0f, 0.0f, 0.0f))) << "moves in local space";
}

// With isSpeedBased set, the flight time is distance divided by duration: 2 / 4 = 0.5 s. The
// checks at 0.45 s and 0.55 s enclose that moment, whereas reading duration as seconds would still
// leave the item flying.
TEST(TweenDirectMovement, SpeedBasedTakesDurationAsUnitsPerSecond) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Item");
    auto& movement = object.AddComponent<TweenDirectMovement>();
    movement.isSpeedBased = true;
    movement.duration = 4.0f;
    bool arrived = false;
    movement.MoveToPosition(Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f), [&] { arrived = true; });
    engine.StepSeconds(0.45);
    EXPECT_FALSE(arrived) << "2 units at 4 per second take half a second";
    engine.StepSeconds(0.1);
    EXPECT_TRUE(arrived);
}

// Covers two flights in a row, each with its own wait: first to the player, then from there to the
// slot. The change of ownership, from town and dig area to stack, must happen between them.
TEST_F(CollectionTest, DirtFliesToThePlayerThenJoinsTheStackAndFliesToItsSlot) {
    CollectableItem& dirt = SpawnLoose(Pools::Types::Dirt, Vector3(2.0f, 0.15f, 0.0f));
    auto& after = dirt.gameObject().AddComponent<ItemScene::RecordingCollection>();
    // Hooked in behind AddToStack to show when the chain goes on: still 0 executions when the item
    // joins the stack, and 1 once it has reached its slot.
    dirt.gameObject().GetComponent<AddToStack>()->afterMovementBehaviour = after;
    // The list is shared and outlives a single test, so it is emptied before its size is checked.
    ItemScene::Arrivals().clear();
    DigArea& area = GameObject::Create("DigArea").AddComponent<DigArea>();
    Dirt& kind = *dirt.gameObject().GetComponent<Dirt>();
    // Both calls are needed: SetArea gives the dirt its owner, and AddDirt puts it on the area's
    // list. Joining the stack has to undo both.
    kind.SetArea(&area);
    area.AddDirt(kind);

    dirt.Collect(*player);
    // Inactive from the call on, with no step in between. The magnet skips inactive items, so an
    // item in flight is not swept up again.
    EXPECT_FALSE(dirt.IsActive());
    EXPECT_TRUE(InTownScope(dirt)) << "in flight to the collector it is still a loose item of the town";
    engine.StepSeconds(flight + 0.02);
    ASSERT_EQ(stack->ItemCount(), 1) << "joins at arrival, before its flight to the slot";
    EXPECT_EQ(dirt.transform().parent(), &stack->transform());
    EXPECT_FALSE(PhysicsOn(dirt));
    EXPECT_EQ(kind.OwnerDigArea(), nullptr);
    EXPECT_TRUE(area.Dirts().empty()) << "workers no longer look for it on the ground";
    EXPECT_FALSE(InTownScope(dirt)) << "saved from now on with the player's stack";
    EXPECT_EQ(stack->GetCollectableItemData().size(), 1u) << "so a save during the slot flight keeps it";
    EXPECT_EQ(after.executed, 0);

    engine.StepSeconds(flight + 0.02);
    EXPECT_TRUE(Near(dirt.transform().localPosition(), Vector3(0.0f, 0.15f, 0.0f)));
    EXPECT_TRUE(Near(dirt.transform().localEulerAngles(), Vector3(0.0f), 0.05f));
    EXPECT_EQ(after.executed, 1);
    ASSERT_EQ(ItemScene::Arrivals().size(), 1u);
    EXPECT_EQ(ItemScene::Arrivals()[0], player) << "the after behaviour hears the collector";
}

// A refused item must end as it began: no parent, active, physics on, same place and still in the
// town's scope. Without any stack the outcome differs, as the item stays attached to the collector
// and inactive.
TEST_F(CollectionTest, AStackThatCannotTakeTheItemDropsItLooseAndNoStackKeepsIt) {
    struct Case {
        const char* name;
        int capacity;
        bool closed;
        bool withStack;
        bool expectLoose;
    };
    // The columns are capacity, closed, withStack and expectLoose. The first two cases refuse for
    // different reasons: no room at capacity 0, and room for 5 but closed.
    const Case cases[] = {
        {"full stack", 0, false, true, true},
        {"closed to add", 5, true, true, true},
        {"collector without a stack", 5, false, false, false},
    };
    for (const Case& c : cases) {
        GameObject& collector = GameObject::Create("Collector");
        collector.transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        if (c.withStack) {
            auto& own = GameObject::Create("Stack", collector.transform()).AddComponent<CollectableStack>();
            own.dimensions = {{VelkStack::StackDimension::Height, 0}};
            own.SetStackCapacity(c.capacity);
            own.SetIsClosedToAdd(c.closed);
        }
        CollectableItem& ingot = SpawnLoose(Pools::Types::Ingot, Vector3(1.0f, 0.15f, 5.0f));
        ingot.Collect(collector);  // no flight to the collector: stacked at once
        if (c.expectLoose) {
            EXPECT_EQ(ingot.transform().parent(), nullptr) << c.name;
            EXPECT_TRUE(ingot.IsActive()) << c.name;
            EXPECT_TRUE(PhysicsOn(ingot)) << c.name;
            EXPECT_TRUE(Near(ingot.transform().position(), Vector3(1.0f, 0.15f, 5.0f))) << c.name;
            EXPECT_TRUE(InTownScope(ingot)) << c.name << ": still saved as loose";
        } else {
            EXPECT_EQ(ingot.transform().parent(), &collector.transform()) << c.name;
            EXPECT_FALSE(ingot.IsActive()) << c.name;
        }
        // Handed back before the collector is destroyed, because in the last case the ingot is the
        // collector's child and would go down with it.
        ingot.ResetAndDespawn();
        Destroy(collector);
        engine.Step();
    }
}

// Being in flight is not a state that survives a save. The record is taken halfway, when the item
// is inactive and moving, yet the restored one must be active with physics on, or nobody could
// collect it after loading.
TEST_F(CollectionTest, AnItemSavedInItsFlightToThePlayerComesBackLooseAndCollectable) {
    CollectableItem& dirt = SpawnLoose(Pools::Types::Dirt, Vector3(3.0f, 0.15f, 0.0f));
    dirt.Collect(*player);
    engine.StepSeconds(flight * 0.5);
    townScope->SaveData();
    // A copy, so the records loaded below do not depend on what the first scope does afterwards.
    const std::vector<ObjectSaveData> records = townScope->ObjectSaveData();
    ASSERT_EQ(records.size(), 1u);

    // A second scope stands in for the next session. The original dirt still exists beside it,
    // which is why the test checks that the restored item is a different object.
    GameObject& reloadedTown = GameObject::Create("ReloadedTown");
    auto& scope = reloadedTown.AddComponent<SaveStateController>();
    scope.objectSpawnInfos = ItemTemplates::SpawnInfos();
    scope.LoadData(records);
    engine.Step(2);
    ASSERT_EQ(scope.CurrentSavableObjects().size(), 1u);
    const CollectableItem& restored = *scope.CurrentSavableObjects()[0]->GetComponent<CollectableItem>();
    EXPECT_NE(&restored, &dirt);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_TRUE(PhysicsOn(restored));
    EXPECT_EQ(restored.transform().parent(), &reloadedTown.transform());
}

// A slot is taken on arrival, not on departure. One free slot therefore lets all three items set
// off in the same sweep; the first to join fills the stack, and the other two must become loose
// again.
TEST_F(CollectionTest, MagnetWithOneFreeSlotTakesThreeDirtItemsAndTheSurplusDropsLoose) {
    auto& magnet = player->AddComponent<PlayerCollectableItemMagnet>();
    magnet.yOffset = 0.5f;
    magnet.radius = 2.0f;
    stack->SetStackCapacity(1);
    std::vector<CollectableItem*> dirt;
    for (float x : {-1.0f, 0.5f, 1.0f})
        dirt.push_back(&SpawnLoose(Pools::Types::Dirt, Vector3(x, 0.15f, 0.0f)));

    engine.Step(7);  // one sweep
    for (CollectableItem* item : dirt) EXPECT_TRUE(item->IsFlyingToCollector());
    engine.StepSeconds(flight + 0.05);
    EXPECT_EQ(stack->ItemCount(), 1);
    int loose = 0;
    for (CollectableItem* item : dirt) {
        if (stack->Contains(item)) continue;
        ++loose;
        EXPECT_TRUE(item->IsActive());
        EXPECT_TRUE(PhysicsOn(*item));
        EXPECT_EQ(item->transform().parent(), nullptr);
    }
    EXPECT_EQ(loose, 2);

    // Long enough for further sweeps, which come 0.1 s apart. With the stack full, the loose dirt
    // beside the player must be left alone.
    engine.StepSeconds(0.3);
    EXPECT_EQ(stack->ItemCount(), 1) << "a full stack is not swept for stackable items";
    stack->SetStackCapacity(3);
    // Up to 0.1 s until the next sweep, two flight lengths for the way to the player and to the
    // slot, and 0.1 s of margin.
    engine.StepSeconds(0.1 + 2 * flight + 0.1);
    EXPECT_EQ(stack->ItemCount(), 3) << "the dropped items were collectable again";
}

// One item per rule: junk that must be taken, and four others kept out by a full stack, by being
// inactive, by distance or by layer. Capacity 0 makes the stack full from the start.
TEST_F(CollectionTest, MagnetSweepsActiveItemsInReachOnTheItemsLayerOnly) {
    auto& magnet = player->AddComponent<PlayerCollectableItemMagnet>();
    magnet.yOffset = 0.5f;
    magnet.radius = 2.0f;
    stack->SetStackCapacity(0);
    CollectableItem& junk = SpawnLoose(Pools::Types::Junk, Vector3(1.0f, 0.25f, 0.0f));
    CollectableItem& fullStackDirt = SpawnLoose(Pools::Types::Dirt, Vector3(0.0f, 0.15f, 1.0f));
    CollectableItem& inactive = SpawnLoose(Pools::Types::Dirt, Vector3(-1.0f, 0.15f, 0.0f));
    inactive.SetActiveState(false, 0.0f);
    CollectableItem& farAway = SpawnLoose(Pools::Types::Dirt, Vector3(6.0f, 0.15f, 0.0f));
    CollectableItem& otherLayer = SpawnLoose(Pools::Types::GateKey, Vector3(0.0f, 0.25f, -1.0f));
    // The key lies about 1 unit from the player, well inside the radius of 2, so distance is not
    // what keeps it out.
    otherLayer.gameObject().SetLayer(0);
    // Five frames end before the first sweep at 0.1 s, and the two further ones below go past it.
    engine.Step(5);
    EXPECT_TRUE(junk.IsActive()) << "no sweep before 0.1 s";

    engine.Step(2);
    EXPECT_TRUE(junk.IsFlyingToCollector()) << "not stackable: taken whatever the stack holds";
    EXPECT_FALSE(fullStackDirt.IsFlyingToCollector()) << "stackable, and the stack is full";
    EXPECT_FALSE(inactive.IsFlyingToCollector());
    EXPECT_FALSE(farAway.IsFlyingToCollector());
    EXPECT_FALSE(otherLayer.IsFlyingToCollector());
}

// Both sides of the limit of 2: the piece that reaches it raises both events in order and is used
// up, while the next one changes neither the count nor the log and stays in the world as a loose
// item.
TEST_F(CollectionTest, JunkCountsUpToTheCapacityThenDropsWithoutAnyEvent) {
    // Stored directly and before the listeners connect, so the log holds only what the collected
    // item raises. The count goes from 1 to 2.
    save->AddCollectedJunk(JunkID::Tire);
    // Declared before the connections, so it outlives them when the test ends.
    EventLog events;
    auto junkConnection = EventManager::Get<JunkCollected>().Connect(&events, &EventLog::OnJunk);
    auto maxConnection = EventManager::Get<MaxJunkCapacityReached>().Connect(&events, &EventLog::OnMaxJunk);

    CollectableItem& filling = SpawnLoose(Pools::Types::Junk, Vector3(1.0f, 0.25f, 0.0f));
    filling.Collect(*player);
    engine.StepSeconds(flight + 0.02);
    EXPECT_EQ(save->GetCurrentJunkAmount(), maxJunk);
    EXPECT_EQ(save->GetLastCollectedJunkID(), JunkID::CogWheel);
    EXPECT_EQ(CounterText(CurrencyAmountHolderID::Junk), "2");
    EXPECT_EQ(events.raised, (std::vector<std::string>{"JunkCollected", "MaxJunkCapacityReached"}));
    EXPECT_FALSE(filling.gameObject().activeSelf()) << "used up: back in its pool";
    EXPECT_FALSE(InTownScope(filling));

    // Emptied so that the check below sees only what the surplus piece raises.
    events.raised.clear();
    CollectableItem& surplus = SpawnLoose(Pools::Types::Junk, Vector3(-1.0f, 0.25f, 0.0f));
    surplus.Collect(*player);
    engine.StepSeconds(flight + 0.02);
    EXPECT_EQ(save->GetCurrentJunkAmount(), maxJunk);
    EXPECT_TRUE(events.raised.empty());
    EXPECT_EQ(surplus.transform().parent(), nullptr);
    EXPECT_TRUE(surplus.IsActive());
    EXPECT_TRUE(PhysicsOn(surplus));
    EXPECT_TRUE(InTownScope(surplus));
}

TEST_F(CollectionTest, JunkAndKeysShowPlusOneAndOnlyBuriedOnesAFlyingImage) {
    struct Case {
        const char* name;
        Template itemTemplate;
        Pools::Types imagePool;
        CurrencyAmountHolderID counter;
        bool buried;
    };
    // Wraps a template so that its own builder runs first and UndergroundObject2 is added on top.
    // That component is the only difference between the paired cases. The base is captured by
    // value, since the parameter is gone by the time the builder runs.
    const auto buried = [](Template base) {
        return Template(base.name, [base](GameObject& root) {
            base.builder(root);
            root.AddComponent<UndergroundObject2>();
        });
    };
    const Case cases[] = {
        {"junk never buried", ItemTemplates::Junk(), Pools::Types::FlyingJunkImage,
         CurrencyAmountHolderID::Junk, false},
        {"buried junk", buried(ItemTemplates::Junk()), Pools::Types::FlyingJunkImage,
         CurrencyAmountHolderID::Junk, true},
        {"key never buried", ItemTemplates::GateKey(), Pools::Types::FlyingGateKeyImage,
         CurrencyAmountHolderID::GateKey, false},
        {"buried key", buried(ItemTemplates::GateKey()), Pools::Types::FlyingGateKeyImage,
         CurrencyAmountHolderID::GateKey, true},
    };
    EventLog events;
    auto keyConnection = EventManager::Get<GateKeyCollected>().Connect(&events, &EventLog::OnKey);
    for (const Case& c : cases) {
        while (save->GetCurrentJunkAmount() > 0) save->RemoveLastCollectedJunk();
        // Keys are not reset between cases, so the checks compare with the amount before this one.
        // The log grows in the same way, and holds key events only.
        const int keysBefore = save->GetGateKeyAmount();
        const size_t keyEventsBefore = events.raised.size();
        GameObject& object = Instantiate(c.itemTemplate, Vector3(1.0f, 0.25f, 0.0f), Math::identity);
        CollectableItem& item = *object.GetComponent<CollectableItem>();
        // Made with Instantiate and not by a pool, so it must not be treated as a pooled object
        // when it is used up.
        item.isPoolObject = false;

        item.Collect(*player);
        engine.StepSeconds(flight + 0.02);
        EXPECT_EQ(InUse(c.imagePool), c.buried ? 1 : 0) << c.name;
        if (c.buried) {
            const GameObject* icon = pools->GetObjectPool(c.imagePool)->TempObject();
            EXPECT_EQ(icon->transform().parent(), &panel->GetCurrencyAmountHolder(c.counter)->transform())
                << c.name << ": it flies inside the counter";
        }
        FloatingText* text = player->GetComponentInChildren<FloatingText>();
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(text->TargetText()->text, "+1") << c.name;
        EXPECT_EQ(text->TargetText()->color.r, 1.0f) << c.name;
        EXPECT_EQ(text->TargetText()->color.b, 1.0f) << c.name;
        // The text may appear anywhere within 0.5 of a point 2.5 above the player, who stands at
        // the origin. The extra 1e-4 allows for rounding.
        EXPECT_LE(glm::length(text->transform().position() - Vector3(0.0f, 2.5f, 0.0f)), 0.5f + 1e-4f)
            << c.name;
        if (c.counter == CurrencyAmountHolderID::GateKey) {
            EXPECT_EQ(save->GetGateKeyAmount(), keysBefore + 1) << c.name;
            EXPECT_EQ(CounterText(c.counter), std::to_string(keysBefore + 1)) << c.name;
            EXPECT_EQ(events.raised.size(), keyEventsBefore + 1) << c.name;
        } else {
            EXPECT_EQ(CounterText(c.counter), "1") << c.name;
        }

        // Waits for the longer of the two animations. Image and text must both be back before the
        // next case, or its count of used images would include this one's.
        engine.StepSeconds(std::max(GamePanel::flyingImageDuration, ItemTemplates::floatingTextSeconds) +
                           0.05f);
        EXPECT_EQ(InUse(c.imagePool), 0) << c.name << ": the icon went back to its pool";
        EXPECT_EQ(InUse(Pools::Types::SimpleFloatingText), 0) << c.name << ": so did the text";
    }
}

// Money is paid inside Collect, so the amounts are checked without a step in between. The floating
// text adds up instead of multiplying: 5 and then 50 within 0.1 s must leave one text showing 55.
TEST_F(CollectionTest, MoneyInQuickSuccessionSharesOneRunningTextAndIsPaidAtOnce) {
    const int before = save->GetCurrentCurrencyAmount();
    CollectableItem& five = SpawnLoose(Pools::Types::Money, Vector3(1.0f, 0.05f, 0.0f));
    five.CollectableItemData().SetValue(5);
    CollectableItem& fifty = SpawnLoose(Pools::Types::Money, Vector3(-1.0f, 0.05f, 0.0f));
    fifty.CollectableItemData().SetValue(50);

    five.Collect(*player);
    EXPECT_EQ(save->GetCurrentCurrencyAmount(), before + 5) << "money has no flight: a save cannot miss it";
    engine.StepSeconds(0.1);
    fifty.Collect(*player);
    EXPECT_EQ(save->GetCurrentCurrencyAmount(), before + 55);
    EXPECT_EQ(CounterText(CurrencyAmountHolderID::Money), std::to_string(before + 55));
    const auto texts = player->GetComponentsInChildren<PersistentFloatingTextController>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->CurrentValue(), 55);
    EXPECT_TRUE(
        Near(texts[0]->transform().position(), player->transform().position() + Vector3(0.0f, 5.0f, 0.0f)));
    // Both items are already back in the pool, again without waiting for a step.
    EXPECT_EQ(InUse(Pools::Types::Money), 0);
    EXPECT_FALSE(InTownScope(five)) << "paid money must not come back loose from a save";
    EXPECT_FALSE(InTownScope(fifty));

    // Once that text is ending, the next pick-up starts a text of its own.
    engine.StepSeconds(0.3);
    ASSERT_FALSE(texts[0]->IsActive());
    // No value is set here, so the item keeps the 1 it comes with, and the new text must show 1
    // and not 56.
    CollectableItem& late = SpawnLoose(Pools::Types::Money, Vector3(1.0f, 0.05f, 0.0f));
    late.Collect(*player);
    int counting = 0;
    for (PersistentFloatingTextController* text :
         player->GetComponentsInChildren<PersistentFloatingTextController>()) {
        // A text that is ending may still hang under the player, so only those still counting are
        // looked at.
        if (!text->IsActive()) continue;
        ++counting;
        EXPECT_EQ(text->CurrentValue(), 1);
    }
    EXPECT_EQ(counting, 1);
}

}  // namespace
