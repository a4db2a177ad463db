// A level change in the real game: LevelTransitionStarted raised as the transition point raises it, then
// the frames of the change (old level out, new level in, the fade back, the save cycle, the building
// reveal) until it is over. The time is the worst frame of each change (worst_cpu_ms: on the main
// thread's CPU clock, without what other processes took); also without the navigation
// mesh's rebuilds (range 0), to tell the two costs apart. Goal: the worst frame at most 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/autoplay/PlaySession.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/ground/NavmeshSurfaceRefresher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int changeFrames = 60 * 3;

void BM_LevelBuild(benchmark::State& state) {
    const bool withNavigation = state.range(0) != 0;
    PlaySessionSettings settings;
    settings.inMemoryStore = true;
    PlaySession session(settings);
    if (!session.Start()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    for (int i = 0; i < 60 * 4; ++i) session.Step();  // the first level stands, its fade is over
    if (!withNavigation) {
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            for (NavmeshSurfaceRefresher* refresher : root->GetComponentsInChildren<NavmeshSurfaceRefresher>())
                refresher->SetEnabled(false);
    }
    const std::uint64_t buildsBefore = PhysicsWorld::Get().fullMeshBuilds();
    double worstOfAll = 0.0;
    double worstCpu = 0.0;
    for (auto _ : state) {
        EventManager::Get<LevelTransitionStarted>().Execute();
        double worst = 0.0;
        for (int i = 0; i < changeFrames; ++i) {
            worst = std::max(worst, session.Step());
            worstCpu = std::max(worstCpu, session.lastFrameCpuMs());
        }
        state.SetIterationTime(worst / 1000.0);
        worstOfAll = std::max(worstOfAll, worst);
    }
    state.counters["worst_ms"] = worstOfAll;
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["tree_builds_per_change"] =
        static_cast<double>(PhysicsWorld::Get().fullMeshBuilds() - buildsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelBuild)->Arg(1)->Arg(0)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
