/*
 * Drops items into a trigger box and checks which of them the ground controller turns into loose
 * objects of the town; a separate test covers the tool that copies box colliders. The scene
 * fixture builds a town root and a ground set to dirt, and keeps each item the ground's callback
 * reports. A ground test sets an item's active state, lands it, then reads the reports, the item's
 * parent and the town's list of savable objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveStateController.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/BuildingGroundCollectableController.h"
#include "game/town/buildings/ColliderMatcher.h"
#include "platform/physics/BoxCollider.h"
#include "support/ItemScene.h"

namespace {

struct GroundScene : ItemScene::Fixture {
    GroundScene() {
        town = &Instantiate(Template("Town", [](GameObject& root) {
            root.AddComponent<SaveStateController>();
            root.AddComponent<TownSaveController>();
            root.AddComponent<TownController>();
        }));
        GameObject& object = GameObject::Create("SiftingGround");
        object.transform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(Vector3(4.0f, 1.0f, 4.0f));
        box.SetIsTrigger(true);
        ground = &object.AddComponent<BuildingGroundCollectableController>();
        ground->typeForCheck = CollectableItemType::Dirt;
        // The callback holds this scene's address, so a scene must stay where it was constructed;
        // the tests keep it as a local.
        ground->CollectableItemFallsIntoGround = [this](CollectableItem& item) { reported.push_back(&item); };
        engine.Step(2);
    }

    // Throws the item from far away onto the ground.
    void Land(CollectableItem& item) {
        // Physics goes on while the item is still at its spawn point, 30 units out, so it enters
        // the trigger already in motion. The box is 4 x 1 x 4 around the origin and reaches from
        // -0.5 to 0.5 in height, which puts 0.2 inside it.
        item.GetComponent<CollectablePhysicsController>()->ActivatePhysics();
        item.transform().SetPosition(Vector3(0.0f, 0.2f, 0.0f));
        engine.Step(3);
    }

    bool InTownScope(CollectableItem& item) const {
        const auto& objects = town->GetComponent<SaveStateController>()->CurrentSavableObjects();
        const SavableObject* savable = item.GetComponent<SavableObject>();
        return std::any_of(objects.begin(), objects.end(),
                           [&](const auto& ref) { return ref.Get() == savable; });
    }

    GameObject* town = nullptr;
    BuildingGroundCollectableController* ground = nullptr;
    std::vector<CollectableItem*> reported;
};

}  // namespace

TEST(BuildingGround, MissedItemOfItsTypeBecomesALooseTownObject) {
    GroundScene scene;
    CollectableItem& dirt = scene.SpawnItem(Pools::Types::Dirt, Vector3(30.0f, 0.0f, 0.0f));
    // Inactive stands for an item in flight. The lying dirt in the next test is active instead,
    // and the ground must ignore it.
    dirt.SetActiveState(false, 0.0f);
    scene.Land(dirt);

    // Comparing the whole list also proves a single report, although the item spends three steps
    // on the ground.
    ASSERT_EQ(scene.reported, std::vector<CollectableItem*>{&dirt});
    EXPECT_TRUE(dirt.IsActive());
    EXPECT_TRUE(scene.InTownScope(dirt));
    EXPECT_EQ(dirt.transform().parent(), &scene.town->transform());
}

TEST(BuildingGround, OtherTypesAndItemsNotInFlightAreLeftAlone) {
    GroundScene scene;
    CollectableItem& ingot = scene.SpawnItem(Pools::Types::Ingot, Vector3(30.0f, 0.0f, 0.0f));
    ingot.SetActiveState(false, 0.0f);
    CollectableItem& lying = scene.SpawnItem(Pools::Types::Dirt, Vector3(-30.0f, 0.0f, 0.0f));
    lying.SetActiveState(true, 0.0f);
    // Parents are noted before the landings, because a wrongly adopted item would show up as a
    // changed parent.
    Transform* ingotParent = ingot.transform().parent();
    Transform* lyingParent = lying.transform().parent();

    scene.Land(ingot);
    scene.Land(lying);

    EXPECT_TRUE(scene.reported.empty());
    EXPECT_FALSE(ingot.IsActive());
    EXPECT_EQ(ingot.transform().parent(), ingotParent);
    EXPECT_EQ(lying.transform().parent(), lyingParent);
    EXPECT_FALSE(scene.InTownScope(ingot));
    EXPECT_FALSE(scene.InTownScope(lying));
}

TEST(ColliderMatcherTool, CopiesTheBoxesOfTheSourceAndItsActiveChildren) {
    TestEngine engine;
    GameObject& from = GameObject::Create("From");
    from.AddComponent<BoxCollider>().SetSize(Vector3(1.0f, 2.0f, 3.0f));
    GameObject& child = GameObject::Create("Child", from.transform());
    child.AddComponent<BoxCollider>().SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    GameObject& hidden = GameObject::Create("Hidden", from.transform());
    hidden.AddComponent<BoxCollider>();
    hidden.SetActive(false);
    GameObject& to = GameObject::Create("To");
    ColliderMatcher& matcher = engine.Spawn<ColliderMatcher>("Matcher");
    matcher.from = from;
    matcher.to = to;

    matcher.MatchAllColliders();

    EXPECT_EQ(engine.log().Count("Colliders Length: 2"), 1);
    // Three boxes exist under the source, but the one on the inactive child is left out, so two
    // arrive: the source's own first, then the child's.
    const std::vector<BoxCollider*> copies = to.GetComponents<BoxCollider>();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->size(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copies[1]->center(), Vector3(0.0f, 1.0f, 0.0f));
}
