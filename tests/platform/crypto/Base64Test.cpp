#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Base64.h"

namespace {
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}
}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded) << c.plain;
        const auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(Text(*decoded), c.plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    for (std::size_t length = 253; length <= 256; ++length) {
        const std::span<const std::uint8_t> part(bytes.data(), length);
        const std::string encoded = Base64::Encode(part);
        EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, std::vector<std::uint8_t>(part.begin(), part.end()));
    }
}

TEST(Base64, RejectsAnythingThatIsNotCanonical) {
    const char* bad[] = {
        "Zm9",       // length not a multiple of 4
        "Zm9v\n",    // line break
        "Zm 9",      // space
        "Zm9-",      // URL-safe alphabet
        "Z===",      // three padding characters
        "Zg=a",      // padding in the middle
        "=Zg=",      // padding first
        "Zh==",      // unused bits set
        "Zm9=Zm9v",  // padding before the end
        "Zm8\xc3",   // non-ASCII
    };
    for (const char* text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

// Slices on the job runner give the text of one pass, and read it back the same way, at every tail length
// and around slice edges; a bad character in a late slice still fails the whole text.
TEST(Base64, SlicedGivesTheTextOfOnePassAtEverySize) {
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 40; ++size) sizes.push_back(size);
    for (std::size_t size : {3071u, 3072u, 3073u, 49151u, 49152u, 49153u, 200002u}) sizes.push_back(size);
    for (const std::size_t slice : {std::size_t{1}, std::size_t{4}, std::size_t{3000}, Base64::defaultSliceBytes}) {
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(::testing::Message() << "size " << size << ", slice " << slice);
            std::vector<std::uint8_t> bytes(size);
            for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + i / 7);
            const std::string whole = Base64::Encode(bytes, Base64::onePass);
            ASSERT_EQ(Base64::Encode(bytes, slice), whole);
            const auto back = Base64::Decode(whole, slice);
            ASSERT_TRUE(back.has_value());
            ASSERT_EQ(*back, bytes);
            if (whole.size() >= 8) {
                std::string damaged = whole;
                damaged[damaged.size() - 5] = '*';
                EXPECT_FALSE(Base64::Decode(damaged, slice).has_value());
            }
        }
    }
}
