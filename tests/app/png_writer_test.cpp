/*
 * Checks the PNG encoder by taking its output apart again. The checksums are first tested against
 * known values, because the readers below rely on them. An encoded bitmap is then split into
 * chunks, its IDAT data unpacked from stored deflate blocks, and the resulting rows compared with
 * the pixels that were set.
 */
#include "app/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PngChecksums, MatchTheirPublishedCheckValues)
{
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    // An IEND chunk has no data, so the CRC of its type alone is the one stored in the file.
    EXPECT_EQ(crc32(bytesOf("IEND")), 0xAE426082u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    // Adler-32 starts its low sum at 1, so empty input gives 1 and not 0.
    EXPECT_EQ(adler32({}), 1u);
}

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // The bytes are widened to unsigned before shifting; a byte of 0x80 or more shifted by 24
    // would not fit a signed int.
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Splits a PNG into its chunks, checking each chunk's CRC on the way.
std::vector<Chunk> readChunks(const std::vector<std::uint8_t>& png)
{
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<Chunk> chunks;
    // A chunk takes 12 bytes besides its data: four each for length, type and CRC.
    for (std::size_t at = signature.size(); at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                    std::vector<std::uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
        // The CRC covers type and data but not the length field, hence the start at 4 and the size
        // of length + 4.
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc32(std::span(png).subspan(at + 4, length + 4))) << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    return chunks;
}

// Undoes a zlib stream of stored deflate blocks, checking lengths and Adler-32.
std::vector<std::uint8_t> inflateStored(const std::vector<std::uint8_t>& stream)
{
    // The two zlib header bytes, read as one big-endian number, must be a multiple of 31.
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0);
    std::vector<std::uint8_t> out;
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        // Bit 0 marks the final block and bits 1 and 2 give the block type, which is 0 for stored.
        last = stream[at] & 1;
        EXPECT_EQ(stream[at] & 6, 0) << "not a stored block";
        // Block lengths are little-endian, unlike the big-endian checksum that closes the stream.
        const unsigned length = stream[at + 1] | stream[at + 2] << 8;
        const unsigned complement = stream[at + 3] | stream[at + 4] << 8;
        EXPECT_EQ(length ^ 0xFFFF, complement);
        out.insert(out.end(), stream.begin() + at + 5, stream.begin() + at + 5 + length);
        at += 5 + length;
    }
    EXPECT_EQ(bigEndian(stream, at), adler32(out));
    EXPECT_EQ(at + 4, stream.size());
    return out;
}

TEST(PngWriter, StoresEveryPixelAsRedGreenBlueRows)
{
    // Large enough that the pixels need more than one stored block.
    Bitmap bitmap(200, 120, clWhite);
    // Colours keep red in the lowest byte, so 0x00332211 must come out as the bytes 11, 22, 33.
    bitmap.setPixel(0, 0, 0x00332211);
    bitmap.setPixel(199, 119, 0x00CCBBAA);

    const std::vector<Chunk> chunks = readChunks(encodePng(bitmap));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (std::vector<std::uint8_t>{0, 0, 0, 200, 0, 0, 0, 120, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    const std::vector<std::uint8_t> raw = inflateStored(chunks[1].data);
    // Each row is a filter byte and 200 pixels of 3 bytes, 601 in all; 120 rows make 72120 bytes,
    // more than the 65535 one stored block can hold.
    const std::size_t stride = 1 + 3 * 200;
    ASSERT_EQ(raw.size(), 120 * stride);
    for (std::size_t row = 0; row < 120; ++row)
        EXPECT_EQ(raw[row * stride], 0) << "filter of row " << row;
    EXPECT_EQ((std::vector<std::uint8_t>(raw.begin() + 1, raw.begin() + 7)),
              (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ((std::vector<std::uint8_t>(raw.end() - 3, raw.end())), (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC}));
}

} // namespace
} // namespace fringolab
