// Physics costs of the diggable ground: rays against its 10,000-vertex grid, the refit after a dig
// moved part of it, and one step with small boxes resting on it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/PhysicsScene.h"
#include "support/TestEngine.h"

namespace {

constexpr int kCells = 99;  // 100 x 100 = 10,000 vertices
constexpr float kSize = 50.0f;

// A ray straight down onto a spread of points of the ground, as the ground probes cast them.
void BM_RayAgainstGridMesh(benchmark::State& state) {
    TestEngine engine;
    PhysicsScene::SpawnGround(kCells, kSize);
    engine.Step();
    RaycastHit hit;
    int i = 0;
    for (auto _ : state) {
        const float x = static_cast<float>((i * 7919) % 4000) / 100.0f - 20.0f;
        const float z = static_cast<float>((i * 104729) % 4000) / 100.0f - 20.0f;
        ++i;
        benchmark::DoNotOptimize(
            Physics::Raycast(Vector3(x, 2.0f, z), Vector3(0.0f, -1.0f, 0.0f), hit, 10.0f, 1 << 6));
    }
}
BENCHMARK(BM_RayAgainstGridMesh);

// 500 vertices (a patch of about 22 x 22 around one spot) move down, then the next query refits.
void BM_PartialRefitAfter500VerticesMoved(benchmark::State& state) {
    TestEngine engine;
    MeshCollider& ground = PhysicsScene::SpawnGround(kCells, kSize);
    engine.Step();
    Mesh& mesh = *ground.sharedMesh();
    std::vector<Vector3> vertices = mesh.vertices();
    std::vector<std::size_t> patch;
    for (std::size_t index = 0; index < vertices.size() && patch.size() < 500; ++index) {
        const int x = static_cast<int>(index % (kCells + 1)), z = static_cast<int>(index / (kCells + 1));
        if (x >= 40 && x < 63 && z >= 40 && z < 63) patch.push_back(index);
    }
    int step = 0;
    RaycastHit hit;
    for (auto _ : state) {
        state.PauseTiming();
        const float depth =
            -0.001f * static_cast<float>(1 + step++ % 500);  // digs down to 0.5, again and again
        for (std::size_t index : patch) vertices[index].y = depth;
        mesh.SetVertices(vertices);
        state.ResumeTiming();
        PhysicsWorld::Get().PrepareQueries();
    }
    benchmark::DoNotOptimize(Physics::Raycast(Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), hit));
    state.counters["fullBuilds"] = static_cast<double>(PhysicsWorld::Get().fullMeshBuilds());
}
BENCHMARK(BM_PartialRefitAfter500VerticesMoved);

// 300 boxes of 0.2 settled on the ground (asleep or nearly), then single steps.
void BM_StepWith300BoxesResting(benchmark::State& state) {
    TestEngine engine;
    PhysicsScene::SpawnGround(kCells, kSize);
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i % 20) * 1.5f - 15.0f,
                    z = static_cast<float>(i / 20) * 1.5f - 11.0f;
        boxes.push_back(&PhysicsScene::SpawnBox(Vector3(x, 0.3f, z), 0.2f));
    }
    engine.StepSeconds(5.0);
    int sleeping = 0;
    for (const Rigidbody* box : boxes) sleeping += box->IsSleeping() ? 1 : 0;
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.Step(Time::fixedDeltaTime());
    state.counters["sleeping"] = sleeping;
}
BENCHMARK(BM_StepWith300BoxesResting)->Unit(benchmark::kMicrosecond);

// The same boxes kept awake, for the cost of a step while they still move.
void BM_StepWith300BoxesAwake(benchmark::State& state) {
    TestEngine engine;
    PhysicsScene::SpawnGround(kCells, kSize);
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i % 20) * 1.5f - 15.0f,
                    z = static_cast<float>(i / 20) * 1.5f - 11.0f;
        boxes.push_back(&PhysicsScene::SpawnBox(Vector3(x, 0.3f, z), 0.2f));
    }
    engine.StepSeconds(1.0);
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) {
        for (Rigidbody* box : boxes) box->WakeUp();
        world.Step(Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_StepWith300BoxesAwake)->Unit(benchmark::kMicrosecond);

}  // namespace
