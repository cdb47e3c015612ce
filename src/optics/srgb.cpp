#include "optics/srgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace fringolab {

namespace {

// The linear values at which the rounded byte steps up: byte k + 1 begins
// where the encoded value reaches (k + 0.5) / 255. Counting the thresholds
// below a value rounds it without a power per channel.
std::array<double, 255> makeByteThresholds()
{
    std::array<double, 255> thresholds{};
    for (int k = 0; k < 255; ++k)
        thresholds[k] = srgbDecode((k + 0.5) / 255.0);
    return thresholds;
}

std::array<double, 256> makeByteValues()
{
    std::array<double, 256> values{};
    for (int byte = 0; byte < 256; ++byte)
        values[byte] = srgbDecode(byte / 255.0);
    return values;
}

const std::array<double, 255> byteThresholds = makeByteThresholds();
const std::array<double, 256> byteValues = makeByteValues();

// The byte at the start of each of 4096 even slices of the linear range. The
// curve never climbs a whole step within a slice, so at most one threshold
// lies inside it.
constexpr int slices = 4096;

std::array<std::uint8_t, slices> makeSliceStarts()
{
    std::array<std::uint8_t, slices> starts{};
    for (int slice = 0; slice < slices; ++slice) {
        const double start = static_cast<double>(slice) / slices;
        starts[slice] = static_cast<std::uint8_t>(
            std::upper_bound(byteThresholds.begin(), byteThresholds.end(), start) - byteThresholds.begin());
    }
    return starts;
}

const std::array<std::uint8_t, slices> sliceStarts = makeSliceStarts();

int redOf(Colour colour) { return colour & 0xFF; }
int greenOf(Colour colour) { return (colour >> 8) & 0xFF; }
int blueOf(Colour colour) { return (colour >> 16) & 0xFF; }

} // namespace

double srgbEncode(double linear)
{
    if (linear <= 0.0031308)
        return 12.92 * linear;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

double srgbDecode(double encoded)
{
    if (encoded <= 0.04045)
        return encoded / 12.92;
    return std::pow((encoded + 0.055) / 1.055, 2.4);
}

int srgbByte(double linear)
{
    // The byte is the number of thresholds at or below the value.
    if (!(linear > 0.0))
        return 0;
    if (linear >= 1.0)
        return 255;
    int byte = sliceStarts[static_cast<int>(linear * slices)];
    while (byte < 255 && byteThresholds[byte] <= linear)
        ++byte;
    return byte;
}

double linearOfByte(int byte)
{
    return byteValues[byte];
}

Colour colourOfLinear(const LinearRgb& rgb)
{
    return packColour(srgbByte(rgb.red), srgbByte(rgb.green), srgbByte(rgb.blue));
}

Colour scaleLight(Colour colour, double intensity)
{
    return colourOfLinear({intensity * linearOfByte(redOf(colour)), intensity * linearOfByte(greenOf(colour)),
                           intensity * linearOfByte(blueOf(colour))});
}

} // namespace fringolab
