/*
 * Steps a StackCreator frame by frame and checks how it fills a pile from the ingot pool and how
 * fast it hands the pile out to a player standing in a trigger area. SetUp builds the pool, the
 * area and a player who starts outside. SpawnCreator then adds the pile and has to run before
 * TakenInOneFrame, which reads the stack.
 */
#include "game/gameplay/stack/StackCreator.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

const Vector3 kInside(0.5f, 0.5f, 0.0f);
const Vector3 kOutside(20.0f, 0.5f, 0.0f);

class StackCreatorScene : public ::testing::Test {
protected:
    void SetUp() override {
        pools = &GameObject::Create("PoolManager")
                     .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                         {ItemTemplates::Ingot(), 210, Pools::Types::Ingot},
                     });
        GameObject& zone = GameObject::Create("Area");
        BoxCollider& trigger = zone.AddComponent<BoxCollider>();
        trigger.SetSize(Vector3(4.0f, 2.0f, 4.0f));
        trigger.SetIsTrigger(true);
        area = &zone.AddComponent<PlayerInteractionArea>();

        player = &GameObject::Create("Player");
        player->transform().SetPosition(kOutside);
        player->AddComponent<BoxCollider>().SetSize(Vector3(0.5f));
        // Kinematic, so gravity does not move the player and he stays where MovePlayer puts him.
        player->AddComponent<Rigidbody>().SetIsKinematic(true);
        player->AddComponent<PlayerCharacter>();
    }

    StackCreator& SpawnCreator(int amount, int capacity) {
        GameObject& pile = GameObject::Create("Pile");
        // Kept inactive while the fields are set, so that the creator does not start before it has
        // its item type, area and amount.
        pile.SetActive(false);
        stack = &pile.AddComponent<CollectableStack>();
        stack->dimensions = {{VelkStack::StackDimension::Height, 0}};
        stack->stackCapacity = capacity;
        StackCreator& creator = pile.AddComponent<StackCreator>();
        creator.stackItemType = Pools::Types::Ingot;
        creator.pia = *area;
        creator.stackInitialAmount = amount;
        pile.SetActive(true);
        return creator;
    }

    // Items handed out by the next frame.
    int TakenInOneFrame() {
        const int before = stack->ItemCount();
        engine.Step();
        return before - stack->ItemCount();
    }

    // Steps until the area has seen the move: triggers report in fixed steps, which not every frame has.
    void MovePlayer(Vector3 to) {
        player->transform().SetPosition(to);
        const bool entering = to == kInside;
        // Ends as soon as the area agrees with the move, or after five frames without reporting a
        // failure, so a caller that must be certain checks the area itself.
        for (int frame = 0; frame < 5 && (area->PlayerCharacter() != nullptr) != entering; ++frame)
            engine.Step();
    }

    TestEngine engine;
    PoolManager* pools = nullptr;
    PlayerInteractionArea* area = nullptr;
    GameObject* player = nullptr;
    CollectableStack* stack = nullptr;
};

}  // namespace

TEST_F(StackCreatorScene, FillsItsStackFromThePoolWithValueOne) {
    SpawnCreator(4, 10);
    EXPECT_EQ(stack->ItemCount(), 0) << "filled when it starts";
    engine.Step();
    ASSERT_EQ(stack->ItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        CollectableItem* item = stack->GetItemByIndex(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform().parent(), &stack->transform());
        // Item i lies i item heights above item 0, so item 3 is three heights up.
        EXPECT_EQ(item->transform().localPosition(), stack->GetItemByIndex(0)->transform().localPosition() +
                                                         Vector3(0.0f, stack->itemSize.y * i, 0.0f));
        EXPECT_EQ(item->CollectableItemData().value, 1);
    }
}

TEST_F(StackCreatorScene, ItemsTheStackRefusesGoBackToThePool) {
    SpawnCreator(5, 3);
    engine.Step();
    EXPECT_EQ(stack->ItemCount(), 3);
    PoolManager::ObjectPool* ingots = pools->GetObjectPool(Pools::Types::Ingot);
    // Instances less the passive ones are those in use: of five ingots asked for, three stay out
    // and the two refused are passive again.
    EXPECT_EQ(ingots->InstanceCount() - ingots->PassiveCount(), 3);
}

TEST_F(StackCreatorScene, HandsOutFasterTheLongerThePlayerStays) {
    // A large pile, so that it does not run empty during the 1.1 seconds of growing takes below.
    SpawnCreator(200, 250);
    engine.Step();
    EXPECT_EQ(TakenInOneFrame(), 0) << "nobody in the area";

    MovePlayer(kInside);
    ASSERT_NE(area->PlayerCharacter(), nullptr);
    EXPECT_EQ(TakenInOneFrame(), 1);
    engine.StepSeconds(0.6);
    EXPECT_EQ(TakenInOneFrame(), 2);
    engine.StepSeconds(0.5);
    EXPECT_EQ(TakenInOneFrame(), 3);
    // Collected by the player: the items leave for the player's object.
    CollectableItem* top = stack->GetItemByIndex(stack->ItemCount() - 1);
    ASSERT_NE(top, nullptr);
    // Handing out starts at the top of the pile, so the item with the highest index leaves in this
    // frame.
    engine.Step();
    EXPECT_EQ(top->transform().parent(), &player->transform());

    // Leaving restarts the ramp.
    MovePlayer(kOutside);
    EXPECT_EQ(TakenInOneFrame(), 0);
    MovePlayer(kInside);
    EXPECT_EQ(TakenInOneFrame(), 1);
}

TEST_F(StackCreatorScene, AnEmptiedPileRestartsTheRampWhenRefilled) {
    SpawnCreator(3, 200);
    engine.Step();
    MovePlayer(kInside);
    // At one item a frame, three frames empty the pile of three.
    engine.Step(3);
    EXPECT_EQ(stack->ItemCount(), 0);
    // The player stays inside for longer than the 1.1 seconds after which the test above sees
    // three items a frame.
    engine.StepSeconds(1.5);
    // Refilled by hand: the hold timer restarted while the pile was empty.
    for (int i = 0; i < 4; ++i) {
        GameObject* object = pools->Spawn(Pools::Types::Ingot);
        object->transform().SetParent(stack->transform(), false);
        stack->AddItem(*object->GetComponent<CollectableItem>());
    }
    // Four items are there, so a ramp that had kept running would take three; taking one shows
    // that it began again.
    EXPECT_EQ(TakenInOneFrame(), 1);
}
