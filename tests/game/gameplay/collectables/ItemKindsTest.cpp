/*
 * Checks what sets the kinds of item apart: which model junk and money show, how a pile of notes
 * is made up, and how dirt keeps its marker and its dig area. The tests change a value, a record
 * or an owner on a spawned item and read the result from the active models, the saved values, the
 * stack or the area. DirtAreaTest adds a running level with a single dig area, which dirt needs to
 * find its owner again after a load. Several results come only after a delay, so the number of
 * steps before a check is part of the test.
 */
#include <gtest/gtest.h>

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/collectables/DirtIndicatorController.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/collectables/JunkModel.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/collectables/MoneyModel.h"
#include "game/gameplay/collectables/MoneyStackCreator.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/physics/BoxCollider.h"
#include "support/ItemScene.h"

namespace {

// The scene comes from ItemScene::Fixture, which supplies the engine, the pools and SpawnItem.
// Protected inheritance keeps them within reach of the test bodies, which are derived classes.
class ItemKindsTest : public ::testing::Test, protected ItemScene::Fixture {};

// Gives the ID of the one active model. None stands for no model as well as for several at once,
// so comparing with a real ID also proves that all the others are hidden.
JunkID ShownJunk(const CollectableItem& item) {
    JunkID shown = JunkID::None;
    int count = 0;
    for (const Ref<JunkModel>& model : item.gameObject().GetComponent<Junk>()->junkModels) {
        if (!model->gameObject().activeSelf()) continue;
        shown = model->JunkID();
        ++count;
    }
    return count == 1 ? shown : JunkID::None;
}

// The record wins over the template: Bottle is set on the component, Tire in the item's data, and
// after a step Tire is shown and the collider has changed to its size. A later SetJunkID switches
// the model at once, without a step.
TEST_F(ItemKindsTest, JunkRecordPicksTheModelAndSizesTheCollider) {
    CollectableItem& item = SpawnItem(Pools::Types::Junk);
    item.gameObject().GetComponent<Junk>()->junkID = JunkID::Bottle;  // what the template says
    item.CollectableItemData().SetJunkID(JunkID::Tire);               // what the record says
    engine.Step();
    EXPECT_EQ(ShownJunk(item), JunkID::Tire);
    EXPECT_EQ(item.gameObject().GetComponent<Junk>()->JunkID(), JunkID::Tire);
    EXPECT_EQ(item.gameObject().GetComponent<BoxCollider>()->size(), Vector3(0.7f, 0.3f, 0.7f));

    item.gameObject().GetComponent<Junk>()->SetJunkID(JunkID::Barrel);
    EXPECT_EQ(ShownJunk(item), JunkID::Barrel);
}

// An unreadable value leaves ID and model apart: the ID becomes None while the template's CogWheel
// stays visible, so the item is never without a model. A warning is expected for those cases only.
TEST_F(ItemKindsTest, SavedJunkNameRestoresAndAnUnreadableOneKeepsTheTemplateModel) {
    struct Case {
        const char* name;
        GenericKeyValuePair::AnyValue saved;
        JunkID expectedId;
        JunkID expectedModel;
        bool logged;
    };
    const Case cases[] = {
        {"a known name", std::string("Barrel"), JunkID::Barrel, JunkID::Barrel, false},
        {"an unknown name", std::string("Anvil"), JunkID::None, JunkID::CogWheel, true},
        {"not a text", 3, JunkID::None, JunkID::CogWheel, true},
    };
    for (const Case& c : cases) {
        GameObject& object = Instantiate(ItemTemplates::Junk());
        engine.Step();
        ObjectSaveData record;
        // With no frames to wait, Load takes effect within the call and can be checked without a
        // step.
        record.numOfFramesWaitingBeforeLoad = 0;
        record.AddGenericValue("junkID", c.saved);
        // The log keeps the warnings of earlier cases, so only an increase over this count belongs
        // to the current one.
        const int warningsBefore = engine.log().CountContaining("Junk: saved junkID");
        object.GetComponent<SavableObject>()->Load(record);
        const CollectableItem& item = *object.GetComponent<CollectableItem>();
        EXPECT_EQ(object.GetComponent<Junk>()->JunkID(), c.expectedId) << c.name;
        EXPECT_EQ(ShownJunk(item), c.expectedModel) << c.name;
        EXPECT_EQ(engine.log().CountContaining("Junk: saved junkID") > warningsBefore, c.logged) << c.name;
    }
}

TEST_F(ItemKindsTest, JunkSavesItsKindByName) {
    GameObject& object = Instantiate(ItemTemplates::Junk());
    object.GetComponent<Junk>()->SetJunkID(JunkID::Bottle);
    SavableObject* savable = object.GetComponent<SavableObject>();
    savable->Save();
    const auto* value = savable->objectSaveData.GetValueByKey("junkID");
    ASSERT_NE(value, nullptr);
    // std::get throws if the value is held as another type, so this also checks that the kind is
    // saved as text and not as a number.
    EXPECT_EQ(std::get<std::string>(*value), "Bottle");
}

// The largest note not above the value is shown: 7 gives the 5, 25 gives the 20, and 0 gives none.
TEST_F(ItemKindsTest, BanknoteFollowsTheValue) {
    Template notes("Notes", [](GameObject& root) {
        ItemTemplates::Ingot().builder(root);  // an item without notes of its own
        for (int value : {1, 5, 20})
            GameObject::Create("Note" + std::to_string(value), root.transform())
                .AddComponent<MoneyModel>()
                .value = value;
        root.AddComponent<Money>();
    });
    struct Case {
        int value;
        int shown;  // 0: none
    };
    const Case cases[] = {{7, 5}, {20, 20}, {25, 20}, {1, 1}, {0, 0}};
    // One object goes through all the cases, so every change must also hide the note shown before;
    // the final 0 has to hide the 1.
    GameObject& object = Instantiate(notes);
    auto* money = object.GetComponent<Money>();
    ASSERT_EQ(money->MoneyModels().size(), 3u);
    for (const Case& c : cases) {
        object.GetComponent<CollectableItem>()->CollectableItemData().SetValue(c.value);
        money->ChangeMoneyModelWithValue();
        int shown = 0, count = 0;
        for (const Ref<MoneyModel>& model : money->MoneyModels())
            if (model->gameObject().activeSelf()) shown = model->Value(), ++count;
        EXPECT_EQ(shown, c.shown) << c.value;
        EXPECT_LE(count, 1) << c.value;
    }
}

// 57 is split greedily over 1, 5, 10 and 50: one 50 leaves 7, the 10 does not fit, one 5 leaves 2,
// and two 1s finish it. That makes four notes, stacked in this order.
TEST_F(ItemKindsTest, MoneyPileFillsByDenominationsLargestFirst) {
    GameData data;
    data.moneyAmountsInGame = {1, 5, 10, 50};
    GameObject::Create("Data").AddComponent<GameDataManager>(data);
    GameObject& pile = GameObject::Create("Pile");
    CollectableStack& stack = pile.AddComponent<CollectableStack>();
    stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
    stack.SetStackCapacity(20);
    MoneyStackCreator& creator = pile.AddComponent<MoneyStackCreator>();

    creator.CreateMoneysToStackWithMoneyCalculator(stack, 57);
    ASSERT_EQ(stack.ItemCount(), 4);
    const int expected[] = {50, 5, 1, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stack.GetItemByIndex(i)->CollectableItemData().value, expected[i]) << i;
    // Child 3 is the fourth note model, matching the place of 50 in the amounts above.
    EXPECT_EQ(stack.GetItemByIndex(0)->gameObject().transform().GetChild(3).gameObject().activeSelf(), true)
        << "the 50-note shows";

    creator.CreateMoneysToStack(stack, 30);  // 16 fit; the rest go back to the pool
    EXPECT_EQ(stack.ItemCount(), 20);
    // Counts children as well as stacked items, so a surplus note left hanging under the pile
    // would show up.
    EXPECT_EQ(pile.transform().childCount(), 20u);
    EXPECT_EQ(stack.GetItemByIndex(19)->CollectableItemData().value, 1);
}

TEST_F(ItemKindsTest, DirtMarkerFollowsTheItemAndReportsCollection) {
    CollectableItem& item = SpawnItem(Pools::Types::Dirt, Vector3(1.0f, 0.0f, 0.0f));
    auto* marker = item.gameObject().GetComponent<DirtIndicatorController>();
    marker->CreateIndicator();
    ASSERT_NE(marker->Indicator(), nullptr);
    EXPECT_EQ(marker->Indicator()->transform().position(), Vector3(1.0f, 0.5f, 0.0f));
    item.transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    // The marker catches up in a step, not at the moment the item moves, and stays 0.5 above it.
    engine.Step();
    EXPECT_EQ(marker->Indicator()->transform().position(), Vector3(2.0f, 0.5f, 0.0f));

    // Shown again while shown: one marker, and destroying it leaves none behind.
    const Ref<GameObject> first(marker->Indicator());
    marker->CreateIndicator();
    engine.Step();
    EXPECT_FALSE(first);
    ASSERT_NE(marker->Indicator(), nullptr);

    int collected = 0;
    struct Counter {
        int* count;
        void On(DirtIndicatorController&) { ++*count; }
    } counter{&collected};
    marker->Collected.Add(Delegate<void(DirtIndicatorController&)>(&counter, &Counter::On));
    // Reported within the call: the count is checked before any step.
    item.Collect(GameObject::Create("Collector"));
    EXPECT_EQ(collected, 1);

    item.ResetAndDespawn();  // deactivated in its pool: the marker goes
    engine.Step();
    EXPECT_EQ(marker->Indicator(), nullptr);
}

class DirtAreaTest : public ItemKindsTest {
protected:
    // The LevelManager stays inactive until its level list is filled, then level 1 is created from
    // a template with one dig area, number 3. That area is the only owner a saved dirt can find
    // here.
    DirtAreaTest() {
        GameObject& object = GameObject::Create("LevelManager");
        object.SetActive(false);
        levels = &object.AddComponent<LevelManager>();
        levels->moneyGateLevels.push_back(
            {1, Template("Level1", [](GameObject& root) {
                 GameObject::Create("Ground3", root.transform()).AddComponent<DigArea>().areaId = 3;
                 root.AddComponent<DigForTreasureLevel>();
             })});
        object.SetActive(true);
        levels->CreateDigForTreasureLevel(1);
    }
    // Needs a current level. at(0) throws if the level has no areas, instead of reading past the
    // end.
    DigArea& Area3() { return *levels->CurrentLevel()->DigAreas().at(0); }
    ObjectSaveData SavedWithOwner(int owner) {
        ObjectSaveData record;
        record.AddGenericValue("ownerDigAreaId", owner);
        return record;
    }

    LevelManager* levels = nullptr;
};

// The saved number 3 is matched to the area only after 0.2 s. Two steps are too early; with a
// further 0.2 s the dirt must be listed.
TEST_F(DirtAreaTest, SavedOwnerRegistersAgainAfterTheLoadDelay) {
    ASSERT_NE(levels->CurrentLevel(), nullptr);
    CollectableItem& item = SpawnItem(Pools::Types::Dirt);
    item.gameObject().GetComponent<SavableObject>()->Load(SavedWithOwner(3));
    engine.Step(2);
    EXPECT_FALSE(Area3().IsAnyDirtOnArea()) << "waits 0.2 s";
    engine.StepSeconds(0.2);
    ASSERT_TRUE(Area3().IsAnyDirtOnArea());
    EXPECT_EQ(Area3().GetDirtFromArea(), &item);
    auto* dirt = item.gameObject().GetComponent<Dirt>();
    EXPECT_EQ(dirt->OwnerDigAreaId(), 3);

    Area3().AddDirt(*dirt);
    EXPECT_EQ(Area3().Dirts().size(), 1u) << "no duplicates";
    dirt->ResetAndRemoveFromOwnArea();
    EXPECT_FALSE(Area3().IsAnyDirtOnArea());
    EXPECT_EQ(dirt->OwnerDigAreaId(), -1);
}

// -1 means no owner, and 7 is a number no area in this level has. Both end alike once the 0.3 s
// wait has passed the load delay: the dirt is inactive and passive in its pool.
TEST_F(DirtAreaTest, UnknownOrMissingOwnerSendsTheDirtBackToItsPool) {
    for (int owner : {-1, 7}) {
        CollectableItem& item = SpawnItem(Pools::Types::Dirt);
        item.gameObject().GetComponent<SavableObject>()->Load(SavedWithOwner(owner));
        engine.StepSeconds(0.3);
        EXPECT_FALSE(item.gameObject().activeSelf()) << owner;
        EXPECT_TRUE(pools->GetObjectPool(Pools::Types::Dirt)->IsPassive(item.gameObject())) << owner;
    }
    EXPECT_FALSE(Area3().IsAnyDirtOnArea());
}

// Stacked or taken by a worker within the load delay: it must neither lie on an area again nor be pulled
// back into its pool from under its new holder.
TEST_F(DirtAreaTest, DirtTakenDuringTheLoadDelayKeepsNoOwnerAndStaysOut) {
    // The two owners cover both ways the delayed step could go wrong: 3 would put the dirt back on
    // its area, -1 would send it to the pool.
    for (int owner : {3, -1}) {
        CollectableItem& item = SpawnItem(Pools::Types::Dirt);
        item.gameObject().GetComponent<SavableObject>()->Load(SavedWithOwner(owner));
        // A single step keeps the removal below inside the 0.2 s delay, so the wait after it runs
        // past the moment when the owner would be looked up.
        engine.Step();
        item.gameObject().GetComponent<Dirt>()->ResetAndRemoveFromOwnArea();
        engine.StepSeconds(0.3);
        EXPECT_TRUE(item.gameObject().activeSelf()) << owner;
        EXPECT_FALSE(pools->GetObjectPool(Pools::Types::Dirt)->IsPassive(item.gameObject())) << owner;
        EXPECT_EQ(item.gameObject().GetComponent<Dirt>()->OwnerDigAreaId(), -1) << owner;
        EXPECT_FALSE(Area3().IsAnyDirtOnArea()) << owner;
    }
}

// Without an area the saved number is -1. SetArea alone is enough to change it to 3, even though
// the area does not list the dirt, and the second Save must replace the earlier value.
TEST_F(DirtAreaTest, DirtSavesItsOwnerId) {
    CollectableItem& item = SpawnItem(Pools::Types::Dirt);
    auto* savable = item.gameObject().GetComponent<SavableObject>();
    savable->Save();
    EXPECT_EQ(std::get<int>(*savable->objectSaveData.GetValueByKey("ownerDigAreaId")), -1);
    item.gameObject().GetComponent<Dirt>()->SetArea(&Area3());
    EXPECT_FALSE(Area3().IsAnyDirtOnArea()) << "SetArea does not register";
    savable->Save();
    EXPECT_EQ(std::get<int>(*savable->objectSaveData.GetValueByKey("ownerDigAreaId")), 3);
}

}  // namespace
