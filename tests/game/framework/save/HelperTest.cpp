/*
 * Pins the cipher for save texts from three sides: fixed results made with openssl, round trips
 * through Encrypt and Decrypt, and damaged texts that Decrypt must refuse. A refusal is an empty
 * optional plus one logged error, which lets a caller tell a bad save from a saved empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/framework/save/Helper.h"
#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"

// Expected texts from the command line, with the build's pass phrase:
//   printf '%s' TEXT | openssl enc -des-ede -K "$(printf '%s' PHRASE | openssl md5 -r | cut -c1-32)" -nosalt
//   -base64 -A
// They fail when the pass phrase changes, which must never happen between releases.
TEST(HelperCipher, MatchesOpensslCommandLine) {
    EXPECT_EQ(Helper::Encrypt(""), "7DuQcy6sRi4=");
    EXPECT_EQ(Helper::Encrypt("Dig for treasure: Grüße, 宝物!"),
              "h6vr4bkRb1isDQjkHOjU5XahrEPY8xGztHtA1XBlDT/9f3JLn+GwZA==");
}

TEST(HelperCipher, EmptyTextIsOneBlockOfPadding) {
    const std::string encrypted = Helper::Encrypt("");
    // Padding adds a whole 8-byte block even when there is no text, and 8 bytes make 12 Base64
    // characters.
    EXPECT_EQ(encrypted.size(), 12u);
    const auto decrypted = Helper::Decrypt(encrypted);
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_EQ(*decrypted, "");
}

TEST(HelperCipher, RoundTripsLongNonAsciiText) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    for (int i = 0; i < 5000; ++i) text += "Schätze 宝 🪙 " + std::to_string(i) + "\n";
    const std::string encrypted = Helper::Encrypt(text);
    EXPECT_EQ(encrypted.find_first_of("\r\n"), std::string::npos);
    const auto decrypted = Helper::Decrypt(encrypted);
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_EQ(*decrypted, text);
}

TEST(HelperCipher, RejectsDamagedTextWithAnErrorLine) {
    const std::string good = Helper::Encrypt("Dig for treasure: Grüße, 宝物!");
    const std::vector<std::uint8_t> cipher = *Base64::Decode(good);  // five blocks
    auto encode = [](std::vector<std::uint8_t> bytes) { return Base64::Encode(bytes); };
    auto flipped = [&](std::size_t index) {
        std::vector<std::uint8_t> bytes = cipher;
        bytes[index] ^= 0x10;
        return encode(bytes);
    };

    struct Case {
        const char* what;
        std::string text;
    };
    // The good text is 34 bytes, padded to 40. Cutting 3 leaves 37, which is no whole number of
    // blocks; cutting 8 leaves 32, whose last plain byte is 0x89 from inside 物 and no padding
    // length. A flipped bit in byte 0 spoils just the first block, since blocks are ciphered
    // independently, so the padding still holds and the UTF-8 check has to refuse the text.
    const Case cases[] = {
        {"not Base64", "this is not a save"},
        {"line break", good.substr(0, 8) + "\n" + good.substr(8)},
        {"empty", ""},
        {"not whole blocks", encode({cipher.begin(), cipher.end() - 3})},
        {"last block missing", encode({cipher.begin(), cipher.end() - 8})},
        {"padding broken", flipped(cipher.size() - 1)},
        {"garbage that is not UTF-8", flipped(0)},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Helper::Decrypt(c.text).has_value()) << c.what;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << c.what;
    }
}
