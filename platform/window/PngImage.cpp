#include "platform/window/PngImage.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t maxStoredBlock = 65535;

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
    return (std::uint32_t(data[0]) << 24) | (std::uint32_t(data[1]) << 16) | (std::uint32_t(data[2]) << 8) |
           std::uint32_t(data[3]);
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, PngImage::Crc32(out.data() + typeAt, data.size() + 4));
}

std::optional<RgbaImage> Refuse(const std::string& why) {
    Log::Error("PNG not read: " + why);
    return std::nullopt;
}

}  // namespace

std::uint32_t PngImage::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    std::uint32_t c = crc ^ 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t PngImage::Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    constexpr std::uint32_t mod = 65521;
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
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("PNG not written: " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                   " with " + std::to_string(image.pixels.size()) + " bytes of pixels");
        return {};
    }
    // Each row: filter byte 0, then the row as it stands.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = image.at(0, y);
        raw.insert(raw.end(), row, row + rowBytes);
    }

    std::vector<std::uint8_t> zlib{0x78, 0x01};
    zlib.reserve(raw.size() + raw.size() / maxStoredBlock * 5 + 16);
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(maxStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(length & 0xff));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~length & 0xff));
        zlib.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xff));
        zlib.insert(zlib.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
    } while (offset < raw.size());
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
        if (bytes.size() - at < 12) return Refuse("cut off inside a chunk");
        const std::uint32_t length = GetBigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) return Refuse("chunk longer than the file");
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = type + 4;
        if (Crc32(type, length + 4) != GetBigEndian(data + length)) return Refuse("chunk checksum mismatch");
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (name == "IHDR") {
            if (length != 13) return Refuse("header of the wrong size");
            image.width = static_cast<int>(GetBigEndian(data));
            image.height = static_cast<int>(GetBigEndian(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return Refuse("only 8-bit RGBA without interlace is read");
            if (image.width < 1 || image.height < 1 || image.width > 1 << 15 || image.height > 1 << 15)
                return Refuse("picture size out of range");
        } else if (name == "IDAT") {
            zlib.insert(zlib.end(), data, data + length);
        } else if (name == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (image.width == 0) return Refuse("no header");
    if (zlib.size() < 6 || (zlib[0] & 0x0f) != 8 || ((zlib[0] << 8) | zlib[1]) % 31 != 0)
        return Refuse("not a zlib stream");

    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (zlib.size() - p < 5) return Refuse("deflate stream cut off");
        const std::uint8_t blockHeader = zlib[p];
        last = blockHeader & 1;
        if ((blockHeader >> 1) != 0) return Refuse("only stored deflate blocks are read");
        const std::size_t length = zlib[p + 1] | (zlib[p + 2] << 8);
        const std::size_t inverse = zlib[p + 3] | (zlib[p + 4] << 8);
        if ((length ^ 0xffff) != inverse) return Refuse("stored block length check failed");
        p += 5;
        if (zlib.size() - p < length) return Refuse("stored block longer than the stream");
        raw.insert(raw.end(), zlib.begin() + p, zlib.begin() + p + length);
        p += length;
    }
    if (zlib.size() - p < 4 || GetBigEndian(&zlib[p]) != Adler32(raw.data(), raw.size()))
        return Refuse("data checksum mismatch");

    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (raw.size() != (rowBytes + 1) * image.height) return Refuse("pixel data of the wrong size");
    image.pixels.resize(rowBytes * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &raw[y * (rowBytes + 1)];
        if (row[0] != 0) return Refuse("only unfiltered rows are read");
        std::copy(row + 1, row + 1 + rowBytes, image.at(0, y));
    }
    return image;
}

bool PngImage::Write(const std::string& path, const RgbaImage& image) {
    const std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        Log::Error("PNG not written: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<RgbaImage> PngImage::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refuse("cannot open " + path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return Decode(bytes);
}
