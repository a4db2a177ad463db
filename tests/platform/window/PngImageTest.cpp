#include "platform/window/PngImage.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/log/Log.h"

namespace {

RgbaImage Gradient(int width, int height) {
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    }
    return image;
}

}  // namespace

TEST(PngImage, ChecksumsMatchTheirPublishedCheckValues) {
    const auto* digits = reinterpret_cast<const std::uint8_t*>("123456789");
    EXPECT_EQ(PngImage::Crc32(digits, 9), 0xCBF43926u);
    const auto* word = reinterpret_cast<const std::uint8_t*>("Wikipedia");
    EXPECT_EQ(PngImage::Adler32(word, 9), 0x11E60398u);
    // Longer than one modulo run, so the running sums wrap as they must.
    std::vector<std::uint8_t> ones(100000, 0xff);
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : ones) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(PngImage::Adler32(ones.data(), ones.size()), (b << 16) | a);
}

// Every byte comes back, whichever way a block was packed: a gradient and flat areas shrink through the
// row filters and the fixed codes, noise that would not shrink goes into stored blocks.
TEST(PngImage, RoundTripsCompressedAndStoredBlocks) {
    RgbaImage flat{720, 1280, std::vector<std::uint8_t>(720u * 1280u * 4u, 200)};
    for (int y = 600; y < 700; ++y)
        for (int x = 100; x < 300; ++x) flat.at(x, y)[1] = 40;  // a box on a floor
    RgbaImage noise{64, 300, std::vector<std::uint8_t>(64u * 300u * 4u)};
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise.pixels)
        byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
    struct Case {
        const char* name;
        RgbaImage image;
        double largestShare;  // of the file against the raw rows
    };
    const Case cases[] = {
        {"one pixel", Gradient(1, 1), 100.0},
        {"gradient", Gradient(200, 120), 0.5},
        {"flat", flat, 0.01},
        {"noise", noise, 1.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = PngImage::Encode(c.image);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        EXPECT_LT(static_cast<double>(bytes.size()),
                  c.largestShare * static_cast<double>(c.image.pixels.size()));
        const auto decoded = PngImage::Decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, c.image.width);
        EXPECT_EQ(decoded->height, c.image.height);
        EXPECT_EQ(decoded->pixels, c.image.pixels) << "rows top first, every byte kept";
    }
}

TEST(PngImage, RefusesMismatchedPixelsAndDamagedFiles) {
    LogCapture log;
    EXPECT_TRUE(PngImage::Encode(RgbaImage{4, 4, std::vector<std::uint8_t>(10)}).empty());
    EXPECT_TRUE(PngImage::Encode(RgbaImage{0, 0, {}}).empty());

    const std::vector<std::uint8_t> good = PngImage::Encode(Gradient(16, 16));
    std::vector<std::uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x01;  // inside the pixel data: the chunk's CRC no longer matches
    EXPECT_FALSE(PngImage::Decode(flipped));
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() - 20));
    EXPECT_FALSE(PngImage::Decode(cut));
    EXPECT_FALSE(PngImage::Decode({'G', 'I', 'F', '8'}));

    // Well-formed chunks around a hostile stream: a copy from before the start, dynamic codes.
    auto withStream = [](std::vector<std::uint8_t> deflate) {
        std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        auto chunk = [&png](const char* type, std::vector<std::uint8_t> data) {
            const auto size = static_cast<std::uint32_t>(data.size());
            for (int shift = 24; shift >= 0; shift -= 8)
                png.push_back(static_cast<std::uint8_t>(size >> shift));
            std::vector<std::uint8_t> typed(type, type + 4);
            typed.insert(typed.end(), data.begin(), data.end());
            const std::uint32_t crc = PngImage::Crc32(typed.data(), typed.size());
            png.insert(png.end(), typed.begin(), typed.end());
            for (int shift = 24; shift >= 0; shift -= 8)
                png.push_back(static_cast<std::uint8_t>(crc >> shift));
        };
        chunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0});
        deflate.insert(deflate.begin(), {0x78, 0x01});
        deflate.insert(deflate.end(), {0, 0, 0, 0});
        chunk("IDAT", deflate);
        chunk("IEND", {});
        return png;
    };
    EXPECT_FALSE(PngImage::Decode(withStream({0x03, 0x02})));  // fixed block: length 3 at distance 1
    EXPECT_FALSE(PngImage::Decode(withStream({0x05, 0x00})));  // a block with dynamic codes
    EXPECT_EQ(log.CountContaining("a copy reaches before the stream"), 1);
    EXPECT_EQ(log.CountContaining("only stored and fixed-code deflate blocks are read"), 1);
    EXPECT_GE(log.CountContaining("PNG not"), 7);
}
