// Cost of writing and reading the whole save on a late-game record, against the cost of the cipher alone
// on the same bytes. The goal: Save (serialize + encipher + Base64 + store write) within 1.3x of the
// Triple DES pass alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/framework/save/Helper.h"
#include "game/framework/save/SaveManager.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/TripleDes.h"
#include "support/TestEngine.h"

namespace {

constexpr int groundCount = 3;
constexpr int verticesPerGround = 10000;
constexpr int stackedItems = 300;

// Three dug-up grounds saved as per-object vertex arrays, and a full player stack.
SaveState LargeRecord() {
    SaveState state;
    state.LoadPreCreatedSaveState();
    state.levelObjectsSaveData.levelID = 12;
    for (int g = 0; g < groundCount; ++g) {
        ObjectSaveData ground;
        ground.isPreplaced = true;
        ground.isStatic = true;
        ground.position = Vector3(40.0f * g, 0.0f, 12.5f);
        std::vector<Vector3> vertices;
        vertices.reserve(verticesPerGround);
        for (int i = 0; i < verticesPerGround; ++i) {
            const float x = static_cast<float>(i % 100) * 0.35f;
            const float z = static_cast<float>(i / 100) * 0.35f;
            // Dug vertices sit at uneven depths, so they print with most of their digits.
            const float y =
                -0.6f * std::sin(x * 1.37f + g) * std::cos(z * 0.91f) - 0.013f * static_cast<float>(i % 7);
            vertices.emplace_back(x, y, z);
        }
        ground.AddGenericValue("vertices", std::move(vertices));
        ground.AddGenericValue("isDug", true);
        state.levelObjectsSaveData.levelSavableObjects.push_back(std::move(ground));
    }
    for (int i = 0; i < stackedItems; ++i) {
        CollectableItemData item;
        const bool ingot = i % 3 == 0;
        item.itemType = ingot ? CollectableItemType::Ingot : CollectableItemType::Dirt;
        item.poolType = ingot ? Pools::Types::SilverIngot : Pools::Types::Dirt;
        item.value = ingot ? 40 + i % 11 : 1;
        state.playerStackData.push_back(item);
    }
    return state;
}

// An engine with a live manager holding the large record, on an in-memory store.
struct SaveFixture {
    TestEngine engine;
    SaveManager* manager = nullptr;

    SaveFixture() {
        manager = &engine.Spawn<SaveManager>("SaveManager");
        manager->state = LargeRecord();
        manager->Save();
    }
};

void ReportSizes(benchmark::State& state, const SaveState& record) {
    const std::string xml = Helper::Serialize(record);
    state.counters["xml_bytes"] = static_cast<double>(xml.size());
    state.counters["stored_chars"] = static_cast<double>(Helper::Encrypt(xml).size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

void BM_SaveManagerSave(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) {
        fixture.manager->Save();
        benchmark::ClobberMemory();
    }
    ReportSizes(state, fixture.manager->state);
}

void BM_SaveManagerLoad(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) {
        fixture.manager->Load();
        benchmark::DoNotOptimize(fixture.manager->state.levelObjectsSaveData.levelSavableObjects.data());
    }
    ReportSizes(state, fixture.manager->state);
}

// The cipher's share of Save: the same UTF-8 bytes, without serializing, Base64 or the store.
void BM_TripleDesAlone(benchmark::State& state) {
    const std::string xml = Helper::Serialize(LargeRecord());
    const std::string_view phrase = "bench key phrase";  // any key costs the same
    const TripleDes::Key key =
        Md5::Digest({reinterpret_cast<const std::uint8_t*>(phrase.data()), phrase.size()});
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size());
    for (auto _ : state) {
        std::vector<std::uint8_t> cipher = TripleDes::Encrypt(key, bytes);
        benchmark::DoNotOptimize(cipher.data());
    }
    state.counters["xml_bytes"] = static_cast<double>(xml.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

// Serializing alone, to see where Save's time goes beyond the cipher.
void BM_SerializeAlone(benchmark::State& state) {
    const SaveState record = LargeRecord();
    for (auto _ : state) {
        std::string xml = Helper::Serialize(record);
        benchmark::DoNotOptimize(xml.data());
    }
    ReportSizes(state, record);
}

}  // namespace

BENCHMARK(BM_TripleDesAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManagerSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManagerLoad)->Unit(benchmark::kMillisecond);
