/*
 * Enciphers and deciphers whole buffers by one of two routes that give the same bytes, with Sliced
 * choosing between them. The one-pass route streams through a single context and lets OpenSSL add,
 * check and strip the padding. The sliced route turns OpenSSL's padding off, runs whole blocks
 * through CipherSliced, and does the padding by hand in Encrypt and Decrypt. A change to the
 * padding on one route must be matched on the other.
 */
#include "platform/crypto/TripleDes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/jobs/JobSystem.h"

namespace {
constexpr std::size_t blockSize = 8;

// Lets the unique_ptr free the context on each way out, exceptions included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Gives a context ready for Update calls, or throws; callers need no null check.
Context MakeContext(const TripleDes::Key& key, bool encrypt, bool padding) {
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        // Only a broken OpenSSL installation gets here; nothing sensible can go on without the cipher.
        throw std::runtime_error("Triple DES is not available from OpenSSL");
    }
    // Must follow the init call. With padding on, deciphering would hold back the last block until
    // a final step, which the slices do not make.
    if (!padding) EVP_CIPHER_CTX_set_padding(context.get(), 0);
    return context;
}

// EVP takes int lengths; the save is far below that, so feed it in pieces to stay correct for any size.
constexpr std::size_t pieceSize = std::size_t{1} << 30;

// Whole blocks in, the same number of bytes out, no padding: the part every slice does.
void CipherBlocks(EVP_CIPHER_CTX* context, const std::uint8_t* in, std::size_t size, std::uint8_t* out) {
    // A piece of 2^30 bytes fits an int and is a multiple of 8, so cutting here never splits a
    // block.
    for (std::size_t offset = 0; offset < size; offset += pieceSize) {
        const std::size_t piece = std::min(pieceSize, size - offset);
        int length = 0;
        // Without padding, whole blocks in must give as many bytes out; a shorter result would
        // leave a gap in the output.
        if (EVP_CipherUpdate(context, out + offset, &length, in + offset, static_cast<int>(piece)) != 1 ||
            static_cast<std::size_t>(length) != piece) {
            throw std::runtime_error("Triple DES failed on a whole block");
        }
    }
}

// The whole blocks of in into out, one job per slice, waited for before it returns.
void CipherSliced(const TripleDes::Key& key, bool encrypt, const std::uint8_t* in, std::size_t size,
                  std::uint8_t* out, std::size_t sliceBytes) {
    // Both callers pass whole blocks; a remainder would be dropped here. The default slice of
    // 32768 bytes is 4096 blocks, and a slice size below 8 still gives one block.
    const std::size_t blocks = size / blockSize;
    const std::size_t blocksPerSlice = std::max<std::size_t>(1, sliceBytes / blockSize);
    JobSystem::ScheduleBatches(blocks, blocksPerSlice,
                               [&key, encrypt, in, out](std::size_t begin, std::size_t end) {
                                   // A context holds working state, so jobs cannot share one; the
                                   // key is only read.
                                   const Context context = MakeContext(key, encrypt, false);
                                   CipherBlocks(context.get(), in + begin * blockSize,
                                                (end - begin) * blockSize, out + begin * blockSize);
                               })
        .Complete();
}

bool Sliced(std::size_t size, std::size_t sliceBytes) {
    // A text of exactly one slice goes in one pass.
    return sliceBytes != TripleDes::onePass && size > sliceBytes;
}

std::vector<std::uint8_t> EncryptOnePass(const TripleDes::Key& key, std::span<const std::uint8_t> plain) {
    const Context context = MakeContext(key, true, true);
    // Room for the padded result: 20 bytes need 24, and 16 also need 24, since a full block of
    // padding follows.
    std::vector<std::uint8_t> out(plain.size() / blockSize * blockSize + blockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < plain.size(); offset += pieceSize) {
        const std::size_t piece = std::min(pieceSize, plain.size() - offset);
        int length = 0;
        EVP_CipherUpdate(context.get(), out.data() + written, &length, plain.data() + offset,
                         static_cast<int>(piece));
        // Counts what OpenSSL really wrote, as it may hold bytes back until the final call.
        written += static_cast<std::size_t>(length);
    }
    int length = 0;
    EVP_CipherFinal_ex(context.get(), out.data() + written, &length);
    written += static_cast<std::size_t>(length);
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> DecryptOnePass(const TripleDes::Key& key,
                                                        std::span<const std::uint8_t> cipher) {
    const Context context = MakeContext(key, false, true);
    // The extra block is room OpenSSL may need while deciphering; the resize at the end cuts it
    // off.
    std::vector<std::uint8_t> out(cipher.size() + blockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < cipher.size(); offset += pieceSize) {
        const std::size_t piece = std::min(pieceSize, cipher.size() - offset);
        int length = 0;
        if (EVP_CipherUpdate(context.get(), out.data() + written, &length, cipher.data() + offset,
                             static_cast<int>(piece)) != 1) {
            return std::nullopt;
        }
        written += static_cast<std::size_t>(length);
    }
    int length = 0;
    // The held-back last block comes out here without its padding; bad padding makes the call
    // fail.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &length) != 1) return std::nullopt;
    written += static_cast<std::size_t>(length);
    out.resize(written);
    return out;
}
}  // namespace

std::vector<std::uint8_t> TripleDes::Encrypt(const Key& key, std::span<const std::uint8_t> plain,
                                             std::size_t sliceBytes) {
    if (!Sliced(plain.size(), sliceBytes)) return EncryptOnePass(key, plain);
    const std::size_t whole = plain.size() / blockSize * blockSize;
    std::vector<std::uint8_t> out(whole + blockSize);
    CipherSliced(key, true, plain.data(), whole, out.data(), sliceBytes);
    // PKCS#7: the tail and as many bytes of the pad count as make a block; a full block when none is left.
    std::uint8_t last[blockSize];
    // From 0 to 7. For 20 bytes, whole is 16 and tail is 4, so last holds four data bytes and four
    // bytes of value 4. With no tail it is eight bytes of value 8.
    const std::size_t tail = plain.size() - whole;
    std::copy(plain.begin() + static_cast<std::ptrdiff_t>(whole), plain.end(), last);
    std::fill(last + tail, last + blockSize, static_cast<std::uint8_t>(blockSize - tail));
    // The padding is already in the block, so OpenSSL must not add its own.
    const Context context = MakeContext(key, true, false);
    CipherBlocks(context.get(), last, blockSize, out.data() + whole);
    return out;
}

std::optional<std::vector<std::uint8_t>> TripleDes::Decrypt(const Key& key,
                                                            std::span<const std::uint8_t> cipher,
                                                            std::size_t sliceBytes) {
    // Padding adds at least one byte, so even an empty text enciphers to one block. Checked before
    // the routes part, so both refuse the same lengths.
    if (cipher.empty() || cipher.size() % blockSize != 0) return std::nullopt;
    if (!Sliced(cipher.size(), sliceBytes)) return DecryptOnePass(key, cipher);
    std::vector<std::uint8_t> out(cipher.size());
    CipherSliced(key, false, cipher.data(), cipher.size(), out.data(), sliceBytes);
    // The padding check OpenSSL makes at its final step: a count of 1 to 8, repeated that often.
    const std::uint8_t pad = out.back();
    // Checked before pad is used as an offset: out holds at least one block, so a count up to 8
    // stays inside it.
    if (pad == 0 || pad > blockSize) return std::nullopt;
    // An ending of 4, 4, 4, 4 takes 24 bytes down to 20; an ending of 3, 4, 4, 4 gives no value.
    if (!std::all_of(out.end() - pad, out.end(), [pad](std::uint8_t b) { return b == pad; })) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}
