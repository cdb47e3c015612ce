/*
 * Sends bitmaps through the PNG encoder and decoder, pins the first 33 bytes and checks that
 * damaged or foreign data gives no bitmap.
 */
#include "raster/png_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace fringolab {
namespace {

TEST(PngFile, KeepsEveryPixelThroughEncodeAndDecode)
{
    Bitmap bitmap(200, 120, whiteColour);
    // Opposite corners with three different channel bytes, so that swapped channels or flipped
    // rows show.
    bitmap.setPixel(0, 0, 0x00332211);
    bitmap.setPixel(199, 119, 0x00CCBBAA);
    for (int x = 0; x < 200; ++x)
        bitmap.setPixel(x, 60, static_cast<Colour>(x * 0x010305));

    const std::vector<std::uint8_t> png = encodePng(bitmap);
    const std::optional<Bitmap> decoded = decodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, bitmap);
}

TEST(PngFile, StartsWithTheSignatureAndAnRgbHeader)
{
    const std::vector<std::uint8_t> png = encodePng(Bitmap(3, 2));
    // 8 signature bytes plus the 25-byte IHDR chunk: length, type, 13 data bytes and CRC.
    const std::vector<std::uint8_t> start(png.begin(), png.begin() + 33);
    EXPECT_EQ(start, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                                'I', 'H', 'D', 'R', 0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0,
                                                0x12, 0x16, 0xF1, 0x4D}));
}

TEST(PngFile, RefusesWhatIsNotOneOfItsOwnFiles)
{
    std::vector<std::uint8_t> png = encodePng(Bitmap(4, 4));
    EXPECT_FALSE(decodePng(std::vector<std::uint8_t>{1, 2, 3}));
    // Cuts off the 12-byte IEND chunk and 8 bytes before it.
    std::vector<std::uint8_t> truncated(png.begin(), png.end() - 20);
    EXPECT_FALSE(decodePng(truncated));
    // Offset 24 follows 8 signature bytes, 8 for length and type, and 8 for width and height.
    png[24] = 16; // 16 bits per channel
    EXPECT_FALSE(decodePng(png));
}

} // namespace
} // namespace fringolab
