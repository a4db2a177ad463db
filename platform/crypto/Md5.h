#pragma once
#include <array>
#include <cstdint>
#include <span>

// MD5 digest through OpenSSL. Used to turn a pass phrase into a cipher key, not for security.
class Md5 {
public:
    Md5() = delete;

    static std::array<std::uint8_t, 16> Digest(std::span<const std::uint8_t> bytes);
};
