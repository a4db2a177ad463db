#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Two-key Triple DES (first 8 key bytes are keys one and three, the last 8 key two), ECB mode, PKCS#7
// padding, no initialization vector. ECB enciphers every 8-byte block on its own, so a text longer than
// one slice is cut into slices of whole blocks that run as jobs (see JobSystem); the bytes are the same
// as one pass over the whole text, whatever the slice size or the number of threads.
class TripleDes {
public:
    using Key = std::array<std::uint8_t, 16>;

    // Bytes per job; a multiple of the block. 0 as a slice size: one pass on the calling thread.
    static constexpr std::size_t defaultSliceBytes = std::size_t{32} * 1024;
    static constexpr std::size_t onePass = 0;

    TripleDes() = delete;

    // Always one to eight bytes longer than the input: an empty input gives one block of padding.
    static std::vector<std::uint8_t> Encrypt(const Key& key, std::span<const std::uint8_t> plain,
                                             std::size_t sliceBytes = defaultSliceBytes);

    // No value when the length is not a whole number of blocks or the padding does not check out
    // (a wrong key or a damaged text).
    static std::optional<std::vector<std::uint8_t>> Decrypt(const Key& key,
                                                            std::span<const std::uint8_t> cipher,
                                                            std::size_t sliceBytes = defaultSliceBytes);
};
