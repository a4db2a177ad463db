// The main thread's stall for one save cycle of the real game: a twenty-minute autoplay run builds the
// save in the set-up (on a real store file), then every iteration is one whole cycle, from the savers'
// writes through the XML, the cipher and Base64 to the store's commit on disk. Goal: at most 6 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/autoplay/PlaySession.h"
#include "game/framework/save/Helper.h"
#include "game/framework/save/SaveManager.h"
#include "platform/storage/KeyValueStore.h"

namespace {

constexpr int setupMinutes = 20;

double MsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_SaveCycle(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("digsite-bench-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        PlaySessionSettings settings;
        settings.autoplay = true;
        settings.dataDir = dir.string();
        PlaySession session(settings);
        if (!session.Start()) {
            state.SkipWithError(session.error().c_str());
            return;
        }
        for (long long frame = 0; frame < setupMinutes * 60 * 60; ++frame) session.Step();

        for (auto _ : state) {
            session.SaveNow();
            benchmark::ClobberMemory();
        }

        // Where the stall goes, each part timed once more on the same record.
        SaveManager& saves = *SaveManager::Instance;
        KeyValueStore& store = *KeyValueStore::Current();
        auto begin = std::chrono::steady_clock::now();
        const std::string xml = Helper::Serialize(saves.state);
        state.counters["xml_ms"] = MsSince(begin);
        begin = std::chrono::steady_clock::now();
        const std::string text = Helper::Encrypt(xml);
        state.counters["cipher_base64_ms"] = MsSince(begin);
        store.SetString(SaveManager::saveKey, text);
        begin = std::chrono::steady_clock::now();
        store.Save();
        state.counters["store_ms"] = MsSince(begin);
        state.counters["xml_bytes"] = static_cast<double>(xml.size());
        state.counters["stored_chars"] = static_cast<double>(text.size());
        session.Close();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveCycle)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
