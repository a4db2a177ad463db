// Navigation costs over the shared scene (a 100 x 60 m town and a level with four dug areas): one full
// build of the mesh, one path query from the town into the farthest dig area, and ten agents walking
// through one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/NavigationScene.h"
#include "support/TestEngine.h"

namespace {

void BM_BuildTownAndLevel(benchmark::State& state) {
    TestEngine engine;
    NavigationScene::Scene scene = NavigationScene::Build();
    Destroy(*scene.door);
    engine.Step();
    for (auto _ : state) benchmark::DoNotOptimize(scene.surface->BuildNavMesh());
    state.counters["polygons"] = scene.surface->polygonCount();
}
BENCHMARK(BM_BuildTownAndLevel)->Unit(benchmark::kMillisecond);

void BM_PathAcrossTownAndLevel(benchmark::State& state) {
    TestEngine engine;
    NavigationScene::Scene scene = NavigationScene::Build();
    Destroy(*scene.door);
    engine.Step();
    scene.surface->BuildNavMesh();
    NavMeshPath path;
    const Vector3 from(-45.0f, 0.0f, -25.0f);
    const Vector3 to = NavigationScene::digAreaCenters[3];
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::CalculatePath(from, to, path));
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["metres"] = path.Length();
}
BENCHMARK(BM_PathAcrossTownAndLevel)->Unit(benchmark::kMicrosecond);

// Ten workers pacing between the town and the dig areas; a worker at the end of its walk turns back.
void BM_TenAgentsOneFrame(benchmark::State& state) {
    TestEngine engine;
    NavigationScene::Scene scene = NavigationScene::Build();
    Destroy(*scene.door);
    engine.Step();
    scene.surface->BuildNavMesh();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        const Vector3 start(-20.0f + 4.0f * i, 0.0f, -20.0f);
        NavMeshAgent& agent = NavigationScene::SpawnAgent(start, "Worker" + std::to_string(i));
        agent.avoidancePriority = i * 10;
        agent.SetDestination(NavigationScene::digAreaCenters[i % 4]);
        agents.push_back(&agent);
    }
    engine.Step();
    for (auto _ : state) {
        engine.Step();
        for (std::size_t i = 0; i < agents.size(); ++i) {
            if (agents[i]->hasPath()) continue;
            state.PauseTiming();
            const bool inTown = agents[i]->nextPosition().z < 30.0f;
            agents[i]->SetDestination(inTown ? NavigationScene::digAreaCenters[i % 4]
                                             : Vector3(-20.0f + 4.0f * i, 0.0f, -20.0f));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TenAgentsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
