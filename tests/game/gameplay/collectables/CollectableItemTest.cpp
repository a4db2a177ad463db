#include "game/gameplay/collectables/CollectableItem.h"

#include <gtest/gtest.h>

#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/collectables/MoneyModel.h"
#include "game/gameplay/collectables/SerializableVector3.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/ItemScene.h"

namespace {

using ItemScene::ManualFlight;
using ItemScene::RecordingCollection;

class CollectableItemTest : public ::testing::Test, protected ItemScene::Fixture {};

// Simulated means both that the body is not kinematic and that the collider is enabled. The item
// must carry a physics controller.
bool PhysicsOn(const CollectableItem& item) {
    const auto* physics = item.gameObject().GetComponent<CollectablePhysicsController>();
    return !physics->CollectableRigidbody()->isKinematic() && physics->CollectableCollider()->enabled();
}

TEST_F(CollectableItemTest, PooledItemSpawnsStillAndGoesBackResetOnDespawn) {
    CollectableItem& item = SpawnItem(Pools::Types::Money, Vector3(1.0f, 2.0f, 3.0f));
    // The pool prepares two money objects, so one is left after this spawn and both are back after
    // the despawn.
    EXPECT_EQ(pools->GetObjectPool(Pools::Types::Money)->PassiveCount(), 1);
    EXPECT_EQ(item.CollectableItemData().itemType, CollectableItemType::Money);
    EXPECT_FALSE(PhysicsOn(item)) << "a fresh item lies kinematic with its collider off";

    auto* physics = item.gameObject().GetComponent<CollectablePhysicsController>();
    // Physics, velocity, value and active flag are all changed on purpose, so that the checks
    // after the reset have something to find.
    physics->ActivatePhysics();
    physics->CollectableRigidbody()->SetVelocity(Vector3(0.0f, 3.0f, 0.0f));
    item.CollectableItemData().SetValue(50);
    item.SetActiveState(true, 0.0f);

    item.ResetAndDespawn();
    EXPECT_FALSE(item.gameObject().activeSelf());
    EXPECT_EQ(pools->GetObjectPool(Pools::Types::Money)->PassiveCount(), 2);
    EXPECT_FALSE(PhysicsOn(item));
    EXPECT_EQ(physics->CollectableRigidbody()->velocity(), Vector3(0.0f));
    EXPECT_EQ(item.CollectableItemData().value, 1) << "money is reset to one note of 1";
    EXPECT_TRUE(item.IsActive()) << "the active flag is left for the next spawner";
}

// Each block uses its own item, but all share one engine and its pools, so time stepped in one
// block also passes for the items of the earlier ones.
TEST_F(CollectableItemTest, ActivationWaitCases) {
    {  // revealed twice: inactive until the first wait ends
        CollectableItem& item = SpawnItem(Pools::Types::Dirt);
        item.SetActiveState(true, 0.5f);
        engine.StepSeconds(0.25);
        // The second call must not restart the wait. The checks are made at 0.25 and 0.55 seconds:
        // the first wait ends at 0.5, while a restarted one would end at 0.75.
        item.SetActiveState(true, 0.5f);
        EXPECT_FALSE(item.IsActive());
        engine.StepSeconds(0.3);
        EXPECT_TRUE(item.IsActive());
        EXPECT_FALSE(item.IsWaitingForActivation());
    }
    {  // (true, 0) during a wait makes it inactive; the wait still activates
        CollectableItem& item = SpawnItem(Pools::Types::Dirt);
        item.SetActiveState(true, 0.0f);
        EXPECT_TRUE(item.IsActive());
        item.SetActiveState(true, 0.5f);
        EXPECT_TRUE(item.IsActive()) << "starting a wait leaves the flag";
        item.SetActiveState(true, 0.0f);
        EXPECT_FALSE(item.IsActive());
        // The wait of 0.5 seconds is still running although the flag was cleared, and it sets the
        // flag when it ends.
        engine.StepSeconds(0.55);
        EXPECT_TRUE(item.IsActive());
    }
    {  // collected during the wait: never activated by it
        CollectableItem& item = SpawnItem(Pools::Types::Ingot);
        GameObject& collector = GameObject::Create("Collector");
        item.SetActiveState(true, 0.5f);
        item.Collect(collector);
        // Twice the length of the wait, so a wait that had survived the collecting would have
        // fired.
        engine.StepSeconds(1.0);
        EXPECT_FALSE(item.IsActive());
        EXPECT_FALSE(item.IsWaitingForActivation());
    }
    {  // reset during the wait, spawned again: the old wait does not activate it
        CollectableItem& item = SpawnItem(Pools::Types::GateKey);
        // Cleared explicitly because a reset leaves the active flag alone. A flag left on would
        // hide whether the old wait had fired.
        item.SetActiveState(false, 0.0f);
        item.SetActiveState(true, 0.5f);
        item.ResetAndDespawn();
        CollectableItem& again = SpawnItem(Pools::Types::GateKey);
        // The pool must hand back the very same object. With another one, the check below would
        // say nothing about the old wait.
        ASSERT_EQ(&again, &item);
        engine.StepSeconds(1.0);
        EXPECT_FALSE(again.IsActive());
    }
}

TEST_F(CollectableItemTest, CollectWithoutFlightRunsBehavioursAtOnceAfterCollecting) {
    CollectableItem& item = MakeItem(ItemTemplates::Ingot(), false);
    // The item stands at x = 4 and its collector at x = 1. Keeping the local instead of the world
    // position when the parent changes would move the item to x = 5.
    item.transform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    item.gameObject().GetComponent<CollectablePhysicsController>()->ActivatePhysics();
    item.SetActiveState(true, 0.0f);
    GameObject& collector = GameObject::Create("Collector");
    collector.transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));

    int collectingCalls = 0;
    bool physicsOffWhenCollecting = false;
    // The delegate is bound to an object and a member function, so the probe carries pointers to
    // the test's locals in order to report back.
    struct Probe {
        int* calls;
        bool* seen;
        void On(CollectableItem& collected) {
            ++*calls;
            *seen = !PhysicsOn(collected);
        }
    } probe{&collectingCalls, &physicsOffWhenCollecting};
    // Added after the item was built, so it runs behind the physics controller's own listener and
    // should find physics already off.
    item.Collecting.Add(Delegate<void(CollectableItem&)>(&probe, &Probe::On));

    item.Collect(collector);
    EXPECT_EQ(collectingCalls, 1);
    EXPECT_TRUE(physicsOffWhenCollecting) << "the physics controller listens first";
    EXPECT_FALSE(item.IsActive());
    EXPECT_EQ(item.transform().parent(), &collector.transform());
    EXPECT_EQ(item.transform().position(), Vector3(4.0f, 0.0f, 0.0f)) << "world position kept";
    // No engine step has run since Collect, so the behaviour must have been executed within the
    // call itself.
    EXPECT_EQ(item.gameObject().GetComponent<RecordingCollection>()->executed, 1);
}

TEST_F(CollectableItemTest, CollectWithFlightRunsBehavioursOnArrivalOnly) {
    CollectableItem& item = MakeItem(ItemTemplates::Dirt(), true);
    item.moveToCollectorBehaviourOffset = Vector3(0.0f, 1.5f, 0.0f);
    GameObject& collector = GameObject::Create("Collector");
    auto* flight = item.gameObject().GetComponent<ManualFlight>();
    auto* arrival = item.gameObject().GetComponent<RecordingCollection>();

    item.Collect(collector);
    EXPECT_TRUE(item.IsFlyingToCollector());
    // The collector stands at the origin, so the flight's position is just the offset.
    EXPECT_EQ(flight->position, Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(arrival->executed, 0);
    // The flight ends when the test says so, without any engine time passing.
    flight->Land();
    EXPECT_EQ(arrival->executed, 1);
    EXPECT_FALSE(item.IsFlyingToCollector());

    // A flight cut off by a reset never arrives later.
    item.Collect(collector);
    // Copied out before the reset, so that it can still be called afterwards like a landing that
    // comes too late.
    auto pendingLanding = flight->callback;
    // This item was built directly and not spawned from a pool, so the reset should not treat it
    // as a pooled one.
    item.isPoolObject = false;
    item.ResetAndDespawn();
    pendingLanding();
    // The one execution is from the first landing. The cancelled flight adds none.
    EXPECT_EQ(arrival->executed, 1);
}

class SavedItemTest : public CollectableItemTest {
protected:
    // The item's record after a save, then loaded into a fresh dirt item as the scope would.
    CollectableItem& SaveAndReload(CollectableItem& item) {
        // Save fills the object's own record, which is copied before it goes to the new item, so
        // the two items share nothing.
        SavableObject* savable = item.gameObject().GetComponent<SavableObject>();
        savable->Save();
        const ObjectSaveData record = savable->objectSaveData;
        // The new item is a dirt item with a flight, whatever was saved, so a test about another
        // kind has to reload by hand.
        CollectableItem& fresh = MakeItem(ItemTemplates::Dirt(), true);
        fresh.gameObject().GetComponent<SavableObject>()->Load(record);
        // The steps let the new item start and take over what was loaded, so its state should not
        // be read earlier.
        engine.Step(2);
        return fresh;
    }
};

TEST_F(SavedItemTest, ActiveAndWaitingFlagsRestore) {
    struct Case {
        const char* name;
        bool active;
        float waitSeconds;  // > 0: saved during a wait of that length
        bool expectActive;
    };
    const Case cases[] = {
        {"active", true, 0.0f, true},
        {"inactive", false, 0.0f, false},
        {"saved during its activation wait", false, 5.0f, true},
    };
    for (const Case& c : cases) {
        CollectableItem& item = MakeItem(ItemTemplates::Dirt(), false);
        item.SetActiveState(c.active, 0.0f);
        // Comes after the flag is set, because starting a wait leaves the flag as it is. The last
        // case is therefore saved inactive but waiting, and must come back active without waiting
        // again.
        if (c.waitSeconds > 0.0f) item.SetActiveState(true, c.waitSeconds);
        EXPECT_EQ(SaveAndReload(item).IsActive(), c.expectActive) << c.name;
    }
}

TEST_F(SavedItemTest, AnItemSavedInFlightComesBackLooseCollectableAndSimulated) {
    CollectableItem& item = MakeItem(ItemTemplates::Dirt(), true);
    item.transform().SetPosition(Vector3(2.0f, 3.0f, 0.0f));
    item.gameObject().GetComponent<CollectablePhysicsController>()->ActivatePhysics();
    item.SetActiveState(true, 0.0f);
    item.Collect(GameObject::Create("Collector"));
    ASSERT_TRUE(item.IsFlyingToCollector());

    CollectableItem& restored = SaveAndReload(item);
    // A flight cannot be continued after loading, since its collector is not part of the record.
    // The item is restored as if nobody had picked it up: active, simulated and without a parent.
    EXPECT_TRUE(restored.IsActive());
    EXPECT_TRUE(PhysicsOn(restored)) << "it falls instead of hanging in the air";
    EXPECT_EQ(restored.transform().parent(), nullptr);
}

TEST_F(SavedItemTest, MaterialIsSavedWithoutItsUvRow) {
    CollectableItem& item = MakeItem(ItemTemplates::Ingot(), false);
    auto* changer = item.gameObject().GetComponent<CollectableMaterialChanger>();
    // Row 3 goes to the renderer only. The item's data keeps the material but leaves uvChannel at
    // 0, so after loading the ingot is gold again but shows row 0.
    changer->ChangeMaterial(MaterialID::GoldIngot, 3);
    const Material& worn = item.gameObject().GetComponent<MeshRenderer>()->material();
    EXPECT_EQ(worn.name, "MatGoldIngot");
    EXPECT_EQ(worn.GetFloat("UV"), 3.0f);
    EXPECT_EQ(item.CollectableItemData().materialID, MaterialID::GoldIngot);
    EXPECT_EQ(item.CollectableItemData().uvChannel, 0);

    SavableObject* savable = item.gameObject().GetComponent<SavableObject>();
    savable->Save();
    // Reloaded by hand because SaveAndReload builds dirt, and this test needs a second ingot.
    CollectableItem& fresh = MakeItem(ItemTemplates::Ingot(), false);
    fresh.gameObject().GetComponent<SavableObject>()->Load(savable->objectSaveData);
    engine.Step(2);
    EXPECT_EQ(fresh.gameObject().GetComponent<MeshRenderer>()->material().name, "MatGoldIngot");
    EXPECT_EQ(fresh.gameObject().GetComponent<MeshRenderer>()->material().GetFloat("UV"), 0.0f);
    EXPECT_EQ(fresh.CollectableItemData().uvChannel, 0);
}

TEST_F(CollectableItemTest, MaterialChangeIgnoresDefaultAndIdsWithoutMaterial) {
    CollectableItem& item = MakeItem(ItemTemplates::Dirt(), false);
    auto* changer = item.gameObject().GetComponent<CollectableMaterialChanger>();
    // A copy, not a reference, since a reference would follow the renderer and make the comparison
    // below pass whatever happened.
    const Material before = item.gameObject().GetComponent<MeshRenderer>()->material();
    changer->ChangeMaterial(MaterialID::Default, 2);
    changer->ChangeMaterial(MaterialID::Purple, 2);  // not in this table
    EXPECT_EQ(item.gameObject().GetComponent<MeshRenderer>()->material(), before);
    // A refused change must leave the record alone too, or the next save would store a material
    // that the item never wore.
    EXPECT_EQ(item.CollectableItemData().materialID, MaterialID::Default);

    changer->ChangeMaterial(MaterialID::Red, 2);
    EXPECT_EQ(item.gameObject().GetComponent<MeshRenderer>()->material().name, "MatRed");
    // This material has no UV property, so the row given is dropped and not added as a new
    // property.
    EXPECT_FALSE(item.gameObject().GetComponent<MeshRenderer>()->material().HasFloat("UV"));
}

class StackRebuildTest : public CollectableItemTest {
protected:
    CollectableStack& MakeStack(int capacity) {
        GameObject& object = GameObject::Create("Stack");
        CollectableStack& stack = object.AddComponent<CollectableStack>();
        stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
        stack.SetStackCapacity(capacity);
        return stack;
    }
    static CollectableItemData Record(Pools::Types pool, int value, MaterialID material = MaterialID::Default,
                                      int uv = 0) {
        CollectableItemData record;
        // Deliberately wrong for most pools: a rebuilt money item has to report Money, which shows
        // that the type comes from the template and not from the record.
        record.itemType = CollectableItemType::Dirt;  // the pool's template decides the type
        record.poolType = pool;
        record.value = value;
        record.materialID = material;
        record.uvChannel = uv;
        return record;
    }
    // Gives the value of the first note model that is switched on, or 0 when none is. Only for
    // items with a Money component.
    static int ShownNote(const CollectableItem& item) {
        for (const Ref<MoneyModel>& model : item.gameObject().GetComponent<Money>()->MoneyModels())
            if (model->gameObject().activeSelf()) return model->Value();
        return 0;
    }
};

TEST_F(StackRebuildTest, MoneyRecordsComeBackBottomFirstWithTheirNotes) {
    CollectableStack& stack = MakeStack(10);
    CollectableItemsCreator creator;
    // Records are stacked in list order, so the 50 comes first and gets index 0. The return value
    // is the number of items that went onto the stack.
    EXPECT_EQ(creator.CreateItems({Record(Pools::Types::Money, 50), Record(Pools::Types::Money, 5)}, stack),
              2);
    ASSERT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(stack.GetItemByIndex(0)->CollectableItemData().value, 50);
    EXPECT_EQ(stack.GetItemByIndex(1)->CollectableItemData().value, 5);
    EXPECT_EQ(stack.GetItemByIndex(0)->CollectableItemData().itemType, CollectableItemType::Money);
    EXPECT_EQ(ShownNote(*stack.GetItemByIndex(0)), 50);
    EXPECT_EQ(ShownNote(*stack.GetItemByIndex(1)), 5);
    EXPECT_EQ(stack.GetItemByIndex(1)->transform().parent(), &stack.transform());
}

TEST_F(StackRebuildTest, IngotKeepsItsMaterialButNotItsUvRow) {
    CollectableStack& stack = MakeStack(10);
    // The record asks for UV row 4, but the rebuilt item must hold 0, just like an item loaded
    // from a save.
    CollectableItemsCreator().CreateItems({Record(Pools::Types::Ingot, 7, MaterialID::GoldIngot, 4)}, stack);
    ASSERT_EQ(stack.ItemCount(), 1);
    EXPECT_EQ(stack.GetItemByIndex(0)->CollectableItemData().materialID, MaterialID::GoldIngot);
    EXPECT_EQ(stack.GetItemByIndex(0)->CollectableItemData().uvChannel, 0);
    engine.Step();  // the changer applies the record when it starts
    EXPECT_EQ(stack.GetItemByIndex(0)->gameObject().GetComponent<MeshRenderer>()->material().name,
              "MatGoldIngot");
}

TEST_F(StackRebuildTest, AReusedPooledItemTakesTheRecordsLooksAtOnce) {
    CollectableItem& junk = SpawnItem(Pools::Types::Junk);
    // Lets the item start while it is in use. A later spawn will not start it again, so the
    // record's look has to be applied directly and cannot wait for a start.
    engine.Step();  // started: it will not start again
    junk.ResetAndDespawn();
    CollectableStack& stack = MakeStack(10);
    CollectableItemData record = Record(Pools::Types::Junk, 1);
    record.junkID = JunkID::Tire;
    CollectableItemsCreator().CreateItems({record}, stack);
    // Confirms that the used item came back. A new one would take its look when starting and prove
    // nothing here.
    ASSERT_EQ(stack.GetItemByIndex(0), &junk);
    EXPECT_EQ(junk.gameObject().GetComponent<Junk>()->JunkID(), JunkID::Tire);

    // Both ingots are taken out, started and returned, so whichever one the pool hands out next
    // has already started.
    CollectableItem& first = SpawnItem(Pools::Types::Ingot);
    CollectableItem& second = SpawnItem(Pools::Types::Ingot);
    engine.Step();  // both prepared ingots have started
    first.ResetAndDespawn();
    second.ResetAndDespawn();
    CollectableItemsCreator().CreateItems({Record(Pools::Types::Ingot, 1, MaterialID::Red)}, stack);
    // The junk item from above is still at index 0, so the ingot is at index 1. No step runs
    // before its material is read.
    ASSERT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(stack.GetItemByIndex(1)->gameObject().GetComponent<MeshRenderer>()->material().name, "MatRed");
}

TEST_F(StackRebuildTest, RecordsWithoutPoolAreSkippedAndOnesBeyondCapacityLieLooseBesideTheStack) {
    CollectableStack& stack = MakeStack(2);
    // Of the five records, RedGem has no pool and is skipped, which leaves four dirt items. Two
    // fill the stack and two are refused.
    const int stacked = CollectableItemsCreator().CreateItems(
        {Record(Pools::Types::Dirt, 1), Record(Pools::Types::RedGem, 1), Record(Pools::Types::Dirt, 1),
         Record(Pools::Types::Dirt, 1), Record(Pools::Types::Dirt, 1)},
        stack);
    EXPECT_EQ(stacked, 2);
    EXPECT_EQ(stack.ItemCount(), 2);
    EXPECT_EQ(stack.transform().childCount(), 2) << "refused items are not left parented";
    const PoolManager::ObjectPool* dirt = pools->GetObjectPool(Pools::Types::Dirt);
    // Instances that are not passive are in use: the two stacked items and the two loose ones.
    // Sending the refused ones back to the pool would give 2.
    EXPECT_EQ(dirt->InstanceCount() - dirt->PassiveCount(), 4) << "what was saved is not lost";
}

TEST(SerializableVector3, ConvertsAndPrints) {
    const SerializableVector3 value(Vector3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(static_cast<Vector3>(value), Vector3(1.0f, 2.5f, -3.0f));
    // Whole numbers are printed without a decimal point, so 1.0 reads 1 while 2.5 keeps its
    // fraction.
    EXPECT_EQ(value.ToString(), "[1, 2.5, -3]");
}

}  // namespace
