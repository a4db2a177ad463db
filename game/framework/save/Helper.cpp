/*
 * Turns a save record into text fit for storage and back again. Writing runs Serialize and then
 * Encrypt; reading runs Decrypt and then Deserialize, so each step must stay the exact inverse of
 * its partner. Both cipher directions take their key from CipherKey. The reading steps answer bad
 * input with no value after logging an error, so a caller tests each result before going on.
 */
#include "game/framework/save/Helper.h"

#include <cstdint>
#include <exception>
#include <span>

#include "BuildSettings.h"
#include "game/framework/save/SaveStateXml.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/TripleDes.h"
#include "platform/log/Log.h"

namespace {
// The one place that reads the pass phrase. Changing it makes every stored save unreadable.
const TripleDes::Key& CipherKey() {
    // Built on the first call and reused afterwards; the 16 digest bytes supply the two 8-byte
    // keys of two-key Triple DES.
    static const TripleDes::Key key = [] {
        const std::string_view hash = BuildSettings::savePassPhrase;
        return Md5::Digest({reinterpret_cast<const std::uint8_t*>(hash.data()), hash.size()});
    }();
    return key;
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The second byte decides the special cases: after E0 it must be at least A0, so E0 80 80
        // (an overlong zero) fails, and after ED at most 9F, so ED A0 80 (the surrogate U+D800)
        // fails.
        std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input fails here, before the reads below could run
        // past the last byte.
        if (i + length > n) return false;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}
}  // namespace

std::string Helper::Encrypt(std::string_view text) {
    return Base64::Encode(TripleDes::Encrypt(CipherKey(), Bytes(text)));
}

std::optional<std::string> Helper::Decrypt(std::string_view text) {
    const auto cipher = Base64::Decode(text);
    if (!cipher) {
        Log::Error("Save text is not valid Base64 (" + std::to_string(text.size()) + " characters)");
        return std::nullopt;
    }
    const auto plain = TripleDes::Decrypt(CipherKey(), *cipher);
    if (!plain) {
        Log::Error("Save text does not decipher: wrong length or padding (" + std::to_string(cipher->size()) +
                   " bytes); a damaged save or a different pass phrase");
        return std::nullopt;
    }
    // A wrong key can by chance leave valid padding, so this test catches garbage that the padding
    // check let through.
    if (!IsValidUtf8(*plain)) {
        Log::Error("Deciphered save text is not UTF-8");
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

template <>
std::string Helper::Serialize<SaveState>(const SaveState& value) {
    return SaveStateXml::Write(value);
}

template <>
std::optional<SaveState> Helper::Deserialize<SaveState>(std::string_view text, int* skippedParts) {
    try {
        return SaveStateXml::Read(text, skippedParts);
    } catch (const std::exception& e) {
        Log::Error(std::string("Save text could not be read: ") + e.what());
        return std::nullopt;
    }
}
