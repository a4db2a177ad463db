// The whole game under the autoplay driver, as `digsite play --autoplay` runs it: the cost of each 60 fps
// frame (median and 99th percentile, goal at most 1 ms and 3 ms) and how many game seconds one wall
// second simulates, on the wall clock and on the thread's CPU clock. The session starts from a fresh
// in-memory save, so every run plays the same opening.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/autoplay/PlaySession.h"

namespace {

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

// state.range(0): game minutes played after the start.
void BM_AutoplaySession(benchmark::State& state) {
    const long long frames = state.range(0) * 60 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        PlaySessionSettings settings;
        settings.autoplay = true;
        settings.inMemoryStore = true;
        PlaySession session(settings);
        if (!session.Start()) {
            state.SkipWithError(session.error().c_str());
            return;
        }
        std::vector<double> frameMs;
        std::vector<double> cpuMs;
        frameMs.reserve(static_cast<std::size_t>(frames));
        cpuMs.reserve(static_cast<std::size_t>(frames));
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        for (long long i = 0; i < frames; ++i) {
            frameMs.push_back(session.Step());
            cpuMs.push_back(session.lastFrameCpuMs());
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        state.counters["median_ms"] = Quantile(frameMs, 0.5);
        state.counters["p99_ms"] = Quantile(frameMs, 0.99);
        state.counters["max_ms"] = Quantile(frameMs, 1.0);
        // The same on the thread's CPU clock: what the frame costs when the machine is shared.
        state.counters["cpu_median_ms"] = Quantile(cpuMs, 0.5);
        state.counters["cpu_p99_ms"] = Quantile(cpuMs, 0.99);
        state.counters["frames_over_5ms"] = static_cast<double>(session.slowFrames());
        state.counters["cpu_frames_over_5ms"] = static_cast<double>(session.slowCpuFrames());
        state.counters["game_s_per_wall_s"] = wall > 0.0 ? static_cast<double>(frames) / 60.0 / wall : 0.0;
        session.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoplaySession)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
