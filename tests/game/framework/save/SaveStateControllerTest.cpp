/*
 * Takes a small level through load, play, save and reload, then checks which objects the scope
 * holds, what their records contain and in which frame a record reaches the components. The
 * controller cases build the level from a template and hand it records through LoadData, then step
 * the engine, because destruction and component loads complete in a later frame. The savable
 * object cases work on one spawned object and count frames between Load and the probe's reading.
 * Both fixtures declare their TestEngine first, so it exists before the members that create game
 * objects.
 */
#include "game/framework/save/SaveStateController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/SaveProbe.h"
#include "support/TestEngine.h"

namespace {

// The lambda holds its own copy of spawnID because the template can run long after this call has
// returned. The id ends up in the object's record and has to equal a key of objectSpawnInfos, or a
// later load cannot make the object again.
Template SavableTemplate(const std::string& name, const std::string& spawnID) {
    return Template{name, [spawnID](GameObject& root) {
                        root.AddComponent<SavableObject>().objectSaveData.objectSpawnID = spawnID;
                        root.AddComponent<SaveProbe>();
                    }};
}

// A guid ties a record to its pre-placed object, so the two must differ; here the last digit does
// it, a against b.
const std::string rockGuid = "0a1b2c3d-0000-4000-8000-00000000000a";
const std::string crateGuid = "0a1b2c3d-0000-4000-8000-00000000000b";

// A level as content authors it: a static rock and a crate that play may remove, both pre-placed with
// fixed guids, and a spawn table for pooled dirt, gems from a template and a broken template.
Template LevelTemplate() {
    return Template{"Level", [](GameObject& root) {
                        auto& scope = root.AddComponent<SaveStateController>();
                        // The entries cover three ways to resolve a spawn id. "dirt" has no
                        // template and comes from the pool, "gem" is made from its template, and
                        // "bare" names a pool type as well as a template, where the template wins.
                        scope.objectSpawnInfos = {
                            {"dirt", Pools::Types::Dirt, std::nullopt},
                            {"gem", Pools::Types::BlueGem, SavableTemplate("Gem", "gem")},
                            {"bare", Pools::Types::Dirt, Template{"Bare", [](GameObject&) {}}},
                        };
                        auto prePlaced = [&](const char* name, const std::string& guid, bool isStatic) {
                            GameObject& object = GameObject::Create(name, root.transform());
                            auto& savable = object.AddComponent<SavableObject>();
                            savable.objectSaveData.guid = guid;
                            savable.objectSaveData.isPreplaced = true;
                            savable.objectSaveData.isStatic = isStatic;
                            object.AddComponent<SaveProbe>();
                            scope.prePlacedSavableObjects.emplace_back(savable);
                        };
                        // This order is visible to the tests: after an empty load the current
                        // objects are listed as Rock, then Crate.
                        prePlaced("Rock", rockGuid, true);
                        prePlaced("Crate", crateGuid, false);
                    }};
}

class SaveStateControllerTest : public ::testing::Test {
protected:
    TestEngine engine;
    // Declared ahead of the scope so that the pool is there when a record with spawn id "dirt"
    // asks for an object.
    PoolManager& pools = GameObject::Create("PoolManager")
                             .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                                 {SavableTemplate("DirtItem", "dirt"), 2, Pools::Types::Dirt}});
    Ref<SaveStateController> scope = MakeLevel();

    static SaveStateController* MakeLevel() {
        return Instantiate(LevelTemplate()).GetComponent<SaveStateController>();
    }
    // Skips references whose object is gone and throws when no name matches. A test that expects
    // an object to be destroyed must therefore take its Ref before that happens.
    SavableObject& PrePlaced(const char* name) {
        for (const Ref<SavableObject>& object : scope->prePlacedSavableObjects)
            if (object && object->name() == name) return *object;
        throw std::runtime_error(std::string("no pre-placed ") + name);
    }
    static SaveProbe& Probe(const SavableObject& object) { return *object.GetComponent<SaveProbe>(); }

    // Fills in no guid and does not mark the record as pre-placed, which leaves the spawn id as
    // the way to find its object.
    static ObjectSaveData SpawnedRecord(const std::string& spawnID, Vector3 position) {
        ObjectSaveData record;
        record.objectSpawnID = spawnID;
        record.position = position;
        return record;
    }
    static ObjectSaveData PrePlacedRecord(const std::string& guid, bool isStatic) {
        ObjectSaveData record;
        record.guid = guid;
        record.isPreplaced = true;
        record.isStatic = isStatic;
        return record;
    }

    // Keeps the scope's order, so comparisons check order as well as membership. It dereferences
    // without a check, so call it while the current objects are alive.
    std::vector<std::string> CurrentNames() const {
        std::vector<std::string> names;
        for (const Ref<SavableObject>& object : scope->CurrentSavableObjects())
            names.push_back(object->name());
        return names;
    }
};

// An empty list means nothing was saved yet, not that everything was removed: the non-static crate
// stays, whereas a filled list without its record would drop it.
TEST_F(SaveStateControllerTest, EmptyListKeepsEveryPrePlacedObjectCurrentAndUnloaded) {
    scope->LoadData({});
    engine.Step(3);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Rock", "Crate"}));
    EXPECT_TRUE(Probe(PrePlaced("Crate")).loadFrames.empty());
    EXPECT_TRUE(Probe(PrePlaced("Rock")).loadFrames.empty());
    EXPECT_FALSE(PrePlaced("Crate").isMarkedForDestruction());
}

TEST_F(SaveStateControllerTest, PlayedScopeComesBackFromItsRecords) {
    scope->LoadData({});
    engine.Step();

    // Play: dirt from the pool and a gem from its template join the scope, the crate is taken away.
    const Quaternion turn = glm::angleAxis(glm::radians(30.0f), Vector3{0.0f, 0.0f, 1.0f});
    GameObject* dirt = pools.Spawn(Pools::Types::Dirt, Vector3{1.0f, 0.0f, 2.0f}, turn);
    GameObject& gem = Instantiate(SavableTemplate("Gem", "gem"), Vector3{-3.0f, 1.0f, 0.0f}, Math::identity);
    scope->AddSavableObject(*dirt->GetComponent<SavableObject>());
    // Adding the same object again must not give it a second record; the count of 3 below is rock,
    // dirt and gem.
    scope->AddSavableObject(*dirt->GetComponent<SavableObject>());
    scope->AddSavableObject(*gem.GetComponent<SavableObject>());
    EXPECT_EQ(dirt->transform().parent(), &scope->transform());
    dirt->GetComponent<SaveProbe>()->value = 11;
    Probe(PrePlaced("Rock")).value = 5;
    scope->RemoveSavableObject(PrePlaced("Crate"));
    Destroy(PrePlaced("Crate").gameObject());
    engine.Step();

    scope->SaveData();
    // Taken as a copy because the scope is destroyed before these records are loaded again.
    const std::vector<ObjectSaveData> records = scope->ObjectSaveData();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].guid, rockGuid);
    EXPECT_EQ(records[1].objectSpawnID, "dirt");
    EXPECT_NEAR(glm::distance(records[1].position, Vector3{1.0f, 0.0f, 2.0f}), 0.0f, 1e-5f);
    // Two unit quaternions that are equal have a dot product of 1.
    EXPECT_NEAR(glm::dot(records[1].rotation, turn), 1.0f, 1e-5f);
    ASSERT_NE(records[1].GetValueByKey("value"), nullptr);
    EXPECT_EQ(std::get<int>(*records[1].GetValueByKey("value")), 11);

    // Restart: the level is made again from its content and loaded from the records.
    Destroy(scope->gameObject());
    // Lets the destruction finish, so the old level is gone before its successor is made.
    engine.Step();
    scope = MakeLevel();
    // Held before LoadData, which removes the crate for lack of a record; the Ref can then show
    // that the object is gone.
    const Ref<SavableObject> crate = &PrePlaced("Crate");
    scope->LoadData(records);

    // Loaded objects follow the order of their records.
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Rock", "DirtItem", "Gem"}));
    EXPECT_TRUE(engine.log().Contains("removing pre-placed 'Crate'"));
    const std::vector<Ref<SavableObject>> current = scope->CurrentSavableObjects();
    for (const Ref<SavableObject>& object : current) {
        EXPECT_EQ(object->transform().parent(), &scope->transform()) << object->name();
        EXPECT_TRUE(Probe(*object).loadFrames.empty()) << "records are read a frame after the hand-over";
    }
    EXPECT_NEAR(glm::distance(current[1]->transform().position(), Vector3{1.0f, 0.0f, 2.0f}), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(current[1]->transform().rotation(), turn), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(current[2]->transform().position(), Vector3{-3.0f, 1.0f, 0.0f}), 0.0f, 1e-5f);

    engine.Step();
    EXPECT_FALSE(crate);
    EXPECT_EQ(Probe(*current[0]).loadedValue, 5);
    EXPECT_EQ(Probe(*current[1]).loadedValue, 11);
    for (const Ref<SavableObject>& object : current) EXPECT_EQ(Probe(*object).loadFrames.size(), 1u);
}

// The list is not empty, so a missing record now counts as removal for the crate, while the static
// rock survives. Objects with records come first and the leftover static one is appended. Two
// records with the same spawn id make two objects.
TEST_F(SaveStateControllerTest, StaticObjectWithoutRecordStaysAndNonStaticOneGoes) {
    const Ref<SavableObject> rock = &PrePlaced("Rock");
    const Ref<SavableObject> crate = &PrePlaced("Crate");
    scope->LoadData({SpawnedRecord("dirt", {0.0f, 0.0f, 0.0f}), SpawnedRecord("dirt", {1.0f, 0.0f, 0.0f})});

    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"DirtItem", "DirtItem", "Rock"}));
    engine.Step();
    EXPECT_TRUE(rock);
    EXPECT_TRUE(Probe(*rock).loadFrames.empty());
    EXPECT_FALSE(crate);
}

// Of four records one finds its object: the others have an unknown guid, an id absent from the
// spawn table, and a template that yields no SavableObject. Three are skipped, yet the log holds a
// single warning.
TEST_F(SaveStateControllerTest, RecordsThatMatchNothingAreSkipped) {
    ObjectSaveData unknownGuid = PrePlacedRecord("ffffffff-0000-4000-8000-000000000000", false);
    ObjectSaveData crateRecord = PrePlacedRecord(crateGuid, false);
    scope->LoadData({unknownGuid, SpawnedRecord("nothing", {}), crateRecord, SpawnedRecord("bare", {})});

    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Crate", "Rock"}));
    EXPECT_EQ(engine.log().CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(engine.log().Contains("'Bare' made for spawn id 'bare' has no SavableObject"));
    EXPECT_EQ(scope->ObjectSaveData().size(), 4u) << "the loaded list is kept as given";
}

// Loading just the rock's record already drops the crate, so removing the rock empties the scope.
// Saving then leaves the list as it was.
TEST_F(SaveStateControllerTest, SavingAScopeWithNoCurrentObjectKeepsThePreviousRecords) {
    const std::vector<ObjectSaveData> records{PrePlacedRecord(rockGuid, true)};
    scope->LoadData(records);
    scope->RemoveSavableObject(PrePlaced("Rock"));
    scope->SaveData();
    EXPECT_EQ(scope->ObjectSaveData(), records);
}

// Narrows the rule for an emptied scope: the pre-placed rock keeps its record, but the spawned
// dirt loses its own, taking the list from 2 to 1. Otherwise the dirt would be made again on the
// next load.
TEST_F(SaveStateControllerTest, SpawnedObjectThatLeftTheEmptiedScopeKeepsNoRecord) {
    scope->LoadData({PrePlacedRecord(rockGuid, true)});
    GameObject& dirt = Instantiate(SavableTemplate("Dirt", "dirt"));
    scope->AddSavableObject(*dirt.GetComponent<SavableObject>());
    scope->SaveData();
    ASSERT_EQ(scope->ObjectSaveData().size(), 2u);

    scope->RemoveSavableObject(*dirt.GetComponent<SavableObject>());  // stacked by the player
    scope->RemoveSavableObject(PrePlaced("Rock"));
    scope->SaveData();
    ASSERT_EQ(scope->ObjectSaveData().size(), 1u);
    EXPECT_EQ(scope->ObjectSaveData()[0].guid, rockGuid);
}

TEST_F(SaveStateControllerTest, ObjectsDestroyedWhileInTheScopeAreLeftOutOfTheSave) {
    scope->LoadData({});
    // Destroyed without RemoveSavableObject first, so the save itself has to pass over the dead
    // reference.
    Destroy(PrePlaced("Crate").gameObject());
    engine.Step();
    scope->SaveData();
    ASSERT_EQ(scope->ObjectSaveData().size(), 1u);
    EXPECT_EQ(scope->ObjectSaveData()[0].guid, rockGuid);
}

// [SECTION] SavableObject

class SavableObjectTest : public ::testing::Test {
protected:
    TestEngine engine;
    // The next two members are taken from this object, so it must stay declared before them.
    GameObject& object = Instantiate(SavableTemplate("Item", "dirt"));
    SavableObject& savable = *object.GetComponent<SavableObject>();
    SaveProbe& probe = *object.GetComponent<SaveProbe>();

    static ObjectSaveData RecordWaiting(int frames) {
        ObjectSaveData record;
        record.numOfFramesWaitingBeforeLoad = frames;
        record.AddGenericValue("value", 42);
        return record;
    }
};

class SavableObjectWaitTest : public SavableObjectTest, public ::testing::WithParamInterface<int> {};

TEST_P(SavableObjectWaitTest, LoadingComesOnTheWaitFramesFrameAndNotBefore) {
    const int frames = GetParam();
    engine.Step();
    // A negative wait counts as zero. With 3 the load is due three frames from now; with -1 or 0
    // it is due within the Load call, and the loop below does not run.
    const int loadedAt = Time::frameCount() + std::max(frames, 0);
    savable.Load(RecordWaiting(frames));
    // The wait is stored as given, so -1 is not clamped in the record.
    EXPECT_EQ(savable.objectSaveData.numOfFramesWaitingBeforeLoad, frames)
        << "the record is the object's own";
    for (int step = 1; step <= std::max(frames, 0); ++step) {
        EXPECT_TRUE(probe.loadFrames.empty()) << "before frame " << step;
        engine.Step();
    }
    EXPECT_EQ(probe.loadFrames, std::vector<int>{loadedAt});
    EXPECT_EQ(probe.loadedValue, 42);
    engine.Step(3);
    EXPECT_EQ(probe.loadFrames.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Frames, SavableObjectWaitTest, ::testing::Values(-1, 0, 1, 3));

TEST_F(SavableObjectTest, LoadHandedToAnInactiveObjectIsReadOnceItIsActive) {
    object.SetActive(false);
    savable.Load(RecordWaiting(2));
    // Four frames exceed the wait of 2, so it is inactivity that holds the load back.
    engine.Step(4);
    EXPECT_TRUE(probe.loadFrames.empty());
    EXPECT_TRUE(savable.IsLoadPending());

    object.SetActive(true);
    engine.Step();
    // One of the two frames has passed. Had the count been kept, the next step would load;
    // starting over, it takes two more.
    object.SetActive(false);  // the wait is cut off and starts over
    object.SetActive(true);
    engine.Step();
    EXPECT_TRUE(probe.loadFrames.empty());
    engine.Step();
    EXPECT_EQ(probe.loadFrames.size(), 1u);
    EXPECT_EQ(probe.loadedValue, 42);
    EXPECT_FALSE(savable.IsLoadPending());
}

// The first wait would end at step 2 with 42, the second at step 1 with 7. Four steps pass both,
// so a single load of 7 shows the first was dropped.
TEST_F(SavableObjectTest, SecondLoadReplacesAWaitStillRunning) {
    savable.Load(RecordWaiting(2));
    ObjectSaveData newer = RecordWaiting(1);
    newer.ChangeGenericValue("value", 7);
    savable.Load(newer);
    engine.Step(4);
    EXPECT_EQ(probe.loadFrames.size(), 1u);
    EXPECT_EQ(probe.loadedValue, 7);
}

// The parent at x = 5 and a local x of 1 give a saved x of 6, so the record holds world space.
// Saving twice must overwrite "value" with 4, not add a second pair.
TEST_F(SavableObjectTest, SaveWritesTheWorldPoseAndTheComponentsValues) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({5.0f, 0.0f, 0.0f});
    object.transform().SetParent(parent.transform(), false);
    object.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    probe.value = 3;
    savable.Save();
    probe.value = 4;
    savable.Save();
    EXPECT_NEAR(glm::distance(savable.objectSaveData.position, Vector3{6.0f, 2.0f, 3.0f}), 0.0f, 1e-5f);
    ASSERT_EQ(savable.objectSaveData.genericValues.size(), 1u);
    EXPECT_EQ(savable.objectSaveData.genericValues[0], GenericKeyValuePair("value", 4));
}

TEST_F(SavableObjectTest, GenerateNewGUIDGivesAFreshGuid) {
    const std::string before = savable.GetGuid();
    savable.GenerateNewGUID();
    EXPECT_NE(savable.GetGuid(), before);
    // The usual text form of a guid: 32 hex digits and 4 hyphens.
    EXPECT_EQ(savable.GetGuid().size(), 36u);
}

}  // namespace
