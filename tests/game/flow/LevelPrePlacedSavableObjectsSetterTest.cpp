/*
 * Checks that the setter gathers the pre-placed savable objects below its own level into the save
 * scope on the same object and gives each a new guid. A second test shows that without a scope it
 * logs and leaves the guids alone.
 */
#include "game/flow/LevelPrePlacedSavableObjectsSetter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

TEST(LevelPrePlacedSavableObjectsSetter, ListsEveryPrePlacedObjectBelowTheLevelWithFreshGuids) {
    TestEngine engine;
    GameObject& level = GameObject::Create("Level");
    auto& scope = level.AddComponent<SaveStateController>();
    auto& setter = level.AddComponent<LevelPrePlacedSavableObjectsSetter>();
    // All objects start with the same guid, so a later difference can only come from the setter.
    auto savable = [](const char* name, Transform& parent, bool isPreplaced) -> SavableObject& {
        auto& object = GameObject::Create(name, parent).AddComponent<SavableObject>();
        object.objectSaveData.isPreplaced = isPreplaced;
        object.objectSaveData.guid = "00000000-0000-4000-8000-000000000000";
        return object;
    };
    SavableObject& gate = savable("Gate", level.transform(), true);
    SavableObject& hidden = savable("Hidden", gate.transform(), true);
    hidden.gameObject().SetActive(false);
    SavableObject& spawned = savable("Dirt", level.transform(), false);
    // Pre-placed but under another root, so it must not appear in the level's list.
    savable("Elsewhere", GameObject::Create("Town").transform(), true);

    setter.SetPreplacedSavableObjects();

    ASSERT_EQ(scope.prePlacedSavableObjects.size(), 2u);
    // The parent comes before its child, and the inactive child is listed too.
    EXPECT_EQ(scope.prePlacedSavableObjects[0].Get(), &gate);
    EXPECT_EQ(scope.prePlacedSavableObjects[1].Get(), &hidden);
    const std::set<std::string> guids{gate.GetGuid(), hidden.GetGuid(), spawned.GetGuid()};
    // Three different values mean that the two new guids differ from each other and from the
    // shared one that Dirt keeps.
    EXPECT_EQ(guids.size(), 3u) << "each pre-placed object has its own new guid; others keep theirs";
    EXPECT_EQ(spawned.GetGuid(), "00000000-0000-4000-8000-000000000000");
}

TEST(LevelPrePlacedSavableObjectsSetter, WithoutAScopeLogsAndChangesNothing) {
    TestEngine engine;
    GameObject& level = GameObject::Create("Level");
    auto& setter = level.AddComponent<LevelPrePlacedSavableObjectsSetter>();
    auto& gate = GameObject::Create("Gate", level.transform()).AddComponent<SavableObject>();
    gate.objectSaveData.isPreplaced = true;
    const std::string guid = gate.GetGuid();
    // The missing scope has to be noticed before any guid is replaced.
    setter.SetPreplacedSavableObjects();
    EXPECT_EQ(gate.GetGuid(), guid);
    EXPECT_TRUE(engine.log().Contains("no SaveStateController"));
}

}  // namespace
