#include "optics/colour_chart.h"

#include "numeric/shortest_decimal.h"

#include <array>
#include <cmath>

namespace fringolab {

namespace {

struct NamedColour {
    double gap; // nm of air, where the colour begins
    int order;  // 0 for the black and the white that no order counts
    const char* name;
};

// The reflected colours that filmColours computes, each named from the gap
// where its hue begins, with Newton's familiar names where the colour looks
// like them. An order ends after its red or purple. From the fourth order on
// the colours pale and pass through grey between hues, and from 1845 nm on no
// channel differs from the brightest by a tenth of it: the white of the
// higher orders.
constexpr auto newtonSequence = std::to_array<NamedColour>({
    {0, 0, "black"},
    {15, 1, "iron grey"},
    {40, 1, "grey blue"},
    {90, 1, "bluish white"},
    {113, 1, "white"},
    {146, 1, "yellowish white"},
    {159, 1, "straw yellow"},
    {180, 1, "yellow"},
    {219, 1, "orange"},
    {235, 1, "orange red"},
    {241, 1, "red"},
    {249, 1, "purplish red"},
    {256, 1, "purple"},
    {270, 2, "violet"},
    {283, 2, "indigo"},
    {289, 2, "blue"},
    {310, 2, "sky blue"},
    {341, 2, "greenish blue"},
    {376, 2, "green"},
    {401, 2, "yellowish green"},
    {415, 2, "greenish yellow"},
    {428, 2, "yellow"},
    {468, 2, "orange"},
    {477, 2, "orange red"},
    {485, 2, "red"},
    {497, 2, "pink"},
    {513, 2, "purple"},
    {545, 3, "violet"},
    {561, 3, "indigo"},
    {569, 3, "blue"},
    {578, 3, "sky blue"},
    {598, 3, "greenish blue"},
    {631, 3, "sea green"},
    {660, 3, "green"},
    {676, 3, "yellowish green"},
    {697, 3, "greenish yellow"},
    {707, 3, "yellow"},
    {718, 3, "flesh colour"},
    {733, 3, "pink"},
    {761, 3, "purple"},
    {832, 4, "lavender"},
    {847, 4, "grey blue"},
    {857, 4, "greenish blue"},
    {880, 4, "sea green"},
    {955, 4, "light green"},
    {981, 4, "whitish grey"},
    {997, 4, "pink"},
    {1101, 4, "dull red"},
    {1133, 5, "greenish grey"},
    {1147, 5, "sea green"},
    {1175, 5, "greenish blue"},
    {1272, 5, "grey"},
    {1294, 5, "pink"},
    {1419, 6, "grey blue"},
    {1453, 6, "greenish blue"},
    {1525, 6, "sea green"},
    {1565, 6, "grey"},
    {1597, 6, "pink"},
    {1703, 7, "greenish grey"},
    {1845, 0, "white of the higher orders"},
});

constexpr std::array<const char*, 8> orderWords{
    "", "first-order ", "second-order ", "third-order ",
    "fourth-order ", "fifth-order ", "sixth-order ", "seventh-order ",
};

int channel(Colour colour, int index)
{
    return (colour >> (8 * index)) & 0xFF;
}

} // namespace

std::vector<ChartRow> colourChartRows(double first, double last, int count, const ReflectionScale& contrast)
{
    std::vector<ChartRow> rows;
    rows.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        const double gap = count == 1 ? first : first + i * (last - first) / (count - 1);
        rows.push_back({gap, filmColours(gap, contrast)});
    }
    return rows;
}

std::string formatChartRows(const std::vector<ChartRow>& rows)
{
    std::string text;
    for (const ChartRow& row : rows) {
        text += shortestDecimal(row.gap);
        for (Colour colour : {row.colours.reflected, row.colours.transmitted})
            for (int index = 0; index < 3; ++index) {
                text += ' ';
                text += std::to_string(channel(colour, index));
            }
        text += '\n';
    }
    return text;
}

std::string interferenceColourName(double gap)
{
    const NamedColour* found = &newtonSequence.front();
    for (const NamedColour& colour : newtonSequence)
        if (std::fabs(gap) >= colour.gap)
            found = &colour;
    return std::string(orderWords[found->order]) + found->name;
}

} // namespace fringolab
