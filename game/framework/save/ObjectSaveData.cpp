/*
 * Keeps a scene object's named values as a list of pairs and makes the random ids that identify
 * records. Lookups walk the list from the front and stop at the first match, so when a key occurs
 * twice, the later pair is neither found nor changed by key.
 */
#include "game/framework/save/ObjectSaveData.h"

#include <cstdint>
#include <random>

namespace {

// GUIDs must differ between runs and devices, so they draw from their own seeded engine rather than the
// game's (possibly fixed-seed) random source.
std::mt19937_64& GuidEngine() {
    // Each thread seeds its own engine on first use, so drawing a number needs no lock.
    thread_local std::mt19937_64 engine{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    return engine;
}

}  // namespace

bool ObjectSaveData::IsKeyExists(std::string_view key) const {
    return GetValueByKey(key) != nullptr;
}

const GenericKeyValuePair::AnyValue* ObjectSaveData::GetValueByKey(std::string_view key) const {
    for (const auto& pair : genericValues)
        if (pair.Key == key) return &pair.Value;
    return nullptr;
}

void ObjectSaveData::AddGenericValue(std::string key, GenericKeyValuePair::AnyValue value) {
    genericValues.emplace_back(std::move(key), std::move(value));
}

void ObjectSaveData::SetGenericValue(std::string_view key, GenericKeyValuePair::AnyValue value) {
    for (auto& pair : genericValues) {
        if (pair.Key == key) {
            pair.Value = std::move(value);
            return;
        }
    }
    genericValues.emplace_back(std::string(key), std::move(value));
}

void ObjectSaveData::ChangeGenericValue(std::string_view key, GenericKeyValuePair::AnyValue value) {
    for (auto& pair : genericValues) {
        if (pair.Key == key) {
            pair.Value = std::move(value);
            return;
        }
    }
}

void ObjectSaveData::CreateGUID() {
    // Random (version 4) GUID, the form the content's pre-placed ids have.
    std::uint64_t high = GuidEngine()();
    std::uint64_t low = GuidEngine()();
    // Bits 12 to 15 of high become 4, which is the 13th hex digit; the top two bits of low become
    // 10, so the 17th digit is 8, 9, a or b.
    high = (high & ~0xF000ull) | 0x4000ull;
    low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(36, '-');
    int pos = 0;
    auto put = [&](std::uint64_t word, int from, int count) {
        for (int i = 0; i < count; ++i) {
            // pos runs on across both calls and steps over the dashes already in the text, so the
            // digits of low start at index 19.
            if (pos == 8 || pos == 13 || pos == 18 || pos == 23) ++pos;
            text[pos++] = digits[(word >> (60 - 4 * (from + i))) & 0xF];
        }
    };
    put(high, 0, 16);
    put(low, 0, 16);
    guid = std::move(text);
}
