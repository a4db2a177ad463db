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

TEST(PngImage, RoundTripsOneAndManyStoredBlocks) {
    // 1 x 1: one block; 200 x 120: 96,120 bytes of rows, two blocks and a partial one.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{200, 120}}) {
        const RgbaImage image = Gradient(width, height);
        const std::vector<std::uint8_t> bytes = PngImage::Encode(image);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        const auto decoded = PngImage::Decode(bytes);
        ASSERT_TRUE(decoded) << width << " x " << height;
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->pixels, image.pixels) << "rows top first, every byte kept";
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
    EXPECT_GE(log.CountContaining("PNG not"), 5);
}
