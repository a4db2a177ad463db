#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard-alphabet Base64 with "=" padding and no line breaks. Every 3 bytes are 4 characters of their
// own, so a text longer than one slice is cut into slices that run as jobs (see JobSystem); the result is
// the same as one pass, whatever the slice size or the number of threads.
class Base64 {
public:
    // Bytes per job when encoding (characters: 4/3 of it when decoding). 0: one pass on the calling thread.
    static constexpr std::size_t defaultSliceBytes = std::size_t{48} * 1024;
    static constexpr std::size_t onePass = 0;

    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes, std::size_t sliceBytes = defaultSliceBytes);

    // Strict: the length must be a multiple of 4, only alphabet characters, at most two "=" and only at the
    // end, and the unused bits of the last group zero. Anything else (whitespace too) gives no value, so a
    // damaged text is never decoded into something that merely looks plausible.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text,
                                                           std::size_t sliceBytes = defaultSliceBytes);
};
