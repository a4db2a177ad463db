// The diggable ground's own costs on a 10,000-vertex top: one dig (selection, targets, smoothing, the
// dirt ray) and one settle frame (vertex move, normals, collider refit); and the alternative ground's
// settle frame (the job over every vertex, normals, refit) by thread count, beside the main ground's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/ground/AlternativeGround.h"
#include "content/ground/GroundMeshBuilder.h"
#include "game/gameplay/ground/BurstDiggableGround.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/DiggableGroundDirtSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/jobs/JobSystem.h"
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

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The median of per-frame times: other processes on the machine lengthen a few frames, not the median.
double Median(std::vector<double> frames) {
    if (frames.empty()) return 0.0;
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    return *middle;
}

// The main ground's settle frame as BM_GroundSettleFrame measures it, in milliseconds (the median
// frame), measured once per run so every thread count is compared with the same.
double MainGroundSettleFrameMs() {
    static const double ms = [] {
        TestEngine engine;
        DiggableGround& ground = SpawnBenchGround(engine);
        ground.digOperationDuration = 1.0e6f;
        ground.Dig(Vector3(0.0f), 14, 0.0f, 0, false);
        for (int i = 0; i < 20; ++i) ground.Settle(1.0f / 60.0f);  // warm
        std::vector<double> frames;
        for (int i = 0; i < 1000; ++i) {
            const Clock::time_point start = Clock::now();
            ground.Settle(1.0f / 60.0f);
            PhysicsWorld::Get().PrepareQueries();
            frames.push_back(Milliseconds(start));
        }
        return Median(std::move(frames));
    }();
    return ms;
}

// Argument: the job runner's threads (0: the default, one per hardware thread). Counters: the threads
// used, the main ground's median frame and the ratio of this ground's median frame to it.
void BM_AlternativeGroundSettleFrame(benchmark::State& state) {
    const double mainMs = MainGroundSettleFrameMs();
    JobSystem::SetThreadCount(static_cast<int>(state.range(0)));
    {
        TestEngine engine;
        AlternativeGroundSettings settings;  // the same 10,000-vertex top
        settings.mesh = GroundMeshSettings{};
        settings.digOperationDuration = 1.0e6f;  // stays in the settle for the whole run
        BurstDiggableGround& ground = AlternativeGround::Build(settings, Vector3(0.0f));
        engine.Step();
        ground.Dig(Vector3(0.0f), 14, 0.0f, 0, false);
        std::vector<double> frames;
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            ground.ScheduleSettle(1.0f / 60.0f);  // the frame's update
            ground.CompleteSettle();              // its late update
            PhysicsWorld::Get().PrepareQueries();
            frames.push_back(Milliseconds(start));
        }
        const double frameMs = Median(std::move(frames));
        state.counters["threads"] = JobSystem::threadCount();
        state.counters["main_ms"] = mainMs;
        state.counters["median_ms"] = frameMs;
        state.counters["ratio"] = mainMs > 0.0 ? frameMs / mainMs : 0.0;
    }
    JobSystem::SetThreadCount(0);
}
BENCHMARK(BM_AlternativeGroundSettleFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
