/*
 * Exercises the Physics queries: ray casts, sphere casts, sphere overlaps and penetration, against
 * boxes, spheres, capsules and ground meshes. Colliders are spawned into a TestEngine and mostly
 * queried without a step in between, so the tests also require that a query sees moves, flags and
 * mesh edits made in the same frame. The mesh tests read PhysicsWorld's count of full builds
 * before and after an edit, to tell a refitted tree from a rebuilt one.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "support/PhysicsScene.h"
#include "support/TestEngine.h"

namespace {

// Bit of layer 6, the one named "Ground".
constexpr int kGroundMask = 1 << 6;

template <class T>
T& SpawnAt(const std::string& name, Vector3 position) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    return object.AddComponent<T>();
}

}  // namespace

TEST(Raycast, ReportsTheNearestHitWithPointNormalDistanceAndCollider) {
    TestEngine engine;
    auto& near = SpawnAt<BoxCollider>("Near", Vector3(0.0f, 0.0f, 5.0f));
    SpawnAt<SphereCollider>("Far", Vector3(0.0f, 0.0f, 9.0f));
    RaycastHit hit;
    // The direction has length 2, yet the distance comes back in world units: the box is 1 wide,
    // so its near face is at 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 2.0f), hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), &near.transform());
    // A reach of 4.4 ends just short of that face. The line after it passes a zero direction,
    // which hits nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 4.4f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), 100.0f));
}

TEST(Raycast, LeavesOutMaskedTriggersDisabledInactiveAndMarkedColliders) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(BoxCollider& blocker);
        int mask;
        QueryTriggerInteraction triggers;
        bool hitsBlocker;
    };
    // Where the blocker is left out, the ray has to go on to the box behind it, so a skipped
    // collider can't be confused with a ray that failed altogether.
    const Case cases[] = {
        {"plain", [](BoxCollider&) {}, Physics::AllLayers, QueryTriggerInteraction::Ignore, true},
        {"layer outside the mask", [](BoxCollider& b) { b.gameObject().SetLayer(6); }, ~kGroundMask,
         QueryTriggerInteraction::Ignore, false},
        {"layer inside the mask", [](BoxCollider& b) { b.gameObject().SetLayer(6); }, kGroundMask,
         QueryTriggerInteraction::Ignore, true},
        {"trigger ignored", [](BoxCollider& b) { b.SetIsTrigger(true); }, Physics::AllLayers,
         QueryTriggerInteraction::Ignore, false},
        {"trigger collided", [](BoxCollider& b) { b.SetIsTrigger(true); }, Physics::AllLayers,
         QueryTriggerInteraction::Collide, true},
        {"disabled", [](BoxCollider& b) { b.SetEnabled(false); }, Physics::AllLayers,
         QueryTriggerInteraction::Ignore, false},
        {"inactive", [](BoxCollider& b) { b.gameObject().SetActive(false); }, Physics::AllLayers,
         QueryTriggerInteraction::Ignore, false},
        {"marked for destruction", [](BoxCollider& b) { Destroy(b.gameObject()); }, Physics::AllLayers,
         QueryTriggerInteraction::Ignore, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        auto& blocker = SpawnAt<BoxCollider>("Blocker", Vector3(0.0f, 0.0f, 3.0f));
        auto& back = SpawnAt<BoxCollider>("Back", Vector3(0.0f, 0.0f, 8.0f));
        // The step comes before the change, so the colliders are already in the world and the
        // query has to notice the change with no further step.
        engine.Step();
        c.change(blocker);
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), hit, 100.0f, c.mask, c.triggers));
        // The cast gives both branches a common type; two different BoxCollider expressions would
        // not need it, but the result is compared as a Collider.
        EXPECT_EQ(hit.collider, c.hitsBlocker ? static_cast<Collider*>(&blocker) : &back);
    }
}

TEST(Raycast, StartingInsideAShapeOrBehindAMeshTriangleMissesIt) {
    TestEngine engine;
    SpawnAt<BoxCollider>("Box", Vector3(0.0f)).SetSize(Vector3(2.0f));
    SpawnAt<CapsuleCollider>("Capsule", Vector3(10.0f, 0.0f, 0.0f));
    PhysicsScene::SpawnGround(4, 4.0f, Vector3(0.0f, -5.0f, 0.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), 5.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(10.0f, 0.5f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), 5.0f));
    // The reach of 5 goes from -8 to -3 and so crosses the ground at -5; the miss is due to the
    // side it is met from, not to the range.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, -8.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f),
                                  5.0f));  // up through the back of the ground
    RaycastHit hit;
    // The same ground met from above is hit: from -3 down to -5 is 2.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, -3.0f, 0.5f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_GE(hit.triangleIndex, 0);
}

TEST(Raycast, AllAndNonAllocListEachColliderOnceNearestFirst) {
    TestEngine engine;
    PhysicsScene::SpawnGround(8, 8.0f);
    auto& low = SpawnAt<SphereCollider>("Low", Vector3(0.0f, 2.0f, 0.0f));
    auto& high = SpawnAt<BoxCollider>("High", Vector3(0.0f, 6.0f, 0.0f));
    const auto hits = Physics::RaycastAll(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
    // The ground is made of many triangles but counts as one hit, next to the two shapes.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &high);
    EXPECT_EQ(hits[1].collider, &low);
    EXPECT_EQ(hits[2].collider->name(), "Ground");
    EXPECT_NEAR(hits[2].distance, 10.0f, 1e-4f);

    std::array<RaycastHit, 2> buffer;
    // The ray meets three colliders and the buffer holds two. The count returned is what was
    // written, and the nearest ones are kept.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), buffer), 2);
    EXPECT_EQ(buffer[0].collider, &high);
    EXPECT_EQ(buffer[1].collider, &low);
}

TEST(Raycast, HitsAMeshAtItsNewHeightInTheFrameItWasLowered) {
    TestEngine engine;
    MeshCollider& ground = PhysicsScene::SpawnGround(20, 10.0f);
    engine.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 5.0f, 1.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);

    // Dig a hole: lower the vertices around (1, 1) by 0.75, as the ground does during a frame.
    Mesh& mesh = *ground.sharedMesh();
    std::vector<Vector3> vertices = mesh.vertices();
    for (Vector3& v : vertices) {
        // Lowers the vertices with x and z from 0 to 2; the ray at (-3, -3) further down checks
        // that the rest stayed at height 0.
        if (std::abs(v.x - 1.0f) <= 1.0f && std::abs(v.z - 1.0f) <= 1.0f) v.y -= 0.75f;
    }
    // Read before the edit, so that a full build caused by it would show as a difference.
    const std::uint64_t builds = PhysicsWorld::Get().fullMeshBuilds();
    mesh.SetVertices(vertices);
    ground.SetSharedMesh(ground.sharedMesh());  // handed over again, as the ground does after each change
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 5.0f, 1.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_NEAR(hit.point.y, -0.75f, 1e-5f);
    EXPECT_EQ(PhysicsWorld::Get().fullMeshBuilds(), builds);  // refitted in place
    ASSERT_TRUE(Physics::Raycast(Vector3(-3.0f, 5.0f, -3.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
}

TEST(SphereCast, IgnoresShapesItStartsInAndFindsTheNextOne) {
    TestEngine engine;
    SpawnAt<BoxCollider>("Around", Vector3(0.0f)).SetSize(Vector3(3.0f));
    auto& beyond = SpawnAt<BoxCollider>("Beyond", Vector3(0.0f, -6.0f, 0.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f), 0.25f, Vector3(0.0f, -1.0f, 0.0f), hit, 20.0f));
    EXPECT_EQ(hit.collider, &beyond);
    // The distance is how far the centre travels: the box's top is at -5.5, and the centre stops
    // 0.25 above it, at -5.25.
    EXPECT_NEAR(hit.distance, 6.0f - 0.5f - 0.25f, 1e-4f);
    EXPECT_NEAR(hit.point.y, -5.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST(SphereCast, MeetsBoxEdgesAndMeshesAndSkipsAMeshItStartsOn) {
    TestEngine engine;
    // Passing 0.4 beside a unit box's edge: a 0.5 sphere touches the rounded edge, not the face.
    SpawnAt<BoxCollider>("Box", Vector3(0.0f, 0.0f, 0.0f));
    RaycastHit hit;
    // The centre passes 0.9 - 0.5 = 0.4 beside the edge. With radius 0.5 it touches when it is
    // sqrt(0.25 - 0.16) = 0.3 above the edge, so at height 0.8 after travelling 4.2.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.9f, 5.0f, 0.0f), 0.5f, Vector3(0.0f, -1.0f, 0.0f), hit, 10.0f));
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 5.0f - 0.5f - 0.3f, 1e-4f);

    MeshCollider& ground = PhysicsScene::SpawnGround(10, 10.0f, Vector3(20.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Physics::SphereCast(Vector3(21.0f, 3.0f, 1.0f), 0.25f, Vector3(0.0f, -1.0f, 0.0f), hit, 10.0f,
                                    kGroundMask));
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_NEAR(hit.distance, 2.75f, 1e-4f);
    // At height 0.1 a sphere of radius 0.25 already cuts the ground, so the mesh is passed over
    // just like a solid shape it starts in.
    EXPECT_FALSE(Physics::SphereCast(Vector3(21.0f, 0.1f, 1.0f), 0.25f, Vector3(0.0f, -1.0f, 0.0f), hit,
                                     10.0f, kGroundMask));
}

TEST(OverlapSphere, ListsTouchingCollidersInCreationOrderWhereverTheyAre) {
    TestEngine engine;
    auto& first = SpawnAt<BoxCollider>("First", Vector3(1.2f, 0.0f, 0.0f));
    SpawnAt<SphereCollider>("Away", Vector3(5.0f, 0.0f, 0.0f));
    auto& second = SpawnAt<CapsuleCollider>("Second", Vector3(-1.2f, 0.0f, 0.0f));
    MeshCollider& ground = PhysicsScene::SpawnGround(4, 4.0f, Vector3(0.0f, -0.9f, 0.0f));
    auto& trigger = SpawnAt<SphereCollider>("Trigger", Vector3(0.0f, 1.0f, 0.0f));
    trigger.SetIsTrigger(true);

    // The order is that of creation, not distance. The trigger overlaps the sphere too but is left
    // out by default; asking for Collide brings the count to 4.
    const std::vector<Collider*> expected = {&first, &second, &ground};
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 1.0f), expected);
    // A move may change where the collider is stored in the world, and that must not show in the
    // order of the results.
    first.transform().SetPosition(Vector3(1.1f, 0.0f, 0.0f));  // moved but still touching: same order
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 1.0f), expected);
    EXPECT_EQ(
        Physics::OverlapSphere(Vector3(0.0f), 1.0f, Physics::AllLayers, QueryTriggerInteraction::Collide)
            .size(),
        4u);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 1.0f, kGroundMask), std::vector<Collider*>{&ground});

    std::array<Collider*, 2> buffer{};
    // Three colliders qualify for two places; the first two by creation order are written.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0.0f), 1.0f, buffer), 2);
    EXPECT_EQ(buffer[0], &first);
    EXPECT_EQ(buffer[1], &second);
}

TEST(ComputePenetration, GivesTheWayOutOfAnOverlapAndNothingForApartShapes) {
    TestEngine engine;
    MeshCollider& ground = PhysicsScene::SpawnGround(4, 4.0f);
    auto& box = SpawnAt<BoxCollider>("Box", Vector3(0.0f, 5.0f, 0.0f));
    Vector3 direction;
    float distance = 0.0f;
    // The poses passed in count, not the box's own place at height 5. At 0.3 its bottom is at 0.3
    // - 0.5 = -0.2, so the way out is 0.2 upwards.
    ASSERT_TRUE(Physics::ComputePenetration(box, Vector3(0.0f, 0.3f, 0.0f), Math::identity, ground,
                                            Vector3(0.0f), Math::identity, direction, distance));
    EXPECT_NEAR(direction.y, 1.0f, 1e-3f);
    EXPECT_NEAR(distance, 0.2f, 1e-2f);
    // With the arguments swapped the direction flips, because it is the way the first collider has
    // to move.
    ASSERT_TRUE(Physics::ComputePenetration(ground, Vector3(0.0f), Math::identity, box,
                                            Vector3(0.0f, 0.3f, 0.0f), Math::identity, direction, distance));
    EXPECT_NEAR(direction.y, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::ComputePenetration(box, Vector3(0.0f, 2.0f, 0.0f), Math::identity, ground,
                                             Vector3(0.0f), Math::identity, direction, distance));
}

namespace {
GameObject& GroundOn(const std::shared_ptr<Mesh>& mesh, Vector3 position) {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition(position);
    ground.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    return ground;
}

float HeightAt(Vector3 point) {
    RaycastHit hit;
    // Casts from 5 above the point. A miss gives 99, a height none of the tests expects, so it
    // fails the comparison.
    return Physics::Raycast(point + Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 20.0f)
               ? hit.point.y
               : 99.0f;
}

std::shared_ptr<Mesh> WithHole(const Mesh& mesh) {
    // Edits a copy, so colliders that use the given mesh are not affected. The triangles are the
    // same as before, which is what allows the tree to be refitted.
    auto copy = std::make_shared<Mesh>(mesh);
    std::vector<Vector3> vertices = copy->vertices();
    for (Vector3& v : vertices)
        if (std::abs(v.x) <= 1.0f && std::abs(v.z) <= 1.0f) v.y -= 0.5f;
    copy->SetVertices(vertices);
    return copy;
}
}  // namespace

// Grounds of one mesh cost one tree; a ground given its own dug copy, or whose shared mesh is dug, takes
// a refitted copy of the tree without a full build and without changing the others.
TEST(MeshCollider, CollidersOfOneMeshShareATreeUntilOneOfThemChanges) {
    TestEngine engine;
    const std::shared_ptr<Mesh> grid = PhysicsScene::MakeGrid(20, 10.0f);
    const std::uint64_t before = PhysicsWorld::Get().fullMeshBuilds();
    GameObject& a = GroundOn(grid, Vector3(0.0f));
    GroundOn(grid, Vector3(20.0f, 0.0f, 0.0f));
    GroundOn(grid, Vector3(40.0f, 0.0f, 0.0f));
    for (float x : {0.0f, 20.0f, 40.0f}) EXPECT_NEAR(HeightAt(Vector3(x, 0.0f, 0.0f)), 0.0f, 1e-5f) << x;
    // Three colliders have been queried by now, yet the mesh was built once.
    EXPECT_EQ(PhysicsWorld::Get().fullMeshBuilds(), before + 1);

    // The first ground's own copy, dug: its tree follows, the others keep theirs.
    a.GetComponent<MeshCollider>()->SetSharedMesh(WithHole(*grid));
    EXPECT_NEAR(HeightAt(Vector3(0.0f)), -0.5f, 1e-5f);
    EXPECT_NEAR(HeightAt(Vector3(20.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    // This point lies outside the hole, which reaches to 1 on either side, so the first ground is
    // still at 0 there.
    EXPECT_NEAR(HeightAt(Vector3(0.0f, 0.0f, 3.0f)), 0.0f, 1e-5f);

    // The shared mesh itself dug: both grounds still on it follow.
    PhysicsScene::MoveAllVertices(*grid, Vector3(0.0f, -0.25f, 0.0f));
    EXPECT_NEAR(HeightAt(Vector3(20.0f, 0.0f, 0.0f)), -0.25f, 1e-5f);
    EXPECT_NEAR(HeightAt(Vector3(40.0f, 0.0f, 1.0f)), -0.25f, 1e-5f);
    EXPECT_NEAR(HeightAt(Vector3(0.0f)), -0.5f, 1e-5f);
    // Steps on to show that no full build was merely put off to a later frame.
    engine.Step(3);
    EXPECT_EQ(PhysicsWorld::Get().fullMeshBuilds(), before + 1);

    // Other triangles are another tree.
    a.GetComponent<MeshCollider>()->SetSharedMesh(PhysicsScene::MakeGrid(10, 10.0f));
    EXPECT_NEAR(HeightAt(Vector3(0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(PhysicsWorld::Get().fullMeshBuilds(), before + 2);
}
