/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time. Encode and
 * Decode size their output first, then hand the whole groups to EncodeGroups or DecodeGroups, in
 * one call or as jobs when GroupsPerSlice gives a slice size. Slices write to disjoint ranges of
 * the output, so they need no lock. The short last group, with its "=" signs, is handled
 * afterwards on the calling thread.
 */
#include "platform/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/jobs/JobSystem.h"

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot clash with a decoded value, as those run from 0 to 63.
constexpr std::uint8_t invalid = 0xFF;

// Inverts the alphabet at compile time: 'A' gives 0, '/' gives 63. The index is cast to unsigned
// char because a plain char may be negative. "=" stays invalid, so padding in the wrong place
// fails like a foreign character.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) entry = invalid;
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}
constexpr std::array<std::uint8_t, 256> decodeTable = MakeDecodeTable();

// Whole groups: groups * 3 bytes into groups * 4 characters.
void EncodeGroups(const std::uint8_t* in, std::size_t groups, char* o) {
    for (std::size_t g = 0; g < groups; ++g, in += 3) {
        // Three bytes make 24 bits, read out as four 6-bit indexes from the top: 77, 97, 110 give
        // 19, 22, 5, 46, which is "TWFu".
        const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        *o++ = alphabet[(group >> 18) & 63];
        *o++ = alphabet[(group >> 12) & 63];
        *o++ = alphabet[(group >> 6) & 63];
        *o++ = alphabet[group & 63];
    }
}

// Whole groups of four alphabet characters into three bytes each; false at the first other character.
bool DecodeGroups(const char* in, std::size_t groups, std::uint8_t* o) {
    for (std::size_t g = 0; g < groups; ++g, in += 4) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint8_t value = decodeTable[static_cast<unsigned char>(in[k])];
            if (value == invalid) return false;
            group = (group << 6) | value;
        }
        *o++ = static_cast<std::uint8_t>(group >> 16);
        *o++ = static_cast<std::uint8_t>(group >> 8);
        *o++ = static_cast<std::uint8_t>(group);
    }
    return true;
}

// Groups per job for a slice size in bytes, or 0 for one pass on the calling thread.
std::size_t GroupsPerSlice(std::size_t groups, std::size_t sliceBytes) {
    if (sliceBytes == Base64::onePass) return 0;
    // Rounded down to whole groups but at least one: the default 49152 bytes make 16384 groups. A
    // text of just that many groups still goes in one pass.
    const std::size_t perSlice = std::max<std::size_t>(1, sliceBytes / 3);
    return groups > perSlice ? perSlice : 0;
}
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes, std::size_t sliceBytes) {
    std::string out;
    // Rounds up to whole groups: 5 bytes give 7 / 3 * 4 = 8 characters.
    out.resize((bytes.size() + 2) / 3 * 4);
    const std::size_t groups = bytes.size() / 3;
    const std::uint8_t* in = bytes.data();
    char* o = out.data();
    if (const std::size_t perSlice = GroupsPerSlice(groups, sliceBytes)) {
        JobSystem::ScheduleBatches(groups, perSlice,
                                   [in, o](std::size_t begin, std::size_t end) {
                                       EncodeGroups(in + begin * 3, end - begin, o + begin * 4);
                                   })
            .Complete();
    } else {
        EncodeGroups(in, groups, o);
    }
    const std::size_t i = groups * 3;
    // Neither branch above moved this pointer, so step past the whole groups here.
    o += groups * 4;
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: a single byte 65 gives indexes 16 and 16, so "QQ==".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
        *o++ = alphabet[(group >> 18) & 63];
        *o++ = alphabet[(group >> 12) & 63];
        *o++ = rest == 2 ? alphabet[(group >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::size_t sliceBytes) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    // The groups before a padded last one are whole; the padded one is read on its own below.
    const std::size_t groups = (text.size() - padding) / 4;
    std::vector<std::uint8_t> out(groups * 3);
    const char* in = text.data();
    std::uint8_t* o = out.data();
    if (const std::size_t perSlice = GroupsPerSlice(groups, sliceBytes)) {
        // Slices only ever store true, so their order does not matter. It is read after Complete,
        // when no slice still uses it or the output.
        std::atomic<bool> bad{false};
        JobSystem::ScheduleBatches(groups, perSlice,
                                   [in, o, &bad](std::size_t begin, std::size_t end) {
                                       if (!DecodeGroups(in + begin * 4, end - begin, o + begin * 3))
                                           bad.store(true, std::memory_order_relaxed);
                                   })
            .Complete();
        if (bad.load()) return std::nullopt;
    } else if (!DecodeGroups(in, groups, o)) {
        return std::nullopt;
    }
    if (padding > 0) {
        // The last group: 2 characters for one byte, 3 for two bytes.
        const std::size_t i = groups * 4;
        const std::size_t chars = 4 - padding;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < chars; ++k) {
            const std::uint8_t value = decodeTable[static_cast<unsigned char>(text[i + k])];
            if (value == invalid) return std::nullopt;
            group = (group << 6) | value;
        }
        // Two characters carry 12 bits, of which the low 4 are unused: "QQ==" gives 1040, and 1040
        // >> 4 is 65. "QR==" gives 1041 and is refused, so one byte has just one accepted
        // spelling.
        if (padding == 2) {
            if ((group & 0x0F) != 0) return std::nullopt;
            out.push_back(static_cast<std::uint8_t>(group >> 4));
        } else {
            // Three characters carry 18 bits, the low 2 unused: "QUI=" gives 66824, which splits
            // into 65 and 66.
            if ((group & 0x03) != 0) return std::nullopt;
            out.push_back(static_cast<std::uint8_t>(group >> 10));
            out.push_back(static_cast<std::uint8_t>(group >> 2));
        }
    }
    return out;
}
