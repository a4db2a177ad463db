#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Md5.h"
#include "platform/crypto/TripleDes.h"

namespace {
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

const TripleDes::Key key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef,
                            0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10};
}  // namespace

TEST(Md5, MatchesTheKnownDigests) {
    EXPECT_EQ(Hex(Md5::Digest(Bytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Md5::Digest(Bytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

// Expected values from: openssl enc -des-ede -K 0123456789abcdeffedcba9876543210 -nosalt | xxd -p
// (identical to -des-ede3 with the key 0123456789abcdef fedcba9876543210 0123456789abcdef: keys one and three
// equal).
TEST(TripleDes, MatchesOpensslCommandLine) {
    struct Case {
        const char* plain;
        const char* cipherHex;
    };
    const Case cases[] = {
        {"", "2e24eeb85aef49ae"},                          // one whole block of padding
        {"12345678", "41d2ffba3cdc15fe2e24eeb85aef49ae"},  // a full block still gets a padding block
        {"The quick brown fox jumps", "ae904afd69fe1c514be1efd932e34fac4bbc5fdd3ab5e1b2e12aded2a33e081a"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> cipher = TripleDes::Encrypt(key, Bytes(c.plain));
        EXPECT_EQ(Hex(cipher), c.cipherHex) << c.plain;
        const auto plain = TripleDes::Decrypt(key, cipher);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(std::string(plain->begin(), plain->end()), c.plain);
    }
}

TEST(TripleDes, RejectsWrongLengthWrongKeyAndBadPadding) {
    const std::vector<std::uint8_t> cipher = TripleDes::Encrypt(key, Bytes("The quick brown fox jumps"));

    EXPECT_FALSE(TripleDes::Decrypt(key, {}).has_value());
    EXPECT_FALSE(TripleDes::Decrypt(key, std::span(cipher).first(cipher.size() - 1)).has_value());

    // A wrong key or a flipped last block almost always breaks the padding; these two do.
    TripleDes::Key otherKey = key;
    otherKey[15] ^= 0x02;
    EXPECT_FALSE(TripleDes::Decrypt(otherKey, cipher).has_value());
    std::vector<std::uint8_t> tampered = cipher;
    tampered.back() ^= 0x01;
    EXPECT_FALSE(TripleDes::Decrypt(key, tampered).has_value());
}
