/*
 * Turns a bitmap into PNG bytes and back, with thin wrappers that move those bytes to and from
 * disk. Encoding goes from scanlines through deflate into checksummed chunks; decoding walks the
 * chunks, gathers the picture data into one stream, inflates it and copies the rows into a new
 * bitmap. The checksum, deflate and inflate helpers exist in two variants with the same
 * signatures, and FRINGOLAB_HAVE_ZLIB chooses between them at compile time, so the code around
 * them is the same for both.
 */
#include "raster/png_file.h"

#if FRINGOLAB_HAVE_ZLIB
#include <zlib.h>
#endif

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string_view>

namespace fringolab {

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// 8 bits per channel, colour type 2 (RGB), deflate, filter method 0, no interlace.
constexpr std::array<std::uint8_t, 5> formatBytes{8, 2, 0, 0, 0};

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Does no bounds check: the caller must make sure that four bytes are present from at onwards.
std::uint32_t bigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

#if FRINGOLAB_HAVE_ZLIB

std::uint32_t checksum(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(::crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& raw)
{
    // compressBound gives the worst-case size. compress2 takes size as the room available and
    // replaces it with the length written, which the resize below then cuts the buffer to.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

// The size must be the exact unpacked length. A stream that holds more does not fit the buffer and
// fails in uncompress, and one that holds less is caught by comparing rawSize.
std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> packed, std::size_t size)
{
    std::vector<std::uint8_t> raw(size);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return std::nullopt;
    return raw;
}

#else

// Without zlib the data goes into stored (uncompressed) deflate blocks, and
// the reader takes those alone.
std::uint32_t checksum(std::span<const std::uint8_t> bytes)
{
    // Built once, on first use. Entry n is what eight single-bit steps of the reflected CRC-32
    // make of the byte n, so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::uint8_t byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes)
{
    // a is one plus the sum of the bytes, and b adds up every intermediate a. Reducing both at
    // each step keeps them below 65521, so neither sum can overflow. The single byte 1 gives a = 2
    // and b = 2, hence 0x00020002.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// The length field of a stored block has 16 bits, so longer data has to be split.
constexpr std::size_t storedBlockLimit = 65535;

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> packed{0x78, 0x01};
    std::size_t at = 0;
    // The body runs at least once, so that empty input still yields a block marked as last. 70000
    // bytes become a block of 65535 and a last one of 4465.
    do {
        const std::size_t length = std::min(storedBlockLimit, raw.size() - at);
        const bool last = at + length == raw.size();
        packed.push_back(last ? 1 : 0);
        // The length is followed by its ones' complement, both low byte first, unlike the
        // big-endian numbers in the rest of the file.
        for (const std::uint32_t half : {static_cast<std::uint32_t>(length), ~static_cast<std::uint32_t>(length)}) {
            packed.push_back(static_cast<std::uint8_t>(half));
            packed.push_back(static_cast<std::uint8_t>(half >> 8));
        }
        packed.insert(packed.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    appendBigEndian(packed, adler32(raw));
    return packed;
}

std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> packed, std::size_t size)
{
    std::vector<std::uint8_t> raw;
    // Starts behind the two-byte zlib header.
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        // A block header takes five bytes: flags, length and complement. Bits 1 and 2 of the flags
        // give the block type, and anything but zero means compressed data, which this variant
        // refuses.
        if (at + 5 > packed.size() || (packed[at] & 6) != 0)
            return std::nullopt;
        last = packed[at] & 1;
        const std::size_t length = packed[at + 1] | packed[at + 2] << 8;
        at += 5;
        // The check above keeps at within packed, so this subtraction cannot wrap around.
        if (length > packed.size() - at)
            return std::nullopt;
        raw.insert(raw.end(), packed.begin() + at, packed.begin() + at + length);
        at += length;
    }
    if (raw.size() != size)
        return std::nullopt;
    return raw;
}

#endif

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data, not the length.
    const std::span<const std::uint8_t> covered = std::span(out).subspan(typeStart);
    // The checksum is finished before appendBigEndian grows out, which may move the storage that
    // covered looks into.
    appendBigEndian(out, checksum(covered));
}

// One filter byte plus three bytes per pixel, so a row 2 pixels wide takes 7 bytes.
std::size_t rowBytes(int width)
{
    return 1 + 3 * static_cast<std::size_t>(width);
}

// Each row starts with filter type 0 (none), then red, green, blue per pixel.
std::vector<std::uint8_t> scanlines(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(bitmap.height()) * rowBytes(bitmap.width()));
    for (int y = 0; y < bitmap.height(); ++y) {
        raw.push_back(0);
        const Colour* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            // A Colour keeps red in its lowest byte, then green, then blue.
            raw.push_back(static_cast<std::uint8_t>(row[x]));
            raw.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<std::uint8_t>(row[x] >> 16));
        }
    }
    return raw;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> png(signature.begin(), signature.end());
    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(bitmap.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(bitmap.height()));
    header.insert(header.end(), formatBytes.begin(), formatBytes.end());
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflate(scanlines(bitmap)));
    appendChunk(png, "IEND", {});
    return png;
}

std::optional<Bitmap> decodePng(std::span<const std::uint8_t> png)
{
    if (png.size() < signature.size() || !std::equal(signature.begin(), signature.end(), png.begin()))
        return std::nullopt;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> packed;
    // Besides its data a chunk takes 12 bytes: length, type and checksum, four each. The loop
    // condition guarantees them, so the subtraction in the length check below cannot wrap.
    for (std::size_t at = signature.size(); at + 12 <= png.size();) {
        const std::uint32_t length = bigEndianAt(png, at);
        if (length > png.size() - at - 12)
            return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
        const std::span<const std::uint8_t> data = png.subspan(at + 8, length);
        if (type == "IHDR") {
            // The header data is width and height, four bytes each, then the five format bytes,
            // which must match those that encodePng writes.
            if (length != 13 || !std::equal(formatBytes.begin(), formatBytes.end(), data.begin() + 8))
                return std::nullopt;
            width = static_cast<int>(bigEndianAt(data, 0));
            height = static_cast<int>(bigEndianAt(data, 4));
        } else if (type == "IDAT") {
            // The compressed stream may be spread over several chunks, so it is joined here and
            // unpacked only after the loop.
            packed.insert(packed.end(), data.begin(), data.end());
        }
        at += 12 + length;
    }
    // Both stay zero when no header chunk was found, so that case ends here too.
    if (width <= 0 || height <= 0)
        return std::nullopt;

    // A successful inflate returns exactly this many bytes, which is what lets the row loop below
    // read without bounds checks.
    const std::optional<std::vector<std::uint8_t>> unpacked =
        inflate(packed, static_cast<std::size_t>(height) * rowBytes(width));
    if (!unpacked)
        return std::nullopt;
    const std::vector<std::uint8_t>& raw = *unpacked;
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = raw.data() + y * rowBytes(width);
        if (*in++ != 0)
            return std::nullopt;
        for (int x = 0; x < width; ++x, in += 3)
            bitmap.setPixel(x, y, packColour(in[0], in[1], in[2]));
    }
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> png = encodePng(bitmap);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a late write error shows up in fail() only after
    // this.
    file.close();
    return !file.fail();
}

std::optional<Bitmap> readPng(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields no bytes, and decodePng rejects those for lack of a
    // signature.
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return decodePng(png);
}

} // namespace fringolab
