// The diggable ground's own costs on a 10,000-vertex top: one dig (selection, targets, smoothing, the
// dirt ray) and one settle frame (vertex move, normals, collider refit).
#include <benchmark/benchmark.h>

#include "content/ground/GroundMeshBuilder.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestEngine.h"

namespace {

// A 10 m x 10 m dig area with a 100 x 100 vertex top, tuned like a level's ground.
DiggableGround& SpawnBenchGround(TestEngine& engine) {
    GroundMeshSettings settings;  // 99 x 99 cells: 10,000 top vertices
    GameObject& object = GameObject::Create("Ground");
    object.SetLayer(LayerMask::NameToLayer("Ground"));
    object.AddComponent<MeshFilter>().SetSharedMesh(GroundMeshBuilder::Build(settings));
    object.AddComponent<MeshCollider>().SetSharedMesh(object.GetComponent<MeshFilter>()->mesh());
    object.AddComponent<DigArea>();
    object.AddComponent<DiggableGroundDirtSpawner>();
    DiggableGround& ground = object.AddComponent<DiggableGround>();
    ground.groundHardness = 10;
    ground.maxDigDepth = 1.5f;
    ground.digOperationDuration = 0.25f;
    ground.groundDimensions = Vector3(settings.halfExtentX, 0.0f, settings.halfExtentZ);
    ground.digCurve = [](float x) { return x * 0.5f; };
    engine.Step(3);
    return ground;
}

// Points spread over the top, so digs do not pile into one hole.
Vector3 DigPoint(int i) {
    const float x = static_cast<float>((i * 37) % 80) / 10.0f - 4.0f;
    const float z = static_cast<float>((i * 53) % 80) / 10.0f - 4.0f;
    return Vector3(x, 0.0f, z);
}

void BM_GroundDig(benchmark::State& state) {
    TestEngine engine;
    DiggableGround& ground = SpawnBenchGround(engine);
    int i = 0;
    for (auto _ : state) {
        ground.Dig(DigPoint(i++), 14, 0.0f, 0, false);  // diff 4: radius 1.2 m, about 450 vertices
        state.PauseTiming();
        ground.Settle(1.0f);
        if (i % 200 == 0) ground.Refill();
        PhysicsWorld::Get().PrepareQueries();  // the settle's refit belongs to the settle frames
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroundDig)->Unit(benchmark::kMillisecond);

void BM_GroundSettleFrame(benchmark::State& state) {
    TestEngine engine;
    DiggableGround& ground = SpawnBenchGround(engine);
    ground.digOperationDuration = 1.0e6f;  // stays in the settle for the whole run
    ground.Dig(Vector3(0.0f), 14, 0.0f, 0, false);
    for (auto _ : state) {
        ground.Settle(1.0f / 60.0f);
        PhysicsWorld::Get().PrepareQueries();  // the collider refit a frame's first query or step pays
    }
}
BENCHMARK(BM_GroundSettleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
