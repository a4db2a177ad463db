#include "game/gameplay/player/GroundCheckController.h"

#include <gtest/gtest.h>

#include "support/PlayerScene.h"

using namespace PlayerScene;

namespace {

GroundCheckController& SpawnProbe(Vector3 position) {
    GameObject& walker = GameObject::Create("Walker");
    walker.transform().SetPosition(position);
    GroundCheckController& probe = walker.AddComponent<GroundCheckController>();
    probe.groundMaskForNormalGround = 1 << PlayerLayers::normalGround;
    probe.groundMaskForDiggableGround = 1 << PlayerLayers::diggableGround;
    probe.groundsLayerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround);
    probe.nonWalkableLayerMask = 1 << PlayerLayers::nonWalkable;
    return probe;
}

}  // namespace

TEST(GroundCheck, OrdinaryGroundWinsOverDiggableGroundBelowIt) {
    TestEngine engine;
    DiggableGround& dig = SpawnDiggableGround(Vector3(0.0f, -1.0f, 0.0f));
    GameObject& floor = SpawnFloor(Vector3(0.0f), Vector3(4.0f, 0.5f, 4.0f));
    GroundCheckController& probe = SpawnProbe(Vector3(0.0f, 0.05f, 0.0f));
    engine.Step();
    EXPECT_TRUE(probe.IsOnGround());
    EXPECT_FALSE(probe.IsOnDiggableGround());
    EXPECT_EQ(probe.GroundCollider(), floor.GetComponent<BoxCollider>());
    EXPECT_NEAR(probe.LastGroundHitPosition().y, 0.0f, 1e-4f);

    // Without the floor the diggable ray reaches the ground 1 m lower.
    Destroy(floor);
    engine.Step(2);
    EXPECT_TRUE(probe.IsOnGround());
    EXPECT_TRUE(probe.IsOnDiggableGround());
    EXPECT_EQ(probe.GroundCollider(), dig.gameObject().GetComponent<MeshCollider>());
    EXPECT_NEAR(probe.LastGroundHitPosition().y, -1.0f, 1e-4f);

    // Past the diggable ray's reach: nothing, and the last hit is kept.
    probe.transform().SetPosition(Vector3(0.0f, 8.5f, 0.0f));
    engine.Step();
    EXPECT_FALSE(probe.IsOnGround());
    EXPECT_FALSE(probe.IsOnDiggableGround());
    EXPECT_EQ(probe.GroundCollider(), nullptr);
    EXPECT_NEAR(probe.LastGroundHitPosition().y, -1.0f, 1e-4f);
}

TEST(GroundCheck, PlacementAveragesTheRaysThatHitAndTheMoveTestSeesBarriers) {
    TestEngine engine;
    SpawnFloor(Vector3(0.0f), Vector3(4.0f, 1.0f, 4.0f));                    // top at 0, x in [-2, 2]
    SpawnFloor(Vector3(3.0f, 0.0f, 0.0f), Vector3(2.0f, 1.0f, 4.0f), 1.0f);  // top at 1, x in [2, 4]
    SpawnFloor(Vector3(0.0f, 0.0f, 6.0f), Vector3(1.0f, 1.0f, 1.0f), 1.0f, PlayerLayers::nonWalkable, "Rock");
    GroundCheckController& probe = SpawnProbe(Vector3(0.0f));
    const Vector3 current(0.0f, 0.0f, 0.0f);

    EXPECT_NEAR(probe.GetMovementPositionOnGround(Vector3(1.0f, 0.3f, 0.0f), current).y, 0.0f, 1e-4f);
    // On the step's edge: the ray at +x lands on the higher floor, the other three on the lower.
    const Vector3 edge = probe.GetMovementPositionOnGround(Vector3(1.8f, 0.0f, 0.0f), current);
    EXPECT_NEAR(edge.y, 0.25f, 1e-4f);
    EXPECT_NEAR(edge.x, 1.8f, 1e-4f);
    // Off every ground the character stays where it is.
    EXPECT_EQ(probe.GetMovementPositionOnGround(Vector3(30.0f, 0.0f, 30.0f), current), current);

    EXPECT_TRUE(probe.CanMove(Vector3(0.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(probe.CanMove(Vector3(0.0f, 0.0f, 6.0f)));
    EXPECT_FALSE(probe.CanMove(Vector3(0.0f, 0.0f, 6.7f)));  // the 0.25 m sphere still brushes it
    EXPECT_TRUE(probe.CanMove(Vector3(0.0f, 0.0f, 7.0f)));
}
