/*
 * Puts rigid bodies into small scenes, advances time and checks where they end up, how fast they
 * move and whether they sleep. The scene helpers and the physics world are reached through static
 * calls, so a TestEngine is created before anything is spawned. Tests that need exact velocities
 * step PhysicsWorld directly by 0.02 s, while the others run whole engine frames. Expected heights
 * and speeds follow from box sizes, step length and free fall, with tolerances where stepping adds
 * error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/PhysicsScene.h"
#include "support/TestEngine.h"

namespace {

// Runs frames until every body sleeps (or the time is up); returns whether they all did.
bool SettleAsleep(TestEngine& engine, const std::vector<Rigidbody*>& bodies, double seconds) {
    // The time limit becomes a frame count at 60 frames a second, so 6.0 seconds allows 360
    // frames. An empty list counts as asleep after the first frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        engine.Step();
        bool asleep = true;
        for (const Rigidbody* body : bodies) asleep = asleep && body->IsSleeping();
        if (asleep) return true;
    }
    return false;
}

}  // namespace

TEST(Rigidbody, SmallBoxesComeToRestOnAGridMeshAndFallAgainWhenItSinksUnderThem) {
    TestEngine engine;
    MeshCollider& ground = PhysicsScene::SpawnGround(20, 10.0f);
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < 5; ++i) {
        // Start heights run from 0.5 to 1.3, so the boxes land at different moments. With an edge
        // of 0.2 a resting box has its centre 0.1 above the ground.
        boxes.push_back(&PhysicsScene::SpawnBox(Vector3(-2.0f + i, 0.5f + 0.2f * i, 0.5f), 0.2f));
    }
    ASSERT_TRUE(SettleAsleep(engine, boxes, 6.0));
    for (const Rigidbody* box : boxes) {
        EXPECT_NEAR(box->position().y, 0.1f, 0.02f);
        EXPECT_LT(Math::Magnitude(box->velocity()), 1e-3f);
    }

    // The vertices move while the ground object stays put, so the sleeping boxes must be woken by
    // the mesh change itself. Rest height drops from 0.1 to -0.9.
    PhysicsScene::MoveAllVertices(*ground.sharedMesh(), Vector3(0.0f, -1.0f, 0.0f));
    engine.Step();
    for (const Rigidbody* box : boxes) EXPECT_FALSE(box->IsSleeping());
    const bool settled = SettleAsleep(engine, boxes, 6.0);
    // Heights are checked before the fatal assertion, so wrong ones are still reported when the
    // boxes did not fall asleep in time.
    for (const Rigidbody* box : boxes) EXPECT_NEAR(box->position().y, -0.9f, 0.02f);
    ASSERT_TRUE(settled);
}

TEST(Rigidbody, ForceModesChangeVelocityByMassAndStepAsNamed) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one 0.02 s step of (10, 0, 0) on a 2 kg body
    };
    // The expected speeds come to 0.1, 0.2, 5 and 10. The first and third divide by the mass of 2,
    // and the first two also multiply by the step of 0.02.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestEngine engine;
        Rigidbody& body = PhysicsScene::SpawnBox(Vector3(0.0f), 1.0f);
        body.SetMass(2.0f);
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        body.AddForce(Vector3(10.0f, 0.0f, 0.0f), c.mode);
        PhysicsWorld::Get().Step(0.02f);
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-4f);
        // The position moves by the velocity reached in this same step, so an impulse giving 5
        // shifts the body by 0.1 at once.
        EXPECT_NEAR(body.position().x, c.expectedVelocity * 0.02f, 1e-4f);
        PhysicsWorld::Get().Step(0.02f);  // forces last one step, impulses stay
        const bool continuous = c.mode == ForceMode::Force || c.mode == ForceMode::Acceleration;
        // No force is added before the second step, so the speed must stay the same in all four
        // modes. The flag merely picks the word shown on failure.
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-4f) << (continuous ? "continuous" : "instant");
    }
}

TEST(Rigidbody, KinematicBodiesIgnoreForcesAndDynamicOnesFallUnlessGravityIsOff) {
    TestEngine engine;
    Rigidbody& falling = PhysicsScene::SpawnBox(Vector3(0.0f), 1.0f, "Falling");
    Rigidbody& floating = PhysicsScene::SpawnBox(Vector3(5.0f, 0.0f, 0.0f), 1.0f, "Floating");
    floating.SetUseGravity(false);
    Rigidbody& kinematic = PhysicsScene::SpawnBox(Vector3(10.0f, 0.0f, 0.0f), 1.0f, "Kinematic");
    kinematic.SetIsKinematic(true);
    kinematic.AddForce(Vector3(0.0f, 100.0f, 0.0f), ForceMode::Impulse);
    engine.StepSeconds(1.0);
    // One second of free fall is 4.905 units. Discrete steps overshoot that a little: 50 steps of
    // 0.02 s give about 5.0, which the tolerance covers.
    EXPECT_NEAR(falling.position().y, -0.5f * 9.81f, 0.3f);
    EXPECT_EQ(floating.position(), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(kinematic.position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(kinematic.velocity(), Vector3(0.0f));
}

TEST(Rigidbody, FrozenRotationAxesDoNotTurn) {
    TestEngine engine;
    Rigidbody& body = PhysicsScene::SpawnBox(Vector3(0.0f), 1.0f);
    body.SetUseGravity(false);
    body.SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    // A velocity change ignores mass and inertia, so the free y axis starts at 5. The bound of 4
    // below leaves room for damping during the half second.
    body.AddTorque(Vector3(5.0f, 5.0f, 5.0f), ForceMode::VelocityChange);
    engine.StepSeconds(0.5);
    const Vector3 spin = body.angularVelocity();
    EXPECT_EQ(spin.x, 0.0f);
    EXPECT_EQ(spin.z, 0.0f);
    EXPECT_GT(spin.y, 4.0f);
    const Vector3 up = body.transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);  // turned about y only
}

TEST(Rigidbody, SleepWakeUpAndTeleportsByTransform) {
    TestEngine engine;
    Rigidbody& body = PhysicsScene::SpawnBox(Vector3(0.0f, 5.0f, 0.0f), 1.0f);
    // Gives the body a speed first, so that the zero read after Sleep() shows that sleeping clears
    // it.
    body.SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.velocity(), Vector3(0.0f));
    engine.Step(5);
    EXPECT_EQ(body.position(), Vector3(0.0f, 5.0f, 0.0f));
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    engine.Step(5);
    EXPECT_LT(body.position().y, 5.0f);

    body.transform().SetPosition(Vector3(3.0f, 20.0f, 0.0f));
    // The body is already falling, so this is negative. A smaller value after the next frame means
    // the teleport kept the fall speed and gravity added to it.
    const float speed = body.velocity().y;
    engine.Step();
    EXPECT_NEAR(body.position().x, 3.0f, 1e-5f);
    EXPECT_GT(body.position().y, 19.0f);
    EXPECT_LT(body.velocity().y, speed);  // the fall goes on from the new place
}

TEST(Rigidbody, KinematicMovePushesADynamicBodyAndTeleportsGiveNoVelocity) {
    TestEngine engine;
    Rigidbody& pusher = PhysicsScene::SpawnBox(Vector3(-1.5f, 0.0f, 0.0f), 1.0f, "Pusher");
    pusher.SetIsKinematic(true);
    Rigidbody& pushed = PhysicsScene::SpawnBox(Vector3(0.0f), 1.0f, "Pushed");
    pushed.SetUseGravity(false);
    // 25 moves of 0.04 carry the pusher from -1.5 to -0.5 at 0.04 / 0.02 = 2 units a second. Its
    // right face ends at x = 0, where the other box's centre began, so that box has to give way by
    // about 0.5.
    for (int i = 0; i < 25; ++i) {
        pusher.MovePosition(pusher.position() + Vector3(0.04f, 0.0f, 0.0f));
        PhysicsWorld::Get().Step(0.02f);
    }
    EXPECT_NEAR(pusher.velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(pusher.position().x, -0.5f, 1e-4f);
    EXPECT_GT(pushed.position().x, 0.3f);

    // Read as a move, this jump of 9.5 units would report -475 units a second, so the zero below
    // tells a teleport from a MovePosition.
    pusher.SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
    PhysicsWorld::Get().Step(0.02f);
    EXPECT_EQ(pusher.velocity(), Vector3(0.0f));
}

TEST(Rigidbody, IgnoredLayerPairsPassThroughEachOther) {
    TestEngine engine;
    PhysicsScene::SpawnGround(10, 10.0f);
    Rigidbody& box = PhysicsScene::SpawnBox(Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    box.gameObject().SetLayer(8);
    Physics::IgnoreLayerCollision(8, 6);
    // The pair was set as (8, 6) and is read as (6, 8), because the order of the layers must not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(6, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(6, 0));
    engine.StepSeconds(1.0);
    EXPECT_LT(box.position().y, -1.0f);

    Physics::IgnoreLayerCollision(8, 6, false);
    box.SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    // Clears the speed left from the first fall, so the second drop starts from rest. The box then
    // rests at half its edge, 0.25.
    box.SetVelocity(Vector3(0.0f));
    engine.StepSeconds(1.0);
    EXPECT_NEAR(box.position().y, 0.25f, 0.02f);
}

TEST(Rigidbody, CollidersOfABodyMoveWithItAndPartFromItWhenItGoes) {
    TestEngine engine;
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    GameObject& part = GameObject::Create("Part", holder.transform());
    part.transform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    auto& sphere = part.AddComponent<SphereCollider>();
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    Rigidbody& body = holder.AddComponent<Rigidbody>();  // added after its collider: takes it over
    EXPECT_EQ(sphere.attachedRigidbody(), &body);
    engine.StepSeconds(0.5);
    EXPECT_LT(part.transform().position().y, 9.0f);
    EXPECT_NEAR(part.transform().position().x, 2.0f, 1e-3f);
    RaycastHit hit;
    // The ray runs down at x = 2, where the child sphere is. The hit names the child's collider,
    // but its body and transform are those of the holder.
    ASSERT_TRUE(Physics::Raycast(Vector3(2.0f, 20.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_EQ(hit.transform(), &holder.transform());

    // The detachment is checked a frame later. From then on nothing moves the part, so its height
    // must stay exactly equal.
    Destroy(body);
    engine.Step();
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    const float height = part.transform().position().y;
    engine.Step(10);
    EXPECT_EQ(part.transform().position().y, height);
}

TEST(Rigidbody, KinematicMoveRotationTurnsInOneStepAndReportsTheTurnRate) {
    TestEngine engine;
    Rigidbody& body = PhysicsScene::SpawnBox(Vector3(0.0f), 1.0f);
    body.SetIsKinematic(true);
    const Quaternion target = Math::AngleAxis(90.0f, Math::up);
    body.MoveRotation(target);
    EXPECT_EQ(body.rotation(), Math::identity);  // not before the step
    PhysicsWorld::Get().Step(0.02f);
    EXPECT_NEAR(Math::Angle(body.rotation(), target), 0.0f, 0.05f);
    // A quarter turn in one step is (pi / 2) / 0.02, about 78.5 radians a second. The next step
    // has no new target, so the rate falls back to zero.
    EXPECT_NEAR(body.angularVelocity().y, Math::PI / 2.0f / 0.02f, 1e-2f);
    PhysicsWorld::Get().Step(0.02f);
    EXPECT_EQ(body.angularVelocity(), Vector3(0.0f));
}
