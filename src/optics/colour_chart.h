#pragma once

#include "optics/film_colour_function.h"

#include <string>
#include <vector>

namespace fringolab {

// One line of the interference colour chart.
struct ChartRow {
    double gap = 0.0; // nm of air
    FilmColours colours;
};

// `count` gaps evenly spaced from `first` to `last`, both included (a single
// row is `first`), with their colours from the full spectrum at the contrast.
std::vector<ChartRow> colourChartRows(double first, double last, int count,
                                      const ReflectionScale& contrast = stretchedContrast);

// One line per row: "d R G B R G B", the gap in its shortest exact decimal
// form, then the reflected and the transmitted colour's channels.
std::string formatChartRows(const std::vector<ChartRow>& rows);

// The name of the reflected colour of a gap in Newton's sequence, with its
// order: "black", "first-order grey blue", "second-order sky blue", …, up to
// the white of the higher orders.
std::string interferenceColourName(double gap);

} // namespace fringolab
