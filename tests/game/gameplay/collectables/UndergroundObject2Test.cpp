/*
 * Checks that a buried object is revealed once at most two of the rays towards its eight box
 * corners still hit the ground layer. The fixture buries objects made from templates and puts
 * small blocks in the path of chosen rays, so a test decides how many are stopped. Reveals raised
 * by objects from Bury go to one counter, and the engine must be stepped before a result can be
 * read. The last test uses a real mesh ground and follows a reveal on into the item's physics and
 * its delayed activation.
 */
#include "game/gameplay/collectables/UndergroundObject2.h"

#include <gtest/gtest.h>

#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/ItemScene.h"
#include "support/PhysicsScene.h"

namespace {

class UndergroundObject2Test : public ::testing::Test, protected ItemScene::Fixture {
protected:
    int reveals = 0;
    void OnRevealed() { ++reveals; }

    // A buried object of a 1-unit box at position, watching ground.
    UndergroundObject2& Bury(Vector3 position, Transform* ground) {
        GameObject& object = Instantiate(Template("Buried", [ground](GameObject& root) {
            root.AddComponent<BoxCollider>().SetIsTrigger(true);
            root.AddComponent<UndergroundObject2>().ground = ground;
        }));
        object.transform().SetPosition(position);
        auto& buried = *object.GetComponent<UndergroundObject2>();
        // The delegate holds the fixture's address, so objects buried in the same test add to the
        // same count.
        buried.Revealed.Add(Delegate<void()>(this, &UndergroundObject2Test::OnRevealed));
        return buried;
    }

    // A ground-layer block straddling the ray from above the object to one of its corners.
    void CoverCorner(const UndergroundObject2& buried, int corner, Transform& ground) {
        const Vector3 world = buried.transform().TransformPoint(buried.CornerLocalPositions()[corner]);
        // The ray starts 10 above the ground's height, straight over the object's centre.
        const Vector3 origin(buried.transform().position().x, ground.position().y + 10.0f,
                             buried.transform().position().z);
        GameObject& block = GameObject::Create("Block");
        block.SetLayer(LayerMask::NameToLayer("Ground"));
        // At nine tenths of the way, with the object at y -1 and the ground at 0, the ray to an
        // upper corner runs from y 10 to -0.5 and its block sits at y 0.55, 0.45 out from the
        // centre. A block 0.05 wide there misses the ray to the lower corner beneath, so one block
        // stops one ray.
        block.transform().SetPosition(origin + (world - origin) * 0.9f);
        block.AddComponent<BoxCollider>().SetSize(Vector3(0.05f));
    }
};

TEST_F(UndergroundObject2Test, CornersFollowTheBoxColliderUpperFourFirst) {
    GameObject& object = Instantiate(Template("Offset", [](GameObject& root) {
        BoxCollider& box = root.AddComponent<BoxCollider>();
        box.SetCenter(Vector3(1.0f, 2.0f, 3.0f));
        box.SetSize(Vector3(2.0f, 4.0f, 6.0f));
        root.AddComponent<UndergroundObject2>();
    }));
    const auto& corners = object.GetComponent<UndergroundObject2>()->CornerLocalPositions();
    // Centre (1, 2, 3) minus or plus half the size (1, 2, 3) gives x 0 or 2, y 0 or 4 and z 0 or
    // 6. Indices 0 and 3 have the high y, 6 and 7 the low one.
    EXPECT_EQ(corners[0], Vector3(0.0f, 4.0f, 6.0f));
    EXPECT_EQ(corners[3], Vector3(2.0f, 4.0f, 0.0f));
    EXPECT_EQ(corners[6], Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(corners[7], Vector3(0.0f, 0.0f, 0.0f));

    // With no box collider the corners come from the size field around the object's own origin:
    // size 2 gives plus or minus 1, and index 4 begins the lower four.
    GameObject& bare = Instantiate(Template(
        "Bare", [](GameObject& root) { root.AddComponent<UndergroundObject2>().size = Vector3(2.0f); }));
    EXPECT_EQ(bare.GetComponent<UndergroundObject2>()->CornerLocalPositions()[4],
              Vector3(-1.0f, -1.0f, 1.0f));
}

TEST_F(UndergroundObject2Test, RevealedOnceAtMostTwoRaysStillHitTheGround) {
    Transform& ground = GameObject::Create("GroundLevel").transform();
    // 3 and 2 lie on either side of the limit. Objects from earlier passes stay in the scene, so
    // the cases stand 5 units apart (x 40, 15, 10) to keep their blocks out of each other's rays.
    for (int covered : {8, 3, 2}) {
        reveals = 0;
        UndergroundObject2& buried = Bury(Vector3(static_cast<float>(covered) * 5.0f, -1.0f, 0.0f), &ground);
        for (int corner = 0; corner < covered; ++corner) CoverCorner(buried, corner, ground);
        engine.Step(3);
        EXPECT_EQ(buried.IsRevealed(), covered <= 2) << covered << " corners covered";
        EXPECT_EQ(reveals, covered <= 2 ? 1 : 0) << covered << " corners covered";
    }
}

TEST_F(UndergroundObject2Test, WithoutGroundNothingIsTested) {
    // Nothing lies over this object, so a test of its rays would reveal it; the null ground is
    // what holds that back.
    UndergroundObject2& buried = Bury(Vector3(0.0f, 5.0f, 0.0f), nullptr);
    engine.Step(3);
    EXPECT_FALSE(buried.IsRevealed());
    EXPECT_EQ(reveals, 0);
}

TEST_F(UndergroundObject2Test, DiggingTheGroundAwayWakesTheBuriedItem) {
    MeshCollider& ground = PhysicsScene::SpawnGround(10, 10.0f);
    GameObject& object = Instantiate(Template("BuriedJunk", [&ground](GameObject& root) {
        ItemTemplates::Junk().builder(root);
        root.AddComponent<UndergroundObject2>().ground = ground.transform();
    }));
    object.transform().SetPosition(Vector3(0.2f, -0.1f, 0.3f));  // top corners above the surface, lower below
    CollectableItem& item = *object.GetComponent<CollectableItem>();
    auto* physics = object.GetComponent<CollectablePhysicsController>();
    engine.Step(10);
    EXPECT_FALSE(object.GetComponent<UndergroundObject2>()->IsRevealed())
        << "four corners still in the ground";
    EXPECT_FALSE(item.IsActive());

    // Four stopped rays are above the limit of two. Lowering the mesh by 2 takes the surface out
    // of their way without moving the object.
    PhysicsScene::MoveAllVertices(*ground.gameObject().GetComponent<MeshFilter>()->mesh(),
                                  Vector3(0.0f, -2.0f, 0.0f));
    engine.Step(2);
    EXPECT_TRUE(object.GetComponent<UndergroundObject2>()->IsRevealed());
    EXPECT_FALSE(physics->CollectableRigidbody()->isKinematic());
    EXPECT_TRUE(physics->CollectableCollider()->enabled());
    EXPECT_GT(physics->CollectableRigidbody()->velocity().y, 0.0f) << "pushed up";
    EXPECT_FALSE(item.IsActive()) << "collectable half a second later";
    engine.StepSeconds(0.5);
    EXPECT_TRUE(item.IsActive());
}

}  // namespace
