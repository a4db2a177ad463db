// A steady frame of the real game with loose items lying at rest on the current level's grounds: dirt
// thrown out of the pool onto the grounds, settled, then untouched (the player waits in the town). The
// time is the whole frame; items_cpu_ms is what the items add to the main thread's CPU time per frame
// (the median) over the frames before they came.
// Goal: 240 items at rest add at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr int settleFrames = 60 * 6;
constexpr int sampleFrames = 240;

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median of the main thread's CPU time per frame over that many frames.
double MedianFrameCpuMs(PlaySession& session, int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        session.Step();
        ms.push_back(session.lastFrameCpuMs());
    }
    return Median(ms);
}

void BM_LooseItems(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PlaySessionSettings settings;
    settings.inMemoryStore = true;
    PlaySession session(settings);
    if (!session.Start()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    for (int i = 0; i < 60 * 3; ++i) session.Step();  // the level is made and the fade is over
    DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    std::vector<DiggableGround*> grounds =
        level ? level->gameObject().GetComponentsInChildren<DiggableGround>() : std::vector<DiggableGround*>{};
    if (grounds.empty() || !PoolManager::Instance) {
        state.SkipWithError("no level ground to drop items on");
        return;
    }
    const double baseline = MedianFrameCpuMs(session, sampleFrames);

    std::vector<Ref<Rigidbody>> bodies;
    // A grid 0.45 m apart on every ground (a turned item is 0.42 m across), a layer on top where one
    // layer is not enough.
    const float pitch = 0.45f;
    for (int i = 0; i < count; ++i) {
        const DiggableGround& ground = *grounds[static_cast<std::size_t>(i) % grounds.size()];
        const float half = std::max(0.5f, ground.groundDimensions.x - 0.3f);
        const int perRow = std::max(1, static_cast<int>(2.0f * half / pitch));
        const int slot = i / static_cast<int>(grounds.size());
        const int layer = slot / (perRow * perRow);
        const int cell = slot % (perRow * perRow);
        const float x = -half + pitch * (0.5f + static_cast<float>(cell % perRow));
        const float z = -half + pitch * (0.5f + static_cast<float>(cell / perRow));
        const Vector3 position =
            ground.transform().TransformPoint(Vector3(x, 0.16f + 0.31f * static_cast<float>(layer), z));
        const Quaternion turn = Math::Euler(0.0f, 17.0f * static_cast<float>(i), 0.0f);
        GameObject* item = PoolManager::Instance->Spawn(Pools::Types::Dirt, position, turn);
        if (!item) continue;
        if (auto* physics = item->GetComponent<CollectablePhysicsController>()) physics->ActivatePhysics();
        if (Rigidbody* body = item->GetComponent<Rigidbody>()) bodies.emplace_back(body);
    }
    for (int i = 0; i < settleFrames; ++i) session.Step();

    std::vector<double> frames;
    std::vector<double> cpu;
    for (auto _ : state) {
        frames.push_back(session.Step());
        cpu.push_back(session.lastFrameCpuMs());
    }
    const double median = Median(cpu);
    int awake = 0;
    for (const Ref<Rigidbody>& body : bodies)
        if (body && !body->isKinematic() && !body->IsSleeping()) ++awake;
    state.counters["items"] = static_cast<double>(bodies.size());
    state.counters["awake"] = awake;
    state.counters["baseline_cpu_ms"] = baseline;
    state.counters["cpu_ms"] = median;
    state.counters["items_cpu_ms"] = median - baseline;
    state.counters["wall_median_ms"] = Median(frames);
}
BENCHMARK(BM_LooseItems)->Arg(60)->Arg(240)->Arg(960)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
