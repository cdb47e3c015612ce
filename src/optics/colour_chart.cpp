#include "optics/colour_chart.h"

#include "numeric/shortest_decimal.h"
#include "language/phrasebook.h"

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
    {0, 0, phrase("black")},
    {15, 1, phrase("iron grey")},
    {40, 1, phrase("grey blue")},
    {90, 1, phrase("bluish white")},
    {113, 1, phrase("white")},
    {146, 1, phrase("yellowish white")},
    {159, 1, phrase("straw yellow")},
    {180, 1, phrase("yellow")},
    {219, 1, phrase("orange")},
    {235, 1, phrase("orange red")},
    {241, 1, phrase("red")},
    {249, 1, phrase("purplish red")},
    {256, 1, phrase("purple")},
    {270, 2, phrase("violet")},
    {283, 2, phrase("indigo")},
    {289, 2, phrase("blue")},
    {310, 2, phrase("sky blue")},
    {341, 2, phrase("greenish blue")},
    {376, 2, phrase("green")},
    {401, 2, phrase("yellowish green")},
    {415, 2, phrase("greenish yellow")},
    {428, 2, phrase("yellow")},
    {468, 2, phrase("orange")},
    {477, 2, phrase("orange red")},
    {485, 2, phrase("red")},
    {497, 2, phrase("pink")},
    {513, 2, phrase("purple")},
    {545, 3, phrase("violet")},
    {561, 3, phrase("indigo")},
    {569, 3, phrase("blue")},
    {578, 3, phrase("sky blue")},
    {598, 3, phrase("greenish blue")},
    {631, 3, phrase("sea green")},
    {660, 3, phrase("green")},
    {676, 3, phrase("yellowish green")},
    {697, 3, phrase("greenish yellow")},
    {707, 3, phrase("yellow")},
    {718, 3, phrase("flesh colour")},
    {733, 3, phrase("pink")},
    {761, 3, phrase("purple")},
    {832, 4, phrase("lavender")},
    {847, 4, phrase("grey blue")},
    {857, 4, phrase("greenish blue")},
    {880, 4, phrase("sea green")},
    {955, 4, phrase("light green")},
    {981, 4, phrase("whitish grey")},
    {997, 4, phrase("pink")},
    {1101, 4, phrase("dull red")},
    {1133, 5, phrase("greenish grey")},
    {1147, 5, phrase("sea green")},
    {1175, 5, phrase("greenish blue")},
    {1272, 5, phrase("grey")},
    {1294, 5, phrase("pink")},
    {1419, 6, phrase("grey blue")},
    {1453, 6, phrase("greenish blue")},
    {1525, 6, phrase("sea green")},
    {1565, 6, phrase("grey")},
    {1597, 6, phrase("pink")},
    {1703, 7, phrase("greenish grey")},
    {1845, 0, phrase("white of the higher orders")},
});

// The names of the colours of an order.
constexpr std::array<const char*, 8> orderPatterns{
    "{0}",
    // Translators: {0} is a colour's name, such as "yellow".
    phrase("first-order {0}"),
    phrase("second-order {0}"),
    phrase("third-order {0}"),
    phrase("fourth-order {0}"),
    phrase("fifth-order {0}"),
    phrase("sixth-order {0}"),
    phrase("seventh-order {0}"),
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
    if (found->order == 0)
        return found->name;
    return compose(orderPatterns[found->order], {found->name});
}

} // namespace fringolab
