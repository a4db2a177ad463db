#include "game/gameplay/ground/BurstDiggableGround.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "content/ground/AlternativeGround.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/jobs/JobSystem.h"
#include "platform/mesh/MeshFilter.h"
#include "support/PlayerScene.h"

namespace {

// A 6 m x 6 m ground, 0.4 m grid: vertices at -3, -2.6, ... 3.
AlternativeGroundSettings SmallGround() {
    AlternativeGroundSettings settings;
    settings.mesh.cellsX = settings.mesh.cellsZ = 15;
    settings.mesh.halfExtentX = settings.mesh.halfExtentZ = 3.0f;
    settings.mesh.depth = 1.0f;
    return settings;
}

int TopIndex(const AlternativeGroundSettings& settings, int column, int row) {
    return row * (settings.mesh.cellsX + 1) + column;
}

BurstDiggableGround& Spawn(TestEngine& engine, const AlternativeGroundSettings& settings,
                           Vector3 position = Vector3(0.0f)) {
    BurstDiggableGround& ground = AlternativeGround::Build(settings, position);
    engine.Step();
    return ground;
}

const std::vector<Vector3>& MeshVertices(BurstDiggableGround& ground) {
    return ground.gameObject().GetComponent<MeshFilter>()->sharedMesh()->vertices();
}

struct Frame {
    double seconds;               // this frame's duration
    std::optional<Vector3> dig;   // a dig asked for before the frame (world point)
};

// The frames of a few overlapping digs, long and short frames, a dig dropped while one settles.
const Frame settleTable[] = {
    {1.0 / 60.0, Vector3(0.0f, 0.0f, 0.0f)}, {1.0 / 60.0, {}},  {1.0 / 30.0, Vector3(2.0f, 0.0f, 2.0f)},
    {0.1, {}},  {0.2, {}},  {1.0 / 60.0, Vector3(-2.5f, 0.0f, 1.0f)},  {1.0 / 60.0, {}},
    {1.0 / 15.0, {}},  {0.3, {}},  {1.0 / 60.0, Vector3(0.3f, -0.2f, 0.1f)},  {0.05, {}},
    {0.05, {}},  {0.05, {}},  {0.05, {}},  {0.05, {}},  {0.05, {}},  {1.0 / 60.0, Vector3(0.4f, -0.3f, 0.0f)},
    {0.12, {}},  {0.12, {}},  {0.12, {}},
};

struct Settled {
    std::vector<BurstVertex> vertices;
    std::vector<Vector3> mesh;
    std::vector<Vector3> normals;
    std::vector<Vector3> recalculated;  // the mesh's own normals of the same shape
};

Settled RunSettleTable(int threads) {
    JobSystem::SetThreadCount(threads);
    Settled result;
    {
        TestEngine engine;
        AlternativeGroundSettings settings;  // the 10,000-vertex top
        BurstDiggableGround& ground = Spawn(engine, settings);
        for (const Frame& frame : settleTable) {
            if (frame.dig) ground.Dig(*frame.dig, 0, 0.0f, 0, false);
            engine.engine().Step(frame.seconds);
        }
        result.vertices = ground.Vertices();
        result.mesh = MeshVertices(ground);
        const Mesh& mesh = *ground.gameObject().GetComponent<MeshFilter>()->sharedMesh();
        result.normals = mesh.normals();
        Mesh copy(mesh);
        copy.RecalculateNormals();
        result.recalculated = copy.normals();
    }
    JobSystem::SetThreadCount(0);
    return result;
}

bool SameBits(const Settled& a, const Settled& b) {
    return a.vertices.size() == b.vertices.size() && a.mesh.size() == b.mesh.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(BurstVertex)) == 0 &&
           std::memcmp(a.mesh.data(), b.mesh.data(), a.mesh.size() * sizeof(Vector3)) == 0 &&
           a.normals == b.normals;
}

}  // namespace

// The settle runs on the job runner: one, two or every thread land every vertex and normal on the same
// bits, the normals are the mesh's own recalculation, and the digs of the table really moved the ground.
TEST(BurstDiggableGround, SettlesToTheSameVerticesWithAnyThreadCount) {
    const Settled one = RunSettleTable(1);
    const Settled two = RunSettleTable(2);
    const Settled all = RunSettleTable(0);
    EXPECT_TRUE(SameBits(one, two));
    EXPECT_TRUE(SameBits(one, all)) << "default thread count " << JobSystem::threadCount();
    int moved = 0;
    for (const BurstVertex& v : one.vertices) {
        if (v.currentPosition.y < v.originalPosition.y - 0.01f) ++moved;
        EXPECT_EQ(one.mesh[static_cast<std::size_t>(v.index)], v.currentPosition);
    }
    EXPECT_GT(moved, 100);
    ASSERT_EQ(one.normals.size(), one.mesh.size());
    EXPECT_EQ(std::memcmp(one.normals.data(), one.recalculated.data(), one.normals.size() * sizeof(Vector3)), 0);
}

// A dig marks the vertices within its radius, height included, and settles them over the duration:
// the job sees the timer before the frame adds to it, so the last frame leaves them short of their
// targets, still marked, and a later dig's settle carries them further.
TEST(BurstDiggableGround, DigSettlesOverItsDurationAndStopsShortOfTheTarget) {
    TestEngine engine;
    AlternativeGroundSettings settings = SmallGround();
    settings.digOperationDuration = 0.1f;
    BurstDiggableGround& ground = Spawn(engine, settings);
    const std::size_t centre = static_cast<std::size_t>(TopIndex(settings, 13, 13));  // (2.2, 0, 2.2)
    const std::size_t far = static_cast<std::size_t>(TopIndex(settings, 1, 1));       // (-2.6, 0, -2.6)

    ground.Dig(Vector3(2.2f, 0.0f, 2.2f), 0, 0.0f, 0, false);
    EXPECT_TRUE(ground.IsDigOperationActive());
    EXPECT_EQ(ground.Vertices()[centre].dig, 1);
    EXPECT_EQ(ground.Vertices()[far].dig, 0);
    const float target = ground.Vertices()[centre].digPosition.y;
    EXPECT_FLOAT_EQ(target, -settings.digStrength);  // the curve is 0 at the centre: the full strength

    engine.Step();  // time 0: nothing moves yet
    EXPECT_EQ(ground.Vertices()[centre].currentPosition.y, 0.0f);
    engine.Step(5);  // 6 frames of 1/60 s reach 0.1 s
    EXPECT_FALSE(ground.IsDigOperationActive());
    const BurstVertex& settled = ground.Vertices()[centre];
    EXPECT_LT(settled.currentPosition.y, -0.9f * settings.digStrength);
    EXPECT_GT(settled.currentPosition.y, target);
    EXPECT_EQ(settled.dig, 1);
    EXPECT_EQ(MeshVertices(ground)[centre], settled.currentPosition);
    EXPECT_EQ(ground.Vertices()[far].currentPosition.y, 0.0f);

    const float before = settled.currentPosition.y;
    ground.Dig(Vector3(-2.6f, 0.0f, -2.6f), 0, 0.0f, 0, false);
    engine.Step(6);
    EXPECT_LT(ground.Vertices()[centre].currentPosition.y, before);
    EXPECT_LT(ground.Vertices()[far].currentPosition.y, -0.1f);
}

// A dig while one settles is dropped: it neither marks vertices nor moves the same-spot reference.
TEST(BurstDiggableGround, DigDuringASettleIsDropped) {
    TestEngine engine;
    AlternativeGroundSettings settings = SmallGround();
    BurstDiggableGround& ground = Spawn(engine, settings);
    EXPECT_TRUE(ground.Dig(Vector3(2.2f, 0.0f, 2.2f), 0, 0.0f, 0, false));
    engine.Step(2);
    ASSERT_TRUE(ground.IsDigOperationActive());
    EXPECT_FALSE(ground.Dig(Vector3(-2.6f, 0.0f, -2.6f), 0, 0.0f, 0, false));
    EXPECT_LT(glm::length(ground.LastDigPosition() - Vector3(2.2f, 0.0f, 2.2f)), 1e-5f);
    engine.StepSeconds(1.0);
    const BurstVertex& far = ground.Vertices()[static_cast<std::size_t>(TopIndex(settings, 1, 1))];
    EXPECT_EQ(far.dig, 0);
    EXPECT_EQ(far.currentPosition, far.originalPosition);
}

// The same-spot rule: within a squared 3 in x and z of the last dig (1.5 away counts) the radius
// follows the height between them and the reference stays; beyond it the reference moves and the
// radius is the smallest.
TEST(BurstDiggableGround, SameSpotReachesThreeSquaredUnits) {
    struct Case {
        const char* name;
        Vector3 first;  // away from the reference at the origin: it becomes the new reference
        Vector3 second;
        bool sameSpot;
    };
    const Case cases[] = {
        {"1.5 away in x (squared 2.25)", Vector3(-0.8f, 0.0f, -2.2f), Vector3(0.7f, 0.0f, -2.2f), true},
        {"just within squared 3", Vector3(-2.2f, 0.0f, -2.2f), Vector3(-1.0f, 0.0f, -1.0f), true},
        {"just beyond squared 3", Vector3(-2.2f, 0.0f, -2.2f), Vector3(-0.9f, 0.0f, -0.9f), false},
    };
    const auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-5f; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        BurstDiggableGround& ground = Spawn(engine, SmallGround());
        ground.Dig(c.first, 0, 0.0f, 0, false);
        engine.StepSeconds(1.0);
        ASSERT_TRUE(near(ground.LastDigPosition(), c.first));
        ground.Dig(c.second, 0, 0.0f, 0, false);
        EXPECT_TRUE(near(ground.LastDigPosition(), c.sameSpot ? c.first : c.second));
    }
}

// Distances count height: a vertex 0.5 above the dig point and 0.5 to its side (squared 0.5) is taken
// with a radius of 0.75, not with 0.7.
TEST(BurstDiggableGround, RadiusMeasuresHeightToo) {
    for (const float radius : {0.75f, 0.7f}) {
        SCOPED_TRACE(radius);
        TestEngine engine;
        AlternativeGroundSettings settings = SmallGround();
        settings.minDigRadius = radius;  // a first dig away from the reference digs with the smallest
        BurstDiggableGround& ground = Spawn(engine, settings);
        ground.Dig(Vector3(2.2f + 0.5f, -0.5f, 2.2f), 0, 0.0f, 0, false);
        const BurstVertex& vertex = ground.Vertices()[static_cast<std::size_t>(TopIndex(settings, 13, 13))];
        EXPECT_EQ(vertex.dig, radius >= 0.75f ? 1 : 0);
    }
}

// Depth is measured from the ground's own reference: a ground raised by 5 m digs exactly as one at 0.
TEST(BurstDiggableGround, DigsTheSameAtAnyHeight) {
    std::vector<BurstVertex> shapes[2];
    for (int i = 0; i < 2; ++i) {
        TestEngine engine;
        const Vector3 offset(0.0f, i == 0 ? 0.0f : 5.0f, 0.0f);
        BurstDiggableGround& ground = Spawn(engine, SmallGround(), offset);
        for (int dig = 0; dig < 4; ++dig) {
            ground.Dig(offset + Vector3(0.4f, -0.15f * static_cast<float>(dig), 0.4f), 0, 0.0f, 0, false);
            engine.StepSeconds(0.5);
        }
        shapes[i] = ground.Vertices();
    }
    ASSERT_EQ(shapes[0].size(), shapes[1].size());
    EXPECT_EQ(std::memcmp(shapes[0].data(), shapes[1].data(), shapes[0].size() * sizeof(BurstVertex)), 0);
}

// A duration of 0 or less lands the moving vertices on their targets in the first settle frame.
TEST(BurstDiggableGround, NoDurationLandsInTheFirstFrame) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        TestEngine engine;
        AlternativeGroundSettings settings = SmallGround();
        settings.digOperationDuration = duration;
        BurstDiggableGround& ground = Spawn(engine, settings);
        ground.Dig(Vector3(2.2f, 0.0f, 2.2f), 0, 0.0f, 0, false);
        engine.Step();
        EXPECT_FALSE(ground.IsDigOperationActive());
        const BurstVertex& vertex = ground.Vertices()[static_cast<std::size_t>(TopIndex(settings, 13, 13))];
        EXPECT_EQ(vertex.currentPosition, vertex.digPosition);
        EXPECT_EQ(vertex.dig, 0);
        EXPECT_EQ(MeshVertices(ground)[static_cast<std::size_t>(vertex.index)], vertex.digPosition);
    }
}

// Hardness, availability and the particle colour never change, before the start, while digging or when
// the point lies far below the ground.
TEST(BurstDiggableGround, FixedHardnessAvailabilityAndColour) {
    TestEngine engine;
    BurstDiggableGround& ground = AlternativeGround::Build(SmallGround(), Vector3(0.0f));
    const auto check = [&ground](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(ground.GroundHardness(), 10);
        EXPECT_TRUE(ground.AvailableForDig(Vector3(0.0f, -100.0f, 0.0f)));
        EXPECT_TRUE(ground.AvailableForDig(Vector3(0.0f)));
        EXPECT_EQ(ground.DigParticleColor(), Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    };
    check("before the start");
    EXPECT_FALSE(ground.Dig(Vector3(0.0f), 0, 0.0f, 0, false));  // no mesh taken yet
    engine.Step();
    ground.Dig(Vector3(0.0f), 0, 0.0f, 0, false);
    engine.Step();
    check("while a dig settles");
}

// A ground destroyed with a settle job still running waits for it before its arrays go (at time scale 0
// the late update has nothing to complete, so the job is still out when the frame ends).
TEST(BurstDiggableGround, DestroyedGroundWaitsForItsJob) {
    TestEngine engine;
    BurstDiggableGround& ground = Spawn(engine, AlternativeGroundSettings{});
    ground.Dig(Vector3(0.0f), 0, 0.0f, 0, false);
    Time::SetTimeScale(0.0f);
    engine.Step();
    EXPECT_EQ(ground.DigTimer(), 0.0f);
    Destroy(ground.gameObject());
    engine.Step();
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

// The content-built player digs an alternative ground: the ground under its shovel sinks, and the ground
// raises no DigStarted, throws no dirt and keeps nothing in the save.
TEST(BurstDiggableGround, ThePlayerDigsItWithoutEventsDirtOrSave) {
    TestEngine engine;
    int digStarted = 0;
    int strikes = 0;
    struct Counter {
        int& digStarted;
        int& strikes;
        void OnDigStarted(DiggableGround&, float) { ++digStarted; }
        void OnDig() { ++strikes; }
    } counter{digStarted, strikes};
    ScopedConnection started = EventManager::Get<DigStarted>().Connect(&counter, &Counter::OnDigStarted);
    ScopedConnection dig = EventManager::Get<::Dig>().Connect(&counter, &Counter::OnDig);

    PlayerScene::SpawnTuning({.digSpeed = 2.0f, .digPower = 20});
    PlayerScene::SpawnTown(Vector3(1.0f, 0.0f, 0.0f));
    AlternativeGroundSettings settings = SmallGround();
    settings.digOperationDuration = 0.1f;
    BurstDiggableGround& ground = AlternativeGround::Build(settings, Vector3(0.0f));
    GameObject& player = PlayerScene::SpawnPlayer(Vector3(1.0f, 0.0f, 0.0f));
    engine.StepSeconds(3.0);

    EXPECT_TRUE(PlayerScene::Probe(player).IsOnDiggableGround());
    EXPECT_GE(strikes, 3);
    float lowest = 0.0f;
    for (const BurstVertex& v : ground.Vertices()) lowest = std::min(lowest, v.currentPosition.y);
    EXPECT_LT(lowest, -0.1f);
    EXPECT_LT(player.transform().position().y, -0.05f);  // the player stands in the hole
    EXPECT_EQ(digStarted, 0);
    EXPECT_EQ(ground.gameObject().GetComponent<DiggableGroundDirtSpawner>(), nullptr);
    EXPECT_EQ(ground.gameObject().GetComponent<SavableObject>(), nullptr);
    int items = 0;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        items += static_cast<int>(root->GetComponentsInChildren<CollectableItem>(true).size());
    EXPECT_EQ(items, 0);
}
