#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard-alphabet Base64 with "=" padding and no line breaks.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Strict: the length must be a multiple of 4, only alphabet characters, at most two "=" and only at the
    // end, and the unused bits of the last group zero. Anything else (whitespace too) gives no value, so a
    // damaged text is never decoded into something that merely looks plausible.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
