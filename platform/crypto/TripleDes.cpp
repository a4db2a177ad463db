#include "platform/crypto/TripleDes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {
constexpr int blockSize = 8;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context MakeContext(const TripleDes::Key& key, bool encrypt) {
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        // Only a broken OpenSSL installation gets here; nothing sensible can go on without the cipher.
        throw std::runtime_error("Triple DES is not available from OpenSSL");
    }
    return context;
}

// EVP takes int lengths; the save is far below that, so feed it in slices to stay correct for any size.
constexpr std::size_t sliceSize = std::size_t{1} << 30;
}  // namespace

std::vector<std::uint8_t> TripleDes::Encrypt(const Key& key, std::span<const std::uint8_t> plain) {
    const Context context = MakeContext(key, true);
    std::vector<std::uint8_t> out(plain.size() / blockSize * blockSize + blockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < plain.size(); offset += sliceSize) {
        const std::size_t slice = std::min(sliceSize, plain.size() - offset);
        int length = 0;
        EVP_CipherUpdate(context.get(), out.data() + written, &length, plain.data() + offset,
                         static_cast<int>(slice));
        written += static_cast<std::size_t>(length);
    }
    int length = 0;
    EVP_CipherFinal_ex(context.get(), out.data() + written, &length);
    written += static_cast<std::size_t>(length);
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> TripleDes::Decrypt(const Key& key,
                                                            std::span<const std::uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % blockSize != 0) return std::nullopt;
    const Context context = MakeContext(key, false);
    std::vector<std::uint8_t> out(cipher.size() + blockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < cipher.size(); offset += sliceSize) {
        const std::size_t slice = std::min(sliceSize, cipher.size() - offset);
        int length = 0;
        if (EVP_CipherUpdate(context.get(), out.data() + written, &length, cipher.data() + offset,
                             static_cast<int>(slice)) != 1) {
            return std::nullopt;
        }
        written += static_cast<std::size_t>(length);
    }
    int length = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &length) != 1) return std::nullopt;
    written += static_cast<std::size_t>(length);
    out.resize(written);
    return out;
}
