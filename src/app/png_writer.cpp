/*
 * Turns a bitmap into PNG bytes in memory, then writes them to disk in one go. Pixels become rows,
 * the rows become a zlib stream of uncompressed blocks closed by an Adler-32, and that stream
 * becomes the single IDAT chunk, closed by its own CRC-32. The helpers append to a growing byte
 * vector, so the order of calls is the order of bytes in the file.
 */
#include "app/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace fringolab {

namespace {

// Entry n is what eight single-bit steps, lowest bit first, make of byte n, so that crc32 can take
// a whole byte per step.
constexpr std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> crcTable = makeCrcTable();

// Stored deflate blocks hold at most this many bytes each.
constexpr std::size_t storedBlockLimit = 65535;

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, since the inserts below may move the buffer.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data, not the length.
    appendBigEndian(out, crc32(std::span(out).subspan(typeStart)));
}

// Each row starts with filter type 0 (none), then red, green, blue per pixel.
std::vector<std::uint8_t> scanlines(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(bitmap.height()) * (1 + 3 * static_cast<std::size_t>(bitmap.width())));
    for (int y = 0; y < bitmap.height(); ++y) {
        raw.push_back(0);
        const TColor* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            // Red sits in the lowest byte: 0x0080FF gives 255, 128, 0.
            raw.push_back(static_cast<std::uint8_t>(row[x]));
            raw.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<std::uint8_t>(row[x] >> 16));
        }
    }
    return raw;
}

std::vector<std::uint8_t> zlibStored(std::span<const std::uint8_t> data)
{
    std::vector<std::uint8_t> out{0x78, 0x01}; // deflate, 32 KiB window; header check 0x7801 % 31 == 0
    std::size_t offset = 0;
    // The test comes last so that empty data still gets its one final block, of length 0. 70000
    // bytes give blocks of 65535 and 4465, the second marked last.
    do {
        const std::size_t length = std::min(storedBlockLimit, data.size() - offset);
        const bool last = offset + length == data.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00: stored
        // Deflate wants the length low byte first, then its complement, unlike the big-endian
        // numbers around it.
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
        offset += length;
    } while (offset < data.size());
    appendBigEndian(out, adler32(data));
    return out;
}

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes)
        c = crcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing at each step keeps both sums below 65521, so b fits the upper 16 bits of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(bitmap.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(bitmap.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, not interlaced
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlibStored(scanlines(bitmap)));
    appendChunk(png, "IEND", {});
    return png;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> png = encodePng(bitmap);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so it must come before the test for a late write
    // error to count. A failed open also ends up as false here.
    file.close();
    return !file.fail();
}

} // namespace fringolab
