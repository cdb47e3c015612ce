#include "optics/colour_chart.h"

#include "numeric/shortest_decimal.h"

#include <array>
#include <cmath>

namespace fringolab {

namespace {

struct NamedColour {
    double pathDifference; // nm, where the colour begins: twice the gap
    int order;
    const char* name;
};

// The classic table of interference colours, by the path difference of the
// two beams (twice the air gap), as mineralogists and soap-film observers
// name them.
constexpr std::array<NamedColour, 46> newtonSequence{{
    {0, 1, "black"},
    {40, 1, "iron grey"},
    {97, 1, "lavender grey"},
    {158, 1, "grey blue"},
    {218, 1, "clear grey"},
    {234, 1, "greenish white"},
    {259, 1, "white"},
    {267, 1, "yellowish white"},
    {281, 1, "straw yellow"},
    {306, 1, "light yellow"},
    {332, 1, "bright yellow"},
    {430, 1, "brownish yellow"},
    {505, 1, "reddish orange"},
    {536, 1, "red"},
    {551, 1, "deep red"},
    {565, 2, "purple"},
    {575, 2, "violet"},
    {589, 2, "indigo"},
    {664, 2, "sky blue"},
    {728, 2, "greenish blue"},
    {747, 2, "green"},
    {826, 2, "light green"},
    {843, 2, "yellowish green"},
    {866, 2, "greenish yellow"},
    {910, 2, "pure yellow"},
    {948, 2, "orange"},
    {998, 2, "bright orange red"},
    {1101, 2, "dark violet red"},
    {1128, 3, "light bluish violet"},
    {1151, 3, "indigo"},
    {1258, 3, "greenish blue"},
    {1334, 3, "sea green"},
    {1376, 3, "brilliant green"},
    {1426, 3, "greenish yellow"},
    {1495, 3, "flesh colour"},
    {1534, 3, "carmine red"},
    {1621, 3, "dull purple"},
    {1652, 4, "violet grey"},
    {1682, 4, "grey blue"},
    {1711, 4, "dull sea green"},
    {1744, 4, "bluish green"},
    {1811, 4, "light green"},
    {1927, 4, "light greenish grey"},
    {2007, 4, "whitish grey"},
    {2048, 4, "flesh red"},
    {2200, 5, "white of the higher orders"},
}};

const char* orderWord(int order)
{
    switch (order) {
    case 1:
        return "first-order ";
    case 2:
        return "second-order ";
    case 3:
        return "third-order ";
    case 4:
        return "fourth-order ";
    default:
        return "";
    }
}

int channel(Colour colour, int index)
{
    return (colour >> (8 * index)) & 0xFF;
}

} // namespace

std::vector<ChartRow> colourChartRows(double first, double last, int count)
{
    std::vector<ChartRow> rows;
    rows.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        const double gap = count == 1 ? first : first + i * (last - first) / (count - 1);
        rows.push_back({gap, filmColours(gap)});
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
    const double pathDifference = 2.0 * std::fabs(gap);
    const NamedColour* found = &newtonSequence.front();
    for (const NamedColour& colour : newtonSequence)
        if (pathDifference >= colour.pathDifference)
            found = &colour;
    if (found == &newtonSequence.front())
        return found->name;
    return std::string(orderWord(found->order)) + found->name;
}

} // namespace fringolab
