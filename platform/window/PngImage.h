#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An 8-bit RGBA picture, rows top first (as PNG stores them).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// Screenshots without an image library: 8-bit RGBA PNG, each row behind the filter that shrinks it
// most, deflated with the fixed codes (stored blocks where that does not shrink them). The reader takes
// what such writers make (8-bit RGBA, no interlace, any row filter, stored and fixed-code blocks) and
// refuses anything else, such as the dynamic codes most other writers use.
class PngImage {
public:
    PngImage() = delete;

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);

    // Empty for an image whose size does not match its pixels (logged).
    static std::vector<std::uint8_t> Encode(const RgbaImage& image);
    // nullopt (logged with the reason) for bytes that are not such a PNG or fail a checksum.
    static std::optional<RgbaImage> Decode(const std::vector<std::uint8_t>& bytes);

    static bool Write(const std::string& path, const RgbaImage& image);  // false (logged) on failure
    static std::optional<RgbaImage> Read(const std::string& path);
};
