/*
 * Checks digging from the walk onto the ground to the saved shape, with the player, ground,
 * animator and events working together. A player who stands still on diggable ground gets the
 * "dig" flag, the animation raises a strike event, and the digger passes each strike with its
 * power to the ground it holds. The ground reports the attempt and gives way only if the power
 * exceeds its hardness. Most tests build a scene, let time run and then read the events, the
 * ground's vertices and the animator; the last two drive the settings and the animation event
 * directly.
 */
#include "game/gameplay/player/PlayerDigController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/gameplay/player/DigSettings.h"
#include "game/gameplay/player/PlayerAnimatorEventTransmitter.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Physics.h"
#include "support/PlayerScene.h"

using namespace PlayerScene;

namespace {

// Counts strikes and dig attempts separately, since a strike without a held ground leads to no
// attempt. The connections hold this object's address, so it must stay where it was built; a fresh
// one is made for each engine.
struct DigEvents {
    int strikes = 0;
    std::vector<float> powers;  // DigStarted, one per dig the ground was asked for
    ScopedConnection strikeConnection = EventManager::Get<::Dig>().Connect(this, &DigEvents::OnDig);
    ScopedConnection startedConnection =
        EventManager::Get<DigStarted>().Connect(this, &DigEvents::OnDigStarted);

    void OnDig() { ++strikes; }
    void OnDigStarted(DiggableGround&, float power) { powers.push_back(power); }
};

// The surface height under a world point, by a ray from above.
float SurfaceY(Vector3 point) {
    // The ray starts 5 m above the point and is 20 m long, so it finds a surface down to 15 m
    // below it. On a miss the NaN makes any EXPECT_NEAR fail instead of passing by accident.
    RaycastHit hit;
    if (!Physics::Raycast(point + Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 20.0f,
                          1 << PlayerLayers::diggableGround)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return hit.point.y;
}

}  // namespace

// A drag walks the player from the floor onto the ground; standing still digs in front of the character,
// once per "Dig" of the animation, with the dig power against the ground's hardness; the saved keys bring
// the dug shape back after a restart.
TEST(PlayerDig, WalkOntoTheGroundStandStillAndDigThenRestoreAfterARestart) {
    // Both live outside the inner block, because they must outlast the first engine and its
    // objects to be compared in the second.
    ObjectSaveData record;
    std::vector<Vector3> dugShape;
    {
        TestEngine engine;
        DigEvents events;
        SpawnTuning({.movementSpeed = 3.0f, .digSpeed = 2.0f, .digPower = 12});
        SpawnTown(Vector3(-2.0f, 0.0f, 0.0f));
        SpawnFloor(Vector3(-2.0f, 0.0f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));        // x in [-4, 0]
        DiggableGround& ground = SpawnDiggableGround(Vector3(2.0f, 0.0f, 0.0f));  // x in [0, 4], hardness 10
        GameObject& player = SpawnPlayer(Vector3(-2.0f, 0.0f, 0.0f));
        Animator& animator = SkinAnimator(player);
        engine.StepSeconds(0.2);
        ASSERT_TRUE(ground.IsReady());
        EXPECT_EQ(Digger(player).digPower, 12);
        EXPECT_FLOAT_EQ(animator.GetFloat("digSpeed"), 2.0f);

        ScriptedInput input;
        // The finger moves to the right for five frames and is then held, which keeps the player
        // walking in +x from the floor across the edge at x = 0.
        input.Press({540, 900}).MoveTo({640, 900}, 5).Wait(150);
        engine.Step(120);
        EXPECT_TRUE(Probe(player).IsOnDiggableGround());
        // The ground is held as soon as the player is on it, even while walking; standing still is
        // what the animation waits for.
        EXPECT_NE(Digger(player).HeldGround(), nullptr);
        EXPECT_FALSE(animator.GetBool("dig"));  // walking: no digging
        EXPECT_EQ(events.strikes, 0);
        engine.Step(40);
        input.Release();
        engine.Step(3);
        const Vector3 stand = player.transform().position();
        // The ground spans x from 0 to 4, so these bounds keep the dig at least a metre away from
        // its side edges.
        ASSERT_GT(stand.x, 1.0f);
        ASSERT_LT(stand.x, 3.0f);

        EXPECT_TRUE(animator.GetBool("dig"));
        engine.Step();
        EXPECT_TRUE(animator.IsInState("Dig"));
        // Two seconds at two strikes a second make about four; the bounds leave one either way for
        // where in its cycle the animation starts and stops.
        engine.StepSeconds(2.0);
        // Two strikes a second, each a dig of power 12 at the point 0.1 m in front of the feet.
        EXPECT_GE(events.strikes, 3);
        EXPECT_LE(events.strikes, 5);
        // Equal counts mean that every strike of the animation reached the held ground.
        EXPECT_EQ(events.powers.size(), static_cast<std::size_t>(events.strikes));
        EXPECT_TRUE(
            std::all_of(events.powers.begin(), events.powers.end(), [](float p) { return p == 12.0f; }));
        const Vector3 digPoint = Digger(player).GetDigPosition();
        EXPECT_NEAR(digPoint.x - player.transform().position().x, 0.1f, 0.01f);  // facing +x
        const Vector3 localDig = ground.transform().InverseTransformPoint(digPoint);
        // The grid vertex under the dig point went well below the far corner.
        const int column = static_cast<int>(std::lround((localDig.x + 2.0f) / 0.1f));
        const int row = static_cast<int>(std::lround((localDig.z + 2.0f) / 0.1f));
        const float under = ground.DeformedVertices()[static_cast<std::size_t>(row * 41 + column)].y;
        EXPECT_LT(under, -0.3f);
        EXPECT_LT(under, ground.DeformedVertices()[0].y - 0.25f);
        // The standing character sank with the ground under it.
        EXPECT_LT(player.transform().position().y, -0.02f);
        EXPECT_NEAR(player.transform().position().y, SurfaceY(player.transform().position()), 0.02f);
        // Sinking is purely vertical: digging must not push the character sideways.
        EXPECT_NEAR(player.transform().position().x, stand.x, 1e-3f);

        // Saving fills the record that is copied on the next line; the second ground is then built
        // from that copy.
        ground.gameObject().GetComponent<SavableObject>()->Save();
        record = ground.gameObject().GetComponent<SavableObject>()->objectSaveData;
        dugShape = ground.DeformedVertices();
    }
    TestEngine engine;
    DiggableGround& ground = SpawnDiggableGround(Vector3(2.0f, 0.0f, 0.0f), 10, &record);
    engine.Step(3);
    // The comparison has no tolerance, so the saved vertices must come back bit for bit in value
    // and in the same order.
    EXPECT_EQ(ground.DeformedVertices(), dugShape);
}

// One row of the table: expectedPower is what the ground is asked to dig with, while shapeChanges
// tells whether it gives way. The two are separate because a refused strike is reported as well.
struct StrikeCase {
    const char* name;
    int hardness;
    bool digPowerUp;
    float expectedPower;
    bool shapeChanges;
};

TEST(PlayerDig, StrikePowerAgainstHardness) {
    // The limit is strict: 20 against 20 fails and 20 against 10 succeeds. With the power-up the
    // player's own 20 no longer counts, and the strike is 40 + 10 = 50.
    const StrikeCase cases[] = {
        {"power equal to the hardness digs nothing", 20, false, 20.0f, false},
        {"power above the hardness digs", 10, false, 20.0f, true},
        {"the power-up strikes ten above any hardness", 40, true, 50.0f, true},
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        DigEvents events;
        SpawnTuning({.digPower = 20});
        SpawnTown(Vector3(1.0f, 0.0f, 0.0f));
        DiggableGround& ground = SpawnDiggableGround(Vector3(0.0f), c.hardness);
        if (c.digPowerUp) {
            PowerUpsController& powerUps = GameObject::Create("PowerUps").AddComponent<PowerUpsController>();
            PowerUp& running = GameObject::Create("DigPowerUp").AddComponent<PowerUp>();
            running.powerUpID = PowerUpID::DigPower;
            powerUps.activePowerUps.push_back(running);
        }
        GameObject& player = SpawnPlayer(Vector3(1.0f, 0.0f, 0.0f));
        // An untouched mesh to compare with. Its settings must match those of the spawned ground,
        // or the refused strike would look like a change of shape.
        const std::vector<Vector3> built = GroundMeshBuilder::Build([] {
                                               GroundMeshSettings s;
                                               s.cellsX = s.cellsZ = 40;
                                               s.halfExtentX = s.halfExtentZ = 2.0f;
                                               return s;
                                           }())
                                               ->vertices();
        engine.StepSeconds(1.5);
        // The attempt is reported even when the ground refuses it, so this holds for every row and
        // guards the front() below.
        ASSERT_FALSE(events.powers.empty());
        EXPECT_EQ(events.powers.front(), c.expectedPower);
        EXPECT_EQ(ground.DeformedVertices() != built, c.shapeChanges);
        // A refused strike keeps the animation going; a strong one reaches the bottom and stops it.
        EXPECT_EQ(SkinAnimator(player).IsInState("Dig"), !c.shapeChanges);
    }
}

TEST(PlayerDig, TheDigParticleTakesTheGroundsColour) {
    TestEngine engine;
    SpawnTuning({.digPower = 20});
    SpawnTown(Vector3(1.0f, 0.0f, 0.0f));
    DiggableGround& ground = SpawnDiggableGround(Vector3(0.0f), 10.0f);
    // These fractions are exact in binary, so the colour can be compared without a tolerance
    // further down.
    ground.digParticleColor = Color{0.5f, 0.25f, 0.125f, 1.0f};
    PoolManager& pools =
        GameObject::Create("Pools").AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
            {Template("DigParticle", [](GameObject& root) { root.AddComponent<ParticleSystem>(); }), 1,
             Pools::Types::DigParticle}});
    SpawnPlayer(Vector3(1.0f, 0.0f, 0.0f));
    engine.StepSeconds(1.5);
    GameObject* spawned = pools.GetObjectPool(Pools::Types::DigParticle)->TempObject();
    ASSERT_NE(spawned, nullptr) << "a strike spawns the dig particle";
    const Color colour = spawned->GetComponent<ParticleSystem>()->startColor;
    EXPECT_EQ(colour.r, 0.5f);
    EXPECT_EQ(colour.g, 0.25f);
    EXPECT_EQ(colour.b, 0.125f);
}

TEST(PlayerDig, NoDiggingOnOrdinaryGroundOrAtTheBottom) {
    {
        TestEngine engine;
        DigEvents events;
        SpawnTuning();
        SpawnTown(Vector3(0.0f));
        // The diggable surface lies 1 m below the floor's top, within reach of the probe, so it is
        // the floor that has to keep the player from digging.
        SpawnDiggableGround(Vector3(0.0f, -1.0f, 0.0f));
        SpawnFloor(Vector3(0.0f), Vector3(4.0f, 0.5f, 4.0f));
        GameObject& player = SpawnPlayer();
        engine.StepSeconds(1.5);
        EXPECT_EQ(Digger(player).HeldGround(), nullptr);
        EXPECT_FALSE(SkinAnimator(player).GetBool("dig"));
        EXPECT_TRUE(events.powers.empty());
        // Raised by hand, since the animation never strikes here.
        EventManager::Get<::Dig>().Execute();  // a strike without a held ground is dropped
        EXPECT_TRUE(events.powers.empty());
    }
    // Every top vertex at the bottom: the player stands there and the spot cannot be dug.
    GroundMeshSettings mesh;
    mesh.cellsX = mesh.cellsZ = 40;
    mesh.halfExtentX = mesh.halfExtentZ = 2.0f;
    std::vector<Vector3> vertices = GroundMeshBuilder::Build(mesh)->vertices();
    const int top = GroundMeshBuilder::TopVertexCount(mesh);
    // The top surface's vertices come first in the list, so the loop flattens it to the bottom and
    // leaves the others alone.
    for (int i = 0; i < top; ++i) vertices[static_cast<std::size_t>(i)].y = -1.0f;
    ObjectSaveData record;
    // The shape is stored under the key the ground reads its saved vertices from, so it starts
    // already dug out, as after loading a game.
    record.AddGenericValue(DiggableGround::deformedVerticesKey, vertices);

    TestEngine engine;
    DigEvents events;
    SpawnTuning();
    SpawnTown(Vector3(0.0f));
    SpawnDiggableGround(Vector3(0.0f), 10, &record);
    GameObject& player = SpawnPlayer();
    engine.StepSeconds(1.5);
    EXPECT_NEAR(player.transform().position().y, -1.0f, 1e-3f);
    // The ground is held, so the missing "dig" flag comes from the depth and not from a failed
    // ground check.
    EXPECT_NE(Digger(player).HeldGround(), nullptr);
    EXPECT_FALSE(SkinAnimator(player).GetBool("dig"));
    EXPECT_TRUE(events.powers.empty());
}

TEST(PlayerDig, DigPowerAndSpeedFollowTheirUpgradesAndTheDebugSettings) {
    TestEngine engine;
    SpawnTuning();
    Upgrade power;
    power.upgradeType = UpgradeType::PlayerDigPower;
    // The second value of each list is the one in force here: 7.9 for the power and 1.5 for the
    // speed.
    power.upgradeValues = {0.0f, 7.9f};
    Upgrade speed;
    speed.upgradeType = UpgradeType::PlayerDigSpeed;
    speed.upgradeValues = {0.0f, 1.5f};
    GameObject::Create("Upgrades")
        .AddComponent<GameUpgradesManager>(std::vector<Upgrade>{power, speed},
                                           std::vector<Upgrade>{power, speed});
    GameObject& player = SpawnPlayer();
    engine.Step();
    PlayerDigController& digger = Digger(player);
    EXPECT_EQ(digger.digPower, 7);  // truncated toward zero
    EXPECT_FLOAT_EQ(digger.digSpeed, 1.5f);
    EXPECT_FLOAT_EQ(SkinAnimator(player).GetFloat("digSpeed"), 1.5f);

    // Of these arguments the 9.0 is the dig speed, and the two flags at the end switch on tapToDig
    // and canDigWhileMoving.
    EventManager::Get<DigSettingsChanged>().Execute(DigSettings(1, 2, 3, 4, 5, 9.0f, true, true));
    EXPECT_FLOAT_EQ(digger.digSpeed, 9.0f);
    EXPECT_TRUE(digger.tapToDig);
    EXPECT_TRUE(digger.canDigWhileMoving);
    EXPECT_FLOAT_EQ(SkinAnimator(player).GetFloat("digSpeed"), 1.5f);  // the animation is not rewritten

    // Applying the upgrade puts its own value back over the debug speed, so the later of the two
    // events wins.
    EventManager::Get<UpgradeApplied>().Execute(speed);
    EXPECT_FLOAT_EQ(digger.digSpeed, 1.5f);
}

TEST(PlayerDig, TheTransmitterRaisesDigOnlyForTheDigEvent) {
    TestEngine engine;
    DigEvents events;
    PlayerAnimatorEventTransmitter& transmitter = engine.Spawn<PlayerAnimatorEventTransmitter>("Skin");
    transmitter.TriggerAnimationEvent("Step");
    // The name is matched with its case, so "dig", which is also the animator's flag, raises
    // nothing.
    transmitter.TriggerAnimationEvent("dig");
    EXPECT_EQ(events.strikes, 0);
    transmitter.TriggerAnimationEvent("Dig");
    EXPECT_EQ(events.strikes, 1);
}
