// Ten hired workers running their rounds on the game's own scene, one 60 fps frame per iteration: their
// state machines, movement, ground probes, magnets and Detour agents, with the scene around them (the
// level, the town's buildings, the sifting and the truck they feed). Arg(0) is the same scene without
// workers: the baseline their share of the frame is read against (goal: at most 0.2 ms for ten). The
// level is struck again whenever the workers have taken all its dirt, so they never run out of work; the
// baseline keeps its first batch lying there. The share counts what their rounds set going (the strikes,
// the items flying onto their stacks, the tank and the truck they feed).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/town/WorkerTemplates.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/town/buildings/BuildingID.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/ui/tutorials/TutorialID.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

bool LevelHasDirt() {
    const DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    if (!level) return false;
    for (const Ref<DigArea>& area : level->DigAreas())
        if (area && area->IsAnyDirtOnArea()) return true;
    return false;
}

// A few strikes on every ground of the level, spread over it so the ground is not dug out at once.
void ThrowDirt(int round) {
    const DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    if (!level) return;
    for (const Ref<DigArea>& area : level->DigAreas()) {
        DiggableGround* ground = area ? area->gameObject().GetComponent<DiggableGround>() : nullptr;
        if (!ground) continue;
        const float offset = static_cast<float>(round % 7) - 3.0f;
        ground->Dig(ground->transform().position() + Vector3(offset, 0.0f, 0.5f * offset), 99, 1.0f, 0, false);
    }
}

// state.range(0): workers in the scene.
void BM_WorkersOnTheGameScene(benchmark::State& state) {
    const int workerCount = static_cast<int>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("digsite-worker-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    PlaySessionSettings settings;
    settings.dataDir = folder.string();
    {
        // A first run marks the tutorials done: a running tutorial would hold every worker still.
        PlaySession seed(settings);
        if (!seed.Start()) {
            state.SkipWithError(seed.error().c_str());
            return;
        }
        // The steps would have revealed the sifting building the workers feed.
        for (int id = 1; id <= 13; ++id) SaveManager::Instance->CompleteTutorial(static_cast<TutorialID>(id));
        SaveManager::Instance->AddBuildingIDToRevealedBuildings(BuildingID::Sifting);
        seed.SaveNow();
    }
    {
        PlaySession session(settings);
        if (!session.Start()) {
            state.SkipWithError(session.error().c_str());
            return;
        }
        for (int i = 0; i < 180; ++i) session.Step();
        // The player out of every area, in the town's middle.
        if (GameObject* player = PlayStatistics::FindPlayer()) {
            player->transform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
            player->GetComponent<GroundCheckController>()->CheckGround();
        }
        for (int i = 0; i < workerCount; ++i) {
            const Vector3 spawn(-13.5f + 3.0f * static_cast<float>(i), 0.0f, -20.0f);
            GameObject& object = Instantiate(WorkerTemplates::Worker(), spawn, Quaternion());
            Worker& worker = *object.GetComponent<Worker>();
            worker.SetWorkerID("worker_" + std::to_string(i));
            worker.WorkerMovementController()->SetIdleTownPosition(spawn);
            object.GetComponent<NavMeshAgent>()->avoidancePriority = 10 * i;
        }
        int round = 0;
        ThrowDirt(round++);
        // Into their rounds before the clock runs.
        for (int i = 0; i < 600; ++i) session.Step();
        std::vector<double> cpuMs;
        for (auto _ : state) {
            session.Step();
            state.PauseTiming();
            cpuMs.push_back(session.lastFrameCpuMs());
            if (!LevelHasDirt()) ThrowDirt(round++);
            state.ResumeTiming();
        }
        state.counters["cpu_median_ms"] = Median(cpuMs);
        state.counters["workers"] = workerCount;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WorkersOnTheGameScene)->Arg(0)->Arg(10)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
