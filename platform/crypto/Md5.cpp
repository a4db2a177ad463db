/*
 * Hashes a byte span in one OpenSSL call and returns the 16 bytes by value, keeping no state
 * between calls.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <cassert>

std::array<std::uint8_t, 16> Md5::Digest(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    const int ok = EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    assert(ok == 1 && length == digest.size());
    (void)ok;
    return digest;
}
