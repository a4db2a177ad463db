/*
 * Digs small grounds built the way content builds them and checks the resulting vertices, events,
 * collider, dirt requests and saved data. SpawnGround assembles the object, loads a saved record
 * if there is one, and steps the engine until the ground has its tables. A dig is then started
 * with Dig and needs engine steps to settle, and a second dig is dropped while one is still
 * settling, so tests step between digs. The last tests load lists of vertices already at the
 * bottom, to reach the event thresholds without digging that far.
 */
#include "game/gameplay/ground/DiggableGround.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/ground/GroundMeshBuilder.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "support/TestEngine.h"

namespace {

// A 4 m x 4 m ground, 0.1 m grid (1,681 top vertices), box 2 m deep.
GroundMeshSettings SmallGround() {
    GroundMeshSettings settings;
    // These are cells, so a row has 41 vertices. Vertex indexes further down are built as row * 41
    // + column and must change with this number.
    settings.cellsX = 40;
    settings.cellsZ = 40;
    settings.halfExtentX = 2.0f;
    settings.halfExtentZ = 2.0f;
    settings.depth = 2.0f;
    return settings;
}

// Connects with its own address, so it must not be copied or moved. Create it after the engine and
// before the digs it should count.
struct GroundEvents {
    int digStarted = 0;
    float lastDigPower = 0.0f;
    std::vector<int> enoughDigged;
    ScopedConnection digConnection =
        EventManager::Get<DigStarted>().Connect(this, &GroundEvents::OnDigStarted);
    ScopedConnection enoughConnection =
        EventManager::Get<EnoughGroundDigged>().Connect(this, &GroundEvents::OnEnoughDigged);

    void OnDigStarted(DiggableGround&, float power) {
        ++digStarted;
        lastDigPower = power;
    }
    void OnEnoughDigged(int areaId) { enoughDigged.push_back(areaId); }
};

struct GroundSetup {
    Vector3 position{0.0f};
    GroundMeshSettings mesh = SmallGround();
    // Borrowed, not owned: the record must live until SpawnGround returns. Null gives a fresh
    // ground.
    const ObjectSaveData* savedRecord = nullptr;  // loaded before the ground builds its tables
    int areaId = 7;
};

// The ground object as content builds it. Steps the engine until the tables stand.
DiggableGround& SpawnGround(TestEngine& engine, const GroundSetup& setup = {}) {
    GameObject& object = GameObject::Create("Ground");
    // The raycasts in these tests select this layer with the mask 1 << 6.
    object.SetLayer(LayerMask::NameToLayer("Ground"));
    object.transform().SetPosition(setup.position);
    object.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(setup.mesh));
    object.AddComponent<MeshCollider>().SetSharedMesh(object.GetComponent<MeshFilter>()->mesh());
    object.AddComponent<DigArea>().areaId = setup.areaId;
    object.AddComponent<DiggableGroundDirtSpawner>();
    SavableObject& savable = object.AddComponent<SavableObject>();
    DiggableGround& ground = object.AddComponent<DiggableGround>();
    // Digs work with the power above this value, so a power of 14 leaves a difference of 4.
    ground.groundHardness = 10;
    // The radius limits are in tenths of a metre: 5 and 30 become the 0.5 and 3.0 that bound a
    // dig's radius.
    ground.minDigRadius = 5.0f;
    ground.maxDigRadius = 30.0f;
    ground.minDigStrength = 0.01f;
    ground.maxDigDepth = 1.0f;
    ground.digOperationDuration = 0.1f;
    ground.groundDimensions = Vector3(setup.mesh.halfExtentX, 0.0f, setup.mesh.halfExtentZ);
    ground.digCurve = [](float x) { return x * 0.5f; };
    // Must come before the first step, because the ground reads the saved values while it builds
    // its tables.
    if (setup.savedRecord) savable.Load(*setup.savedRecord);
    engine.Step(3);
    return ground;
}

void DigAndSettle(TestEngine& engine, DiggableGround& ground, Vector3 point, int power, float radius = 0.0f) {
    // A radius of 0 leaves the choice to the ground, which works it out from the power. The step
    // after it outlasts the settle by 0.05 s, so the next call is not dropped.
    ground.Dig(point, power, radius, 0, false);
    engine.StepSeconds(ground.digOperationDuration + 0.05);
}

float LowestY(const std::vector<Vector3>& vertices) {
    // An empty list returns the largest float, which fails any check for a lowered ground.
    float lowest = std::numeric_limits<float>::max();
    for (const Vector3& v : vertices) lowest = std::min(lowest, v.y);
    return lowest;
}

// Horizontal distance from point to the farthest vertex of the running dig.
float SelectionReach(const DiggableGround& ground, Vector3 localPoint) {
    // Stays 0 when nothing is selected, so tests pair an upper bound with a lower one. Call it
    // straight after Dig, while the selection belongs to that dig.
    float reach = 0.0f;
    for (int j : ground.SelectedVertexIndexesForDig()) {
        const Vector3 v = ground.DeformedVertices()[static_cast<std::size_t>(j)];
        reach = std::max(reach, std::hypot(v.x - localPoint.x, v.z - localPoint.z));
    }
    return reach;
}

}  // namespace

TEST(DiggableGround, DigsOnlyWithPowerAboveHardness) {
    TestEngine engine;
    GroundEvents events;
    DiggableGround& ground = SpawnGround(engine);
    ASSERT_TRUE(ground.IsReady());
    // A copy, because the dig below works on the ground's own array.
    const std::vector<Vector3> built = ground.DeformedVertices();

    DigAndSettle(engine, ground, Vector3(0.5f, 0.0f, 0.5f), 10);  // equal to the hardness
    // The event is raised even when the power is too low to move anything.
    EXPECT_EQ(events.digStarted, 1);
    EXPECT_FLOAT_EQ(events.lastDigPower, 10.0f);
    EXPECT_FALSE(ground.IsDigOperationActive());
    EXPECT_EQ(ground.DeformedVertices(), built);

    ground.Dig(Vector3(0.5f, 0.0f, 0.5f), 14, 0.0f, 0, false);
    EXPECT_TRUE(ground.IsDigOperationActive());
    ground.Dig(Vector3(-1.0f, 0.0f, -1.0f), 50, 0.0f, 0, false);  // dropped while the first settles
    // One event from the refused dig and one from the accepted dig. The dropped dig raises none.
    EXPECT_EQ(events.digStarted, 2);
    engine.StepSeconds(0.2);
    EXPECT_FALSE(ground.IsDigOperationActive());
    EXPECT_LT(LowestY(ground.DeformedVertices()), -0.01f);
    // Nothing near the dropped dig moved.
    const std::size_t farCorner = 5 * 41 + 5;  // (-1.5, -1.5)
    // Row 5, column 5 is at -2 + 5 * 0.1 = -1.5 on both axes. That is about 0.71 m from the
    // dropped dig and 2.8 m from the accepted one, whose radius is at most 1.2 m.
    EXPECT_FLOAT_EQ(ground.DeformedVertices()[farCorner].y, 0.0f);
}

TEST(DiggableGround, RadiusFromPowerAndSameSpot) {
    TestEngine engine;
    DiggableGround& ground = SpawnGround(engine);
    const float step = 0.1f;  // grid spacing

    // diff 4: a first dig at a new spot reaches clamp(1.2, 0.5, 3.0).
    const Vector3 first(1.0f, 0.0f, 1.0f);
    ground.Dig(first, 14, 0.0f, 0, false);
    EXPECT_LE(SelectionReach(ground, first), 1.2f + 1e-4f);
    // Vertices need not lie exactly on the circle, so the farthest one may fall short of the
    // radius by up to a grid step.
    EXPECT_GT(SelectionReach(ground, first), 1.2f - step);
    EXPECT_EQ(ground.LastDigPosition(), first);
    engine.StepSeconds(0.2);

    // Within sqrt(0.5) of the reference, at the reference height: half of it.
    const Vector3 repeat(1.3f, 0.0f, 1.2f);
    // The offset is 0.3 and 0.2, squared 0.09 + 0.04 = 0.13, which is within 0.5 and so counts as
    // the same spot.
    ground.Dig(repeat, 14, 0.0f, 0, false);
    EXPECT_LE(SelectionReach(ground, repeat), 0.6f + 1e-4f);
    EXPECT_GT(SelectionReach(ground, repeat), 0.6f - step);
    EXPECT_EQ(ground.LastDigPosition(), first);
    engine.StepSeconds(0.2);

    // A caller's radius (dynamite) leaves the reference alone.
    const Vector3 far(-1.0f, 0.0f, -1.0f);
    ground.Dig(far, 14, 0.5f, 0, true);
    EXPECT_LE(SelectionReach(ground, far), 0.5f + 1e-4f);
    // The point is far from the reference and would have replaced it if the ground had chosen the
    // radius itself.
    EXPECT_EQ(ground.LastDigPosition(), first);
}

TEST(DiggableGround, DigsTheSameAtAnyHeight) {
    TestEngine engine;
    // The places are 20 m apart and each ground is 4 m wide, so they do not overlap and can share
    // one engine.
    const std::vector<Vector3> places = {Vector3(0.0f), Vector3(20.0f, 7.3f, 0.0f),
                                         Vector3(-20.0f, -42.0f, 5.0f)};
    std::vector<DiggableGround*> grounds;
    for (const Vector3& place : places) {
        GroundSetup setup;
        setup.position = place;
        grounds.push_back(&SpawnGround(engine, setup));
    }
    // Same local spot dug four times: the same-spot rule and the smoothing both take part.
    for (int dig = 0; dig < 4; ++dig) {
        for (std::size_t i = 0; i < grounds.size(); ++i) {
            // Each pass goes 0.05 m deeper, from 0 to -0.15, and every ground gets the same point
            // relative to its own position.
            grounds[i]->Dig(places[i] + Vector3(0.33f, -0.05f * static_cast<float>(dig), 0.27f), 16, 0.0f, 0,
                            false);
        }
        engine.StepSeconds(0.2);
    }
    // Guards the comparison below: equal counts would prove little if the networks were almost
    // empty.
    EXPECT_GT(grounds[0]->Network().VertexCount(), 1000);
    for (std::size_t i = 1; i < grounds.size(); ++i) {
        EXPECT_EQ(grounds[i]->Network().VertexCount(), grounds[0]->Network().VertexCount());
        const auto& a = grounds[0]->DeformedVertices();
        const auto& b = grounds[i]->DeformedVertices();
        ASSERT_EQ(a.size(), b.size());
        float worst = 0.0f;
        for (std::size_t v = 0; v < a.size(); ++v) worst = std::max(worst, glm::length(a[v] - b[v]));
        // Not an exact match, because world points at heights such as -42 round differently from
        // those near 0.
        EXPECT_LT(worst, 1e-4f) << "ground at height " << places[i].y;
    }
}

TEST(DiggableGround, ZeroDurationLandsInTheNextFrameAndTheColliderFollows) {
    TestEngine engine;
    GroundSetup setup;
    setup.position = Vector3(0.0f, 3.0f, 0.0f);
    DiggableGround& ground = SpawnGround(engine, setup);
    ground.digOperationDuration = 0.0f;
    // A curve of 0 takes nothing off the strength, so the selected vertices all go down by the
    // full amount.
    ground.digCurve = [](float) { return 0.0f; };

    const Vector3 point(0.0f, 3.0f, 0.0f);
    ground.Dig(point, 20, 0.0f, 0, false);  // strength 1: straight to the bottom
    engine.Step();
    EXPECT_FALSE(ground.IsDigOperationActive());
    // Dividing the elapsed time by a duration of 0 would leave NaN or infinite heights here.
    for (const Vector3& v : ground.DeformedVertices()) ASSERT_TRUE(std::isfinite(v.y));

    // The frame that settled the dig already shows the hole to a ray.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 20.0f, 1 << 6));
    // The top is at 3 and the greatest depth is 1, so the ray should stop near 2.
    EXPECT_NEAR(hit.point.y, 3.0f - 1.0f, 0.05f);
}

TEST(DiggableGround, DigReportsWhetherTheGroundTookIt) {
    TestEngine engine;
    GameObject& early = GameObject::Create("Early");
    early.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(SmallGround()));
    DiggableGround& notReady = early.AddComponent<DiggableGround>();
    // Asked before any step. SpawnGround below steps the engine, which would give this ground its
    // frames too.
    EXPECT_FALSE(notReady.Dig(Vector3(0.0f), 50, 0.0f, 0, false));  // tables not built yet

    DiggableGround& ground = SpawnGround(engine);
    // The two refused digs must not start a settle, or the valid dig after them would be dropped.
    EXPECT_FALSE(ground.Dig(Vector3(0.5f, 0.0f, 0.5f), 10, 0.0f, 0, false));   // not above the hardness
    EXPECT_FALSE(ground.Dig(Vector3(0.5f, -0.99f, 0.5f), 50, 0.0f, 0, false)); // at the bottom
    EXPECT_TRUE(ground.Dig(Vector3(0.5f, 0.0f, 0.5f), 14, 0.0f, 0, false));
    EXPECT_FALSE(ground.Dig(Vector3(-1.0f, 0.0f, -1.0f), 50, 0.0f, 0, false));  // the first still settles
    engine.StepSeconds(ground.digOperationDuration + 0.05);
    EXPECT_TRUE(ground.Dig(Vector3(-1.0f, 0.0f, -1.0f), 50, 0.0f, 0, false));
}

TEST(DiggableGround, BottomIsFinalAndCountedOnce) {
    TestEngine engine;
    DiggableGround& ground = SpawnGround(engine);
    ground.digOperationDuration = 0.0f;
    // The bottom begins one minDigStrength above the greatest depth, at -1 + 0.01 = -0.99. A point
    // at -0.9899 can still be dug, one at -0.99 cannot.
    EXPECT_TRUE(ground.AvailableForDig(Vector3(0.0f, 0.0101f - 1.0f, 0.0f)));
    EXPECT_FALSE(ground.AvailableForDig(Vector3(0.0f, 0.01f - 1.0f, 0.0f)));

    // Repeats the dig at one spot, so vertices already at the bottom are selected again and could
    // be listed twice.
    for (int dig = 0; dig < 6; ++dig) DigAndSettle(engine, ground, Vector3(0.0f), 40, 0.3f);
    const std::vector<int>& bottom = ground.VerticesThatReachesToBottom();
    ASSERT_FALSE(bottom.empty());
    // Sorting a copy puts equal indexes side by side, where adjacent_find can see them.
    std::vector<int> sorted = bottom;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (int j : bottom) {
        const Vector3 built = ground.OriginalVertices()[static_cast<std::size_t>(j)];
        // Measured from the built position, with 0.05 m of slack on the 0.3 m radius.
        EXPECT_LE(std::hypot(built.x, built.z), 0.35f) << "vertex " << j;
    }
    // Only the first 41 * 41 vertices are the top. The rest belong to the box, which reaches 2 m
    // down and would break the limit of -1.
    const std::vector<Vector3> top(ground.DeformedVertices().begin(),
                                   ground.DeformedVertices().begin() + 41 * 41);
    EXPECT_GE(LowestY(top), -1.0f);
}

TEST(DiggableGround, DirtRayPutsTheSpawnAboveTheHit) {
    TestEngine engine;
    GroundSetup setup;
    setup.position = Vector3(0.0f, 2.0f, 0.0f);
    DiggableGround& ground = SpawnGround(engine, setup);
    auto* spawner = ground.gameObject().GetComponent<DiggableGroundDirtSpawner>();
    ground.Dig(Vector3(0.5f, 2.0f, -0.5f), 20, 0.0f, 3, true);
    // The request is there as soon as Dig returns, without a step. The assert also keeps the line
    // below from reading an empty optional.
    ASSERT_TRUE(spawner->LastRequest().has_value());
    const DirtSpawnRequest& request = *spawner->LastRequest();
    EXPECT_NEAR(request.spawnPosition.x, 0.5f, 1e-3f);
    // The hit is on the top at 2 and the spawn point is 0.5 along the normal, which gives 2.5.
    EXPECT_NEAR(request.spawnPosition.y, 2.5f, 1e-3f);  // flat top: normal straight up
    EXPECT_GT(request.digAmount, 0.0f);
    EXPECT_FLOAT_EQ(request.waitingDuration, ground.digOperationDuration);
    EXPECT_EQ(request.dirtAmount, 3);
    EXPECT_TRUE(request.withDynamite);
}

TEST(DiggableGround, SavedKeysRestoreTheShapeInANewEngine) {
    // These outlive the first engine, so the second one can only get the shape through the record.
    ObjectSaveData record;
    std::vector<Vector3> dugShape;
    std::vector<int> dugBottom;
    {
        TestEngine engine;
        DiggableGround& ground = SpawnGround(engine);
        // Five digs in a row along x, from 0 to 0.8.
        for (int dig = 0; dig < 5; ++dig) DigAndSettle(engine, ground, Vector3(0.2f * dig, 0.0f, 0.0f), 40);
        ground.gameObject().GetComponent<SavableObject>()->Save();
        record = ground.gameObject().GetComponent<SavableObject>()->objectSaveData;
        dugShape = ground.DeformedVertices();
        dugBottom = ground.VerticesThatReachesToBottom();
        // Without this, two empty lists would compare equal and the bottom check below would prove
        // nothing.
        ASSERT_FALSE(dugBottom.empty());
    }
    TestEngine engine;
    GroundSetup setup;
    setup.savedRecord = &record;
    DiggableGround& ground = SpawnGround(engine, setup);
    // Exact equality: the saved floats must come back unchanged.
    EXPECT_EQ(ground.DeformedVertices(), dugShape);
    EXPECT_EQ(ground.VerticesThatReachesToBottom(), dugBottom);
    EXPECT_EQ(ground.gameObject().GetComponent<MeshFilter>()->sharedMesh()->vertices(), dugShape);
    RaycastHit hit;
    // x = 0.4 is one of the dug spots, so the hit shows that the collider was rebuilt from the
    // restored shape as well.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.4f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit, 10.0f, 1 << 6));
    EXPECT_LT(hit.point.y, -0.05f);
}

TEST(DiggableGround, BadSavedDataIsFilteredBeforeUse) {
    const std::size_t vertexCount = GroundMeshBuilder::Build(SmallGround())->vertexCount();
    std::vector<Vector3> vertices = GroundMeshBuilder::Build(SmallGround())->vertices();
    // One valid change beside two broken vertices. The valid one must survive, so the filter has
    // to work vertex by vertex and not reject the whole array.
    vertices[100].y = -0.5f;
    vertices[101].y = std::numeric_limits<float>::quiet_NaN();
    vertices[102].x = std::numeric_limits<float>::infinity();
    ObjectSaveData record;
    record.AddGenericValue(DiggableGround::deformedVerticesKey, vertices);
    // Holds a repeat, a negative index, the first index past the end and one far past it. Only 5
    // and 9 may remain, in their order.
    record.AddGenericValue(DiggableGround::bottomReachedVerticesKey,
                           std::vector<int>{5, -1, 5, static_cast<int>(vertexCount), 9, 999999});
    record.AddGenericValue(DiggableGround::isRefilledKey, 3);  // the wrong kind
    GroundSetup setup;
    setup.savedRecord = &record;
    {
        TestEngine engine;
        DiggableGround& ground = SpawnGround(engine, setup);
        EXPECT_EQ(ground.VerticesThatReachesToBottom(), (std::vector<int>{5, 9}));
        EXPECT_FLOAT_EQ(ground.DeformedVertices()[100].y, -0.5f);
        EXPECT_EQ(ground.DeformedVertices()[101], ground.OriginalVertices()[101]);
        // Only x was infinite, yet the whole vertex goes back to its built position.
        EXPECT_EQ(ground.DeformedVertices()[102], ground.OriginalVertices()[102]);
        EXPECT_FALSE(ground.IsRefilled());
        EXPECT_GE(engine.log().CountContaining("not finite"), 1);
        EXPECT_GE(engine.log().CountContaining("out of range or repeated"), 1);
    }
    {  // A vertex array of another length is ignored; the bottom list still applies.
        TestEngine engine;
        ObjectSaveData shortRecord;
        shortRecord.AddGenericValue(DiggableGround::deformedVerticesKey,
                                    std::vector<Vector3>(3, Vector3(0.0f, -1.0f, 0.0f)));
        shortRecord.AddGenericValue(DiggableGround::bottomReachedVerticesKey, std::vector<int>{1, 2});
        setup.savedRecord = &shortRecord;
        DiggableGround& ground = SpawnGround(engine, setup);
        EXPECT_EQ(ground.DeformedVertices(), ground.OriginalVertices());
        EXPECT_EQ(ground.VerticesThatReachesToBottom(), (std::vector<int>{1, 2}));
    }
}

namespace {

// A flat 25 x 40 grid of 1,000 vertices whose first `atBottom` vertices are saved as at the bottom.
ObjectSaveData RecordWithBottom(int atBottom) {
    // Saves no vertices, so the ground starts flat while its list already claims a share at the
    // bottom.
    ObjectSaveData record;
    std::vector<int> bottom;
    for (int i = 0; i < atBottom; ++i) bottom.push_back(i);
    record.AddGenericValue(DiggableGround::bottomReachedVerticesKey, bottom);
    return record;
}

GroundSetup ThousandVertexSetup(const ObjectSaveData& record) {
    GroundSetup setup;
    // 25 * 40 vertices, and with a depth of 0 the box adds none. One vertex is therefore 0.1 % of
    // the ground, and the counts in the records read directly as shares.
    setup.mesh.cellsX = 24;
    setup.mesh.cellsZ = 39;
    setup.mesh.depth = 0.0f;
    // Keeps only the address, so the record must outlive every use of savedRecord. A caller that
    // needs just the mesh settings may pass a temporary.
    setup.savedRecord = &record;
    return setup;
}

// Keeps the argument of each call in order, so an empty vector means the delegate did not fire.
struct EmptyCalls {
    std::vector<bool> atStart;
    void OnEmpty(bool value) { atStart.push_back(value); }
};

}  // namespace

TEST(DiggableGround, ThresholdEventsFollowTheShareAtTheBottom) {
    {  // 25 %: EnoughGroundDigged after every completed dig.
        TestEngine engine;
        GroundEvents events;
        const ObjectSaveData record = RecordWithBottom(250);
        DiggableGround& ground = SpawnGround(engine, ThousandVertexSetup(record));
        ASSERT_EQ(ground.gameObject().GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 1000u);
        EXPECT_FALSE(ground.IsGroundEmpty());
        // Loading a share of 25 % is not enough by itself; the event waits for a completed dig.
        EXPECT_TRUE(events.enoughDigged.empty());
        DigAndSettle(engine, ground, Vector3(1.0f, 0.0f, 1.0f), 12, 0.2f);
        DigAndSettle(engine, ground, Vector3(-1.0f, 0.0f, 1.0f), 12, 0.2f);
        // Two digs give two events, each with the default area id 7.
        EXPECT_EQ(events.enoughDigged, (std::vector<int>{7, 7}));
    }
    {  // 24.9 %: silent.
        TestEngine engine;
        GroundEvents events;
        const ObjectSaveData record = RecordWithBottom(249);
        DiggableGround& ground = SpawnGround(engine, ThousandVertexSetup(record));
        // No minimum strength, the weakest power and a tiny radius keep this dig from adding a
        // vertex to the bottom. A single one would make 250 and raise the event.
        ground.minDigStrength = 0.0f;
        DigAndSettle(engine, ground, Vector3(1.0f, 0.0f, 1.0f), 11, 0.05f);
        EXPECT_TRUE(events.enoughDigged.empty());
    }
    {  // 95 %: empty at start, then neither event; a refill keeps both silent for good.
        TestEngine engine;
        GroundEvents events;
        EmptyCalls empty;
        const ObjectSaveData record = RecordWithBottom(950);
        DiggableGround& ground = SpawnGround(engine, ThousandVertexSetup(record));
        EXPECT_TRUE(ground.IsGroundEmpty());
        EXPECT_GE(engine.log().CountContaining("Ground Is Emptied!"), 1);
        // Added after the start, so the report made while the ground loaded is not recorded and
        // only later calls would show.
        ground.GroundIsEmpty.Add(MulticastDelegate<void(bool)>::Handler(&empty, &EmptyCalls::OnEmpty));
        DigAndSettle(engine, ground, Vector3(1.0f, 0.0f, 1.0f), 12, 0.2f);
        EXPECT_TRUE(events.enoughDigged.empty());
        EXPECT_TRUE(empty.atStart.empty());

        ground.Refill();
        EXPECT_FALSE(ground.IsGroundEmpty());
        EXPECT_TRUE(ground.IsRefilled());
        EXPECT_TRUE(ground.VerticesThatReachesToBottom().empty());
        EXPECT_EQ(ground.DeformedVertices(), ground.OriginalVertices());
        ground.digOperationDuration = 0.0f;
        // 81 digs, 0.5 m apart with a radius of 0.5 m, cover the whole top. Steps of 0.5 are exact
        // in a float, so the loops do reach 2.0.
        for (float x = -2.0f; x <= 2.0f; x += 0.5f) {
            for (float z = -2.0f; z <= 2.0f; z += 0.5f) {
                ground.Dig(Vector3(x, 0.0f, z), 200, 0.5f, 0, false);
                // With a duration of 0, one frame finishes the dig; without it the next would be
                // dropped.
                engine.Step();
            }
        }
        // More than 95 % is at the bottom again, so the silence checked below comes from the
        // refill and not from a low share.
        EXPECT_GT(ground.VerticesThatReachesToBottom().size(), 950u);
        EXPECT_TRUE(events.enoughDigged.empty());
        EXPECT_TRUE(empty.atStart.empty());
        EXPECT_FALSE(ground.IsGroundEmpty());
    }
}

TEST(DiggableGround, EmptyGroundRestoredReportsAtStart) {
    TestEngine engine;
    EmptyCalls empty;
    // Built by hand because SpawnGround steps the engine before it returns, which is too late to
    // add a handler for the report at start.
    GameObject& object = GameObject::Create("Ground");
    object.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(ThousandVertexSetup({}).mesh));
    object.AddComponent<MeshCollider>().SetSharedMesh(object.GetComponent<MeshFilter>()->mesh());
    SavableObject& savable = object.AddComponent<SavableObject>();
    DiggableGround& ground = object.AddComponent<DiggableGround>();
    // Must be added before the first step, when the restored share of 960 in 1,000 is reported.
    ground.GroundIsEmpty.Add(MulticastDelegate<void(bool)>::Handler(&empty, &EmptyCalls::OnEmpty));
    savable.Load(RecordWithBottom(960));
    engine.Step(3);
    // Exactly one call, with true, although the engine stepped three times.
    EXPECT_EQ(empty.atStart, std::vector<bool>{true});
}
