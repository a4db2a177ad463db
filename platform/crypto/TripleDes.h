#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Two-key Triple DES (first 8 key bytes are keys one and three, the last 8 key two), ECB mode, PKCS#7
// padding, no initialization vector. The whole buffer goes through one final transform.
class TripleDes {
public:
    using Key = std::array<std::uint8_t, 16>;

    TripleDes() = delete;

    // Always one to eight bytes longer than the input: an empty input gives one block of padding.
    static std::vector<std::uint8_t> Encrypt(const Key& key, std::span<const std::uint8_t> plain);

    // No value when the length is not a whole number of blocks or the padding does not check out
    // (a wrong key or a damaged text).
    static std::optional<std::vector<std::uint8_t>> Decrypt(const Key& key,
                                                            std::span<const std::uint8_t> cipher);
};
