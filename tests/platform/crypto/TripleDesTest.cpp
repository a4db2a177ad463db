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

namespace {
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t x = 2463534242u;
    for (std::uint8_t& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}
}  // namespace

// Slices of whole blocks on the job runner give the bytes of one pass: every tail length (so every padding
// length), sizes at and around slice edges, and slice sizes that are not a multiple of the block.
TEST(TripleDes, SlicedGivesTheBytesOfOnePassAtEverySize) {
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 80; ++size) sizes.push_back(size);
    for (std::size_t size : {1023u, 1024u, 1025u, 65535u, 65536u, 65543u, 300001u}) sizes.push_back(size);
    for (const std::size_t slice : {std::size_t{8}, std::size_t{13}, std::size_t{24}, std::size_t{4096},
                                    TripleDes::defaultSliceBytes}) {
        for (const std::size_t size : sizes) {
            SCOPED_TRACE(::testing::Message() << "size " << size << ", slice " << slice);
            const std::vector<std::uint8_t> plain = Pattern(size);
            const std::vector<std::uint8_t> whole = TripleDes::Encrypt(key, plain, TripleDes::onePass);
            const std::vector<std::uint8_t> sliced = TripleDes::Encrypt(key, plain, slice);
            ASSERT_EQ(sliced, whole);
            const auto back = TripleDes::Decrypt(key, whole, slice);
            ASSERT_TRUE(back.has_value());
            ASSERT_EQ(*back, plain);
        }
    }
}

// A sliced decipher checks the padding as one pass does: the last block's count must be 1 to 8 and
// repeated that often. The ciphertext of 16 chosen bytes without their padding block deciphers to them.
TEST(TripleDes, SlicedDecipherChecksThePaddingAsOnePassDoes) {
    struct Case {
        std::vector<std::uint8_t> lastBlock;
        bool valid;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 1}, true},   {{8, 8, 8, 8, 8, 8, 8, 8}, true}, {{9, 9, 9, 9, 9, 3, 3, 3}, true},
        {{1, 2, 3, 4, 5, 6, 7, 0}, false},  {{9, 9, 9, 9, 9, 9, 9, 9}, false},
        {{1, 2, 3, 4, 5, 3, 2, 3}, false},  {{7, 8, 8, 8, 8, 8, 8, 8}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> plain = Pattern(8);
        plain.insert(plain.end(), c.lastBlock.begin(), c.lastBlock.end());
        std::vector<std::uint8_t> cipher = TripleDes::Encrypt(key, plain, TripleDes::onePass);
        cipher.resize(16);
        const auto whole = TripleDes::Decrypt(key, cipher, TripleDes::onePass);
        const auto sliced = TripleDes::Decrypt(key, cipher, 8);
        EXPECT_EQ(whole.has_value(), c.valid) << int(c.lastBlock.back());
        EXPECT_EQ(sliced, whole) << int(c.lastBlock.back());
    }
}
