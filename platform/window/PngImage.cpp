/*
 * Writes RGBA pictures as PNG and reads them back, with its own compression and checksums. Encode
 * filters the rows, packs them with Deflate, and wraps the result as a zlib stream inside PNG
 * chunks; Decode goes the other way and verifies each layer before using it. Inflate reads the two
 * block kinds Deflate writes, so a PNG packed with dynamic codes is refused. Failures are logged
 * and come back as an empty vector, nullopt or false.
 */
#include "platform/window/PngImage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A stored block's length field has 16 bits. Deflate cuts all its blocks to this size, so any of
// them can fall back to being stored.
constexpr std::size_t maxStoredBlock = 65535;

// Entry n is what eight single-bit steps do to the byte n, which lets Crc32 take a whole byte per
// lookup. The table is built on the first call and kept.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    return table;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t GetBigEndian(const std::uint8_t* data) {
    // Bytes are widened before the shift: left as int, a first byte of 0x80 or more would be
    // shifted into the sign bit. The caller must make sure that four bytes are there.
    return (std::uint32_t(data[0]) << 24) | (std::uint32_t(data[1]) << 16) | (std::uint32_t(data[2]) << 8) |
           std::uint32_t(data[3]);
}

// The length counts the data alone, while the checksum covers type and data. A chunk without data
// is therefore 12 bytes: length 0, type and checksum.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, not a pointer, because the inserts below may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, PngImage::Crc32(out.data() + typeAt, data.size() + 4));
}

std::optional<RgbaImage> Refuse(const std::string& why) {
    Log::Error("PNG not read: " + why);
    return std::nullopt;
}

// Deflate's length and distance codes: the smallest value of each and its extra bits.
constexpr std::array<std::uint16_t, 29> lengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                   15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                   67, 83, 99, 115, 131, 163, 195, 227, 258};
// A code's extra bits fill the gap to the next base: base 11 with 1 extra bit covers 11 and 12.
// Length 258 has a code of its own with no extra bits.
constexpr std::array<std::uint8_t, 29> lengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// A power of two, so a position can be reduced to its slot in Deflate's ring with a mask.
constexpr std::size_t window = 32768;
constexpr int maxMatch = 258;

// Bits from the lowest up, as deflate packs them; Huffman codes go in from their highest bit.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out(out) {}
    // Fewer than 8 bits are pending on entry, so the 16 bits written at most here fit easily.
    // value must have no bits set above count, or they would run into what is written next.
    void Put(std::uint32_t value, int count) {
        bits |= value << filled;
        filled += count;
        while (filled >= 8) {
            out.push_back(static_cast<std::uint8_t>(bits & 0xff));
            bits >>= 8;
            filled -= 8;
        }
    }
    void PutCode(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        // Put sends the lowest bit first, so the code is mirrored beforehand: 011 becomes 110, and
        // its leading 0 goes out first.
        for (int i = 0; i < length; ++i) reversed = (reversed << 1) | ((code >> i) & 1);
        Put(reversed, length);
    }
    void Align() {
        if (filled > 0) Put(0, 8 - filled);
    }

private:
    std::vector<std::uint8_t>& out;
    std::uint32_t bits = 0;
    int filled = 0;
};

// The fixed literal/length code of symbol (0..287) and its length in bits.
std::pair<std::uint32_t, int> FixedCode(int symbol) {
    // Byte 65 gives 0x30 + 65 = 0x71 in 8 bits, and symbol 256, the end of a block, is seven zero
    // bits. ReadFixedSymbol undoes these same four ranges, so the two must change together.
    if (symbol < 144) return {0x30u + symbol, 8};
    if (symbol < 256) return {0x190u + symbol - 144, 9};
    if (symbol < 280) return {static_cast<std::uint32_t>(symbol - 256), 7};
    return {0xc0u + symbol - 280, 8};
}

// A literal byte (distance 0) or a copy of length bytes from distance back.
struct Token {
    std::uint16_t length = 0;  // the byte itself for a literal
    // 0 is free to mark a literal because a real copy reaches back at least 1.
    std::uint16_t distance = 0;
};

// Finds the last base not above length: 12 gives index 8, base 11, leaving 1 for the extra bits.
// Length 258 gives the last index, not the one before it.
int LengthIndex(int length) {
    int i = 0;
    while (i + 1 < static_cast<int>(lengthBase.size()) && lengthBase[i + 1] <= length) ++i;
    return i;
}

// Works the same way: distance 6 gives index 4, base 5, with 1 left over.
int DistanceIndex(int distance) {
    int i = 0;
    while (i + 1 < static_cast<int>(distanceBase.size()) && distanceBase[i + 1] <= distance) ++i;
    return i;
}

// Must count exactly what PutToken writes, since Deflate picks the block kind by it. Length 12 at
// distance 6 costs 7 + 1 + 5 + 1 = 14 bits, against at least 96 for twelve literals.
int TokenBits(const Token& token) {
    if (token.distance == 0) return FixedCode(token.length).second;
    const int l = LengthIndex(token.length), d = DistanceIndex(token.distance);
    return FixedCode(257 + l).second + lengthExtra[l] + 5 + distanceExtra[d];
}

void PutToken(BitWriter& writer, const Token& token) {
    if (token.distance == 0) {
        const auto [code, bits] = FixedCode(token.length);
        writer.PutCode(code, bits);
        return;
    }
    // The order is fixed by the format: length code, its extra bits, distance code, its extra
    // bits. Codes go through PutCode, highest bit first, but extra bits through Put, lowest first.
    const int l = LengthIndex(token.length), d = DistanceIndex(token.distance);
    const auto [code, bits] = FixedCode(257 + l);
    writer.PutCode(code, bits);
    writer.Put(token.length - lengthBase[l], lengthExtra[l]);
    writer.PutCode(static_cast<std::uint32_t>(d), 5);
    writer.Put(token.distance - distanceBase[d], distanceExtra[d]);
}

// Deflate with the fixed codes and matches found through hash chains; a block that would not shrink
// is stored instead. Screenshots are mostly runs of a few colours, which this packs many times over.
void Deflate(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out) {
    BitWriter writer(out);
    constexpr std::size_t hashSize = 1 << 15;
    // head holds the latest position for each hash, and previous links a position to the one
    // before it with the same hash; -1 ends a chain. Both live across blocks, so a match may reach
    // back into an earlier block.
    std::vector<std::int64_t> head(hashSize, -1), previous(window, -1);
    auto hashAt = [&](std::size_t i) {
        // Reads three bytes, so callers check that i + 2 is in range. Different bytes may share a
        // hash, which costs time but no correctness, as candidates are compared byte by byte.
        return ((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & (hashSize - 1);
    };
    auto insert = [&](std::size_t i) {
        if (i + 2 >= data.size()) return;
        const std::size_t h = hashAt(i);
        previous[i & (window - 1)] = head[h];
        head[h] = static_cast<std::int64_t>(i);
    };
    std::vector<Token> tokens;
    std::size_t start = 0;
    // Runs at least once, so even empty data yields a final block.
    do {
        const std::size_t end = std::min(data.size(), start + maxStoredBlock);
        tokens.clear();
        long bits = 0;
        for (std::size_t at = start; at < end;) {
            int bestLength = 0;
            std::size_t bestDistance = 0;
            if (at + 2 < end) {
                // A match stops at the block's end, so the tokens of a block cover exactly its own
                // bytes and it can be stored instead.
                const int limit = static_cast<int>(std::min<std::size_t>(maxMatch, end - at));
                std::int64_t candidate = head[hashAt(at)];
                // Looking at no more than 24 candidates bounds the time spent on data with long
                // chains, at the price of sometimes missing a longer match.
                for (int chain = 0; candidate >= 0 && chain < 24; ++chain) {
                    const std::size_t from = static_cast<std::size_t>(candidate);
                    if (at - from > window) break;
                    // The source may overlap the bytes being matched. In a run of five equal bytes
                    // the first is a literal and the rest a copy of length 4 from distance 1.
                    int length = 0;
                    while (length < limit && data[from + length] == data[at + length]) ++length;
                    // Candidates come nearest first, and only a longer match replaces the best, so
                    // equal lengths keep the shorter distance, which needs no more extra bits.
                    if (length > bestLength) {
                        bestLength = length;
                        bestDistance = at - from;
                        if (length == limit) break;
                    }
                    const std::int64_t next = previous[from & (window - 1)];
                    // previous is a ring, so a slot may already hold a newer position. Demanding
                    // that positions keep falling also guarantees that the walk ends.
                    if (next >= candidate) break;  // an older entry was overwritten
                    candidate = next;
                }
            }
            if (bestLength >= 3) {
                tokens.push_back(
                    {static_cast<std::uint16_t>(bestLength), static_cast<std::uint16_t>(bestDistance)});
                // Every position inside the copy is entered too, so later matches can start in the
                // middle of it.
                for (int i = 0; i < bestLength; ++i) insert(at + i);
                at += bestLength;
            } else {
                tokens.push_back({data[at], 0});
                insert(at);
                ++at;
            }
            bits += TokenBits(tokens.back());
        }
        const bool last = end == data.size();
        const std::size_t length = end - start;
        // Compares bytes: the tokens rounded up, plus 7 for the block's header, end code and
        // padding, against the data plus 5 for a stored block. 1000 bytes use the fixed codes only
        // if their tokens take fewer than 998.
        if ((bits + 7) / 8 + 7 < static_cast<long>(length + 5)) {
            writer.Put(last ? 1 : 0, 1);
            writer.Put(1, 2);  // fixed codes
            for (const Token& token : tokens) PutToken(writer, token);
            writer.PutCode(0, 7);  // end of block (symbol 256)
        } else {
            writer.Put(last ? 1 : 0, 1);
            writer.Put(0, 2);  // stored
            // A stored block's length starts on a byte boundary. Fixed-code blocks are not padded;
            // the next block starts at the very next bit.
            writer.Align();
            writer.Put(static_cast<std::uint32_t>(length), 16);
            // The complement of the length is a check that Inflate repeats: length 5 is followed
            // by 0xfffa.
            writer.Put(static_cast<std::uint32_t>(~length & 0xffff), 16);
            for (std::size_t i = start; i < end; ++i) writer.Put(data[i], 8);
        }
        start = end;
    } while (start < data.size());
    // Fills up the last byte, so the checksum Encode appends starts on a whole one.
    writer.Align();
}

// Keeps its place as one bit index into data that it only refers to, so the vector must outlive
// the reader.
class BitReader {
public:
    BitReader(const std::vector<std::uint8_t>& data, std::size_t firstByte) : data(data), at(firstByte * 8) {}
    // false once the stream ran out; value is then 0.
    bool Get(int count, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i, ++at) {
            if (at / 8 >= data.size()) return false;
            value |= static_cast<std::uint32_t>((data[at / 8] >> (at % 8)) & 1) << i;
        }
        return true;
    }
    bool GetCodeBit(std::uint32_t& code) {
        std::uint32_t bit = 0;
        if (!Get(1, bit)) return false;
        // Codes arrive highest bit first, so each new bit goes in at the bottom: the counterpart
        // of PutCode.
        code = (code << 1) | bit;
        return true;
    }
    // Rounds up to a whole byte: bit 17 becomes 24, while 16 stays.
    void Align() { at = (at + 7) / 8 * 8; }
    void SkipBytes(std::size_t count) { at += count * 8; }
    std::size_t byte() const { return at / 8; }

private:
    const std::vector<std::uint8_t>& data;
    std::size_t at;
};

// The fixed literal/length symbol at the reader, or -1 when the stream ends inside it.
int ReadFixedSymbol(BitReader& reader) {
    std::uint32_t code = 0;
    // No code is shorter than 7 bits, so seven are read at once, then one more for each longer
    // kind. Values up to 0x17 are complete at 7 bits. Whatever the 8-bit ranges leave over starts
    // at 0xc8, which a ninth bit turns into 0x190 or more: symbols 144 to 255.
    for (int i = 0; i < 7; ++i)
        if (!reader.GetCodeBit(code)) return -1;
    if (code <= 0x17) return 256 + static_cast<int>(code);
    if (!reader.GetCodeBit(code)) return -1;
    if (code >= 0x30 && code <= 0xbf) return static_cast<int>(code - 0x30);
    if (code >= 0xc0 && code <= 0xc7) return 280 + static_cast<int>(code - 0xc0);
    if (!reader.GetCodeBit(code)) return -1;
    return 144 + static_cast<int>(code - 0x190);
}

// Inflates stored and fixed-code blocks into raw, at most limit bytes; the reason when it cannot.
std::optional<std::string> Inflate(const std::vector<std::uint8_t>& zlib, std::size_t limit,
                                   std::vector<std::uint8_t>& raw, std::size_t& end) {
    // Skips the two bytes of zlib header; Decode has checked that they are there.
    BitReader reader(zlib, 2);
    for (std::uint32_t last = 0; !last;) {
        std::uint32_t type = 0;
        if (!reader.Get(1, last) || !reader.Get(2, type)) return "deflate stream cut off";
        if (type == 0) {
            reader.Align();
            std::uint32_t length = 0, inverse = 0;
            if (!reader.Get(16, length) || !reader.Get(16, inverse)) return "deflate stream cut off";
            if ((length ^ 0xffff) != inverse) return "stored block length check failed";
            const std::size_t from = reader.byte();
            // from cannot lie past the end because the reads above succeeded, so the subtraction
            // does not wrap.
            if (zlib.size() - from < length) return "stored block longer than the stream";
            // The limit is tested before raw grows, so a stream that unpacks to too much stops at
            // the size the header promised.
            if (raw.size() + length > limit) return "more pixel data than the picture holds";
            raw.insert(raw.end(), zlib.begin() + from, zlib.begin() + from + length);
            reader.SkipBytes(length);
            continue;
        }
        if (type != 1) return "only stored and fixed-code deflate blocks are read";
        for (;;) {
            const int symbol = ReadFixedSymbol(reader);
            if (symbol < 0) return "deflate stream cut off";
            if (symbol < 256) {
                if (raw.size() >= limit) return "more pixel data than the picture holds";
                raw.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) break;
            const int l = symbol - 257;
            // Symbols 286 and 287 have fixed codes but stand for no length.
            if (l >= static_cast<int>(lengthBase.size())) return "bad length code";
            std::uint32_t extra = 0, code = 0;
            if (!reader.Get(lengthExtra[l], extra)) return "deflate stream cut off";
            const std::size_t length = lengthBase[l] + extra;
            for (int i = 0; i < 5; ++i)
                if (!reader.GetCodeBit(code)) return "deflate stream cut off";
            // Five bits can spell 30 and 31, for which there is no distance.
            if (code >= distanceBase.size()) return "bad distance code";
            if (!reader.Get(distanceExtra[code], extra)) return "deflate stream cut off";
            const std::size_t distance = distanceBase[code] + extra;
            if (distance > raw.size()) return "a copy reaches before the stream";
            if (raw.size() + length > limit) return "more pixel data than the picture holds";
            // Goes byte by byte because a copy may read what it has just written. With distance 1
            // and length 4, a last byte of 7 is followed by four more. The index moves forward
            // because raw grows with each push.
            for (std::size_t i = 0; i < length; ++i) raw.push_back(raw[raw.size() - distance]);
        }
    }
    reader.Align();
    // The first byte after the deflate data, where Decode expects the checksum.
    end = reader.byte();
    return std::nullopt;
}

// Picks whichever of left, above and upper left is nearest to a + b - c, ties going in that order,
// as the format demands. For 10, 20 and 15 the estimate is 15, so the upper left is taken.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::uint32_t PngImage::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    // This inversion undoes the one on return, so passing an earlier result as crc carries the sum
    // on over further bytes.
    std::uint32_t c = crc ^ 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t PngImage::Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    constexpr std::uint32_t mod = 65521;
    // The two sums are unpacked from adler, so this too can be continued from an earlier result.
    std::uint32_t a = adler & 0xffff, b = adler >> 16;
    while (size > 0) {
        // 5552 bytes is the most that cannot overflow 32 bits before the modulo.
        const std::size_t run = size < 5552 ? size : 5552;
        for (std::size_t i = 0; i < run; ++i) {
            a += data[i];
            b += a;
        }
        a %= mod;
        b %= mod;
        data += run;
        size -= run;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngImage::Encode(const RgbaImage& image) {
    // The width is widened before multiplying, so the product is not worked out in int. The size
    // must match exactly, since the loops below read whole rows.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("PNG not written: " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                   " with " + std::to_string(image.pixels.size()) + " bytes of pixels");
        return {};
    }
    // Each row behind the filter that leaves it smallest: none, or the difference from the pixel on its
    // left or the one above (flat areas become runs of zeros).
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.height);
    std::vector<std::uint8_t> candidates[3];
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.at(0, y);
        const std::uint8_t* above = y > 0 ? image.at(0, y - 1) : nullptr;
        long bestCost = -1;
        int best = 0;
        // The candidates' indices are also PNG's own filter numbers, so best can be written as it
        // is. In the top row, filter 2 has nothing above and equals filter 0, which wins the tie
        // by coming first.
        for (int filter = 0; filter < 3; ++filter) {
            std::vector<std::uint8_t>& filtered = candidates[filter];
            filtered.resize(rowBytes);
            long cost = 0;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                // Four bytes back is the same channel of the pixel on the left; the first pixel
                // has none and is compared with 0.
                const int reference = filter == 1            ? (i >= 4 ? row[i - 4] : 0)
                                      : filter == 2 && above ? above[i]
                                                             : 0;
                // The difference wraps modulo 256: 3 - 5 is stored as 254, and Decode gets 254 + 5
                // = 259, which wraps back to 3.
                filtered[i] = static_cast<std::uint8_t>(row[i] - reference);
                // Read as signed, so 254 costs 2, not 254; small steps down count as little as
                // small steps up.
                cost += std::abs(static_cast<int>(static_cast<std::int8_t>(filtered[i])));
            }
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = filter;
            }
        }
        raw.push_back(static_cast<std::uint8_t>(best));
        raw.insert(raw.end(), candidates[best].begin(), candidates[best].end());
    }

    // The low four bits of the first byte, 8, name deflate. Together the bytes make 0x7801 = 30721
    // = 31 * 991, which passes the divisibility test in Decode.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    Deflate(raw, zlib);
    // Taken over the filtered rows before compression, as Decode checks it after inflating.
    PutBigEndian(zlib, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> out(signature.begin(), signature.end());
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filter 0, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<RgbaImage> PngImage::Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < signature.size() || !std::equal(signature.begin(), signature.end(), bytes.begin()))
        return Refuse("no PNG signature");
    RgbaImage image;
    std::vector<std::uint8_t> zlib;
    bool ended = false;
    std::size_t at = signature.size();
    while (!ended) {
        // A chunk takes at least 12 bytes: length, type and checksum. The check below keeps at
        // from passing the end, so this subtraction does not wrap.
        if (bytes.size() - at < 12) return Refuse("cut off inside a chunk");
        const std::uint32_t length = GetBigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) return Refuse("chunk longer than the file");
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = type + 4;
        // Checked before the name is looked at, so damage in a chunk that would be skipped also
        // refuses the picture.
        if (Crc32(type, length + 4) != GetBigEndian(data + length)) return Refuse("chunk checksum mismatch");
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (name == "IHDR") {
            if (length != 13) return Refuse("header of the wrong size");
            image.width = static_cast<int>(GetBigEndian(data));
            image.height = static_cast<int>(GetBigEndian(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return Refuse("only 8-bit RGBA without interlace is read");
            // A size too large for int turns negative in the casts above and is caught here as
            // well. Each side may be at most 32768.
            if (image.width < 1 || image.height < 1 || image.width > 1 << 15 || image.height > 1 << 15)
                return Refuse("picture size out of range");
        } else if (name == "IDAT") {
            // The stream may be split over several chunks at any byte, so they are joined in file
            // order before anything is inflated. Chunks with other names are passed over.
            zlib.insert(zlib.end(), data, data + length);
        } else if (name == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (image.width == 0) return Refuse("no header");
    // Two header bytes and four of checksum are the least there can be; testing the size first
    // also makes the reads of zlib[0] and zlib[1] valid.
    if (zlib.size() < 6 || (zlib[0] & 0x0f) != 8 || ((zlib[0] << 8) | zlib[1]) % 31 != 0)
        return Refuse("not a zlib stream");

    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Each row carries one byte more than its pixels, for its filter number.
    const std::size_t expected = (rowBytes + 1) * image.height;
    std::vector<std::uint8_t> raw;
    raw.reserve(expected);
    std::size_t p = 0;
    if (const auto why = Inflate(zlib, expected, raw, p)) return Refuse(*why);
    if (zlib.size() - p < 4 || GetBigEndian(&zlib[p]) != Adler32(raw.data(), raw.size()))
        return Refuse("data checksum mismatch");
    // Inflate stops at expected, so only too little data can get this far.
    if (raw.size() != expected) return Refuse("pixel data of the wrong size");

    image.pixels.resize(rowBytes * image.height);
    // Rows go top to bottom and bytes left to right because the references are restored pixels,
    // which must already be in image.
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &raw[y * (rowBytes + 1)];
        const int filter = row[0];
        if (filter > 4) return Refuse("unknown row filter");
        std::uint8_t* out = image.at(0, y);
        const std::uint8_t* above = y > 0 ? image.at(0, y - 1) : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int left = i >= 4 ? out[i - 4] : 0;
            const int up = above ? above[i] : 0;
            const int upLeft = above && i >= 4 ? above[i - 4] : 0;
            // The average is taken in int, so 200 and 100 give 150 without wrapping.
            const int reference = filter == 1   ? left
                                  : filter == 2 ? up
                                  : filter == 3 ? (left + up) / 2
                                  : filter == 4 ? Paeth(left, up, upLeft)
                                                : 0;
            out[i] = static_cast<std::uint8_t>(row[1 + i] + reference);
        }
    }
    return image;
}

bool PngImage::Write(const std::string& path, const RgbaImage& image) {
    // Encoding comes before the file is opened, so a picture that cannot be encoded leaves an
    // existing file untouched.
    const std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also catches a file that could not be opened, since writing to a failed stream leaves it
    // failed.
    if (!file) {
        Log::Error("PNG not written: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<RgbaImage> PngImage::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refuse("cannot open " + path);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return Decode(bytes);
}
