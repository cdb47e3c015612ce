/*
 * Checks the names given to interference colours against the colours computed for the same gaps.
 * nameFitsColour splits off the order word, looks the rest up in a table of hue, saturation and
 * brightness limits, and holds the reflected colour from filmColours to them. One test pins exact
 * names at chosen gaps; the other walks the gaps from 0 to 2500 nm and also follows the order
 * numbers.
 */
#include "optics/colour_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace fringolab {
namespace {

struct Hsv {
    double hue = 0.0; // degrees
    double saturation = 0.0;
    double value = 0.0;
};

// Red is the lowest byte. 0x0080FF has r = 1, g = 0.502 and b = 0, so its range is 1 and its hue
// 60 · 0.502, about 30 degrees.
Hsv hsvOf(Colour colour)
{
    const double r = (colour & 0xFF) / 255.0;
    const double g = ((colour >> 8) & 0xFF) / 255.0;
    const double b = ((colour >> 16) & 0xFF) / 255.0;
    const double high = std::max({r, g, b});
    const double range = high - std::min({r, g, b});
    double hue = 0.0;
    // A grey has no range to divide by and keeps hue 0.
    if (range > 0.0) {
        // high is a copy of one of the three channels, so comparing with == is exact. Adding 6
        // before fmod keeps the hue from going negative when blue exceeds green: r = 1, g = 0, b =
        // 0.5 gives 60 · 5.5 = 330 rather than -30.
        if (high == r)
            hue = 60.0 * std::fmod((g - b) / range + 6.0, 6.0);
        else if (high == g)
            hue = 60.0 * ((b - r) / range + 2.0);
        else
            hue = 60.0 * ((r - g) / range + 4.0);
    }
    return {hue, high > 0.0 ? range / high : 0.0, high};
}

// What a colour name promises of the colour: its hue, from `fromHue` round to
// `toHue` (through red when fromHue > toHue), wherever the colour is
// saturated enough to show one, and how grey or dark it is at most.
struct Look {
    std::string_view name;
    double fromHue = 0.0;
    double toHue = 360.0;
    // Saturation and value cannot exceed 1, so an entry that leaves out these limits sets none.
    double maxSaturation = 1.0;
    double maxValue = 1.0;
};

// Paler colours are greys whose hue the eye hardly tells.
constexpr double visibleTint = 0.15;

// Hue ranges overlap, as yellow and orange do from 40 to 45 degrees: an entry says which colours a
// name may stand for, not which name a colour must have.
constexpr Look looks[] = {
    {"black", 0, 360, 1.0, 0.25},
    {"iron grey", 200, 230, 1.0, 0.6},
    {"grey blue", 190, 240, 0.4},
    {"bluish white", 190, 215, 0.2},
    {"white", 0, 360, 0.1},
    {"yellowish white", 45, 75, 0.2},
    {"straw yellow", 42, 56, 0.45},
    {"yellow", 40, 65},
    {"orange", 28, 45},
    {"orange red", 10, 32},
    {"red", 340, 18},
    {"purplish red", 315, 345},
    {"purple", 280, 325},
    {"violet", 255, 290},
    {"indigo", 235, 265},
    {"blue", 205, 245},
    {"sky blue", 190, 215},
    {"greenish blue", 160, 200},
    {"sea green", 135, 170},
    {"green", 95, 170},
    {"light green", 95, 170, 0.5},
    {"yellowish green", 70, 105},
    {"greenish yellow", 58, 80},
    {"flesh colour", 10, 45, 0.45},
    {"pink", 315, 20},
    {"lavender", 240, 290, 0.5},
    {"dull red", 340, 45, 0.4},
    {"whitish grey", 0, 360, 0.15},
    {"greenish grey", 55, 170, 0.2},
    {"grey", 0, 360, 0.2},
    {"white of the higher orders", 0, 360, 0.1},
};

// The trailing space belongs to the prefix, so that what remains can match a name in looks
// exactly. The index plus one is the order.
constexpr std::array<std::string_view, 7> orderWords{
    "first-order ", "second-order ", "third-order ", "fourth-order ", "fifth-order ", "sixth-order ", "seventh-order "};

struct Reading {
    int order = 0; // 0 without an order word
    std::string_view colour;
};

// The returned colour is a view into the argument, so the text must outlive its use.
Reading readName(std::string_view name)
{
    for (std::size_t index = 0; index < orderWords.size(); ++index)
        if (name.starts_with(orderWords[index]))
            return {static_cast<int>(index) + 1, name.substr(orderWords[index].size())};
    return {0, name};
}

bool hueWithin(double hue, const Look& look)
{
    // Red runs from 340 to 18: hue 350 passes the first half of the or, 10 the second, and 100
    // neither.
    return look.fromHue <= look.toHue ? hue >= look.fromHue && hue <= look.toHue
                                      : hue >= look.fromHue || hue <= look.toHue;
}

// Whether the gap's reflected colour looks like what its name says.
testing::AssertionResult nameFitsColour(double gap)
{
    const std::string name = interferenceColourName(gap);
    const auto look = std::ranges::find(looks, readName(name).colour, &Look::name);
    if (look == std::end(looks))
        return testing::AssertionFailure() << gap << " nm: unknown colour \"" << name << '"';
    const Hsv hsv = hsvOf(filmColours(gap).reflected);
    // Below visibleTint only the hue is excused; the limits on saturation and value still apply.
    if ((hsv.saturation >= visibleTint && !hueWithin(hsv.hue, *look)) || hsv.saturation > look->maxSaturation ||
        hsv.value > look->maxValue)
        return testing::AssertionFailure() << gap << " nm is named \"" << name << "\" but has hue " << hsv.hue
                                           << ", saturation " << hsv.saturation << ", value " << hsv.value;
    return testing::AssertionSuccess();
}

struct NamedGap {
    double gap;
    const char* name;
};

TEST(InterferenceColourName, NamesTheComputedColourInEachOrder)
{
    const NamedGap cases[] = {
        {0, "black"},
        {-450, "second-order yellow"},
        {30, "first-order iron grey"},
        {60, "first-order grey blue"},
        {130, "first-order white"},
        {200, "first-order yellow"},
        {244, "first-order red"},
        // Once named red, deep red and violet: the first order ends in
        // purple, and violet and indigo begin the second.
        {268, "first-order purple"},
        {275.5, "second-order violet"},
        {287.5, "second-order indigo"},
        {320, "second-order sky blue"},
        {390, "second-order green"},
        {490, "second-order red"},
        // Once named orange red.
        {499, "second-order pink"},
        {530, "second-order purple"},
        {550, "third-order violet"},
        {640, "third-order sea green"},
        {730, "third-order flesh colour"},
        {800, "third-order purple"},
        {850, "fourth-order grey blue"},
        {920, "fourth-order sea green"},
        {1050, "fourth-order pink"},
        // The white of the higher orders once began at 1100 nm, but the
        // colours go on, ever paler, to 1845 nm.
        {1110, "fourth-order dull red"},
        {1200, "fifth-order greenish blue"},
        {1340, "fifth-order pink"},
        {1500, "sixth-order greenish blue"},
        {1640, "sixth-order pink"},
        {1800, "seventh-order greenish grey"},
        {1845, "white of the higher orders"},
        {20000, "white of the higher orders"},
    };
    for (const NamedGap& c : cases) {
        EXPECT_EQ(interferenceColourName(c.gap), c.name) << c.gap << " nm";
        EXPECT_TRUE(nameFitsColour(c.gap));
    }
}

TEST(InterferenceColourName, FitsTheColourAtEveryGapAndCountsTheOrdersInTurn)
{
    int lastOrder = 0;
    for (int gap = 0; gap <= 2500; ++gap) {
        ASSERT_TRUE(nameFitsColour(gap));
        const int order = readName(interferenceColourName(gap)).order;
        // Names without an order word, such as black, leave the count as it was.
        if (order != 0) {
            // Counting starts from 0, so the first order seen must be 1; after that it may stay or
            // rise by one, but not fall or skip.
            EXPECT_TRUE(order == lastOrder || order == lastOrder + 1) << gap << " nm: order " << order;
            lastOrder = order;
        }
    }
    // As no step may be larger than one, ending at 7 means that each order from first to seventh
    // occurred.
    EXPECT_EQ(lastOrder, 7);
}

} // namespace
} // namespace fringolab
