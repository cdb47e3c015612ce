#include "measure/lab_readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fringolab {
namespace {

// Worked by hand: through (1, 1), (2, 2), (3, 4) the line is y = −2/3 + 1.5x;
// its residuals 1/6, −1/3, 1/6 give s² = (1/6) / 1 and, with Σ(x − x̄)² = 2,
// a slope uncertainty of √(1/12) = 0.2887. Readings of ±0.1 alone would give
// √(2 · (0.1 / 2)²) = 0.0707: the scatter is the larger.
TEST(FitLine, GivesTheSlopeAndTheLargerOfItsTwoUncertainties)
{
    const std::vector<FitPoint> scattered{{1, 1, 0.1}, {2, 2, 0.1}, {3, 4, 0.1}};
    const std::optional<LineFit> fit = fitLine(scattered);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, 1.5, 1e-12);
    EXPECT_NEAR(fit->intercept, -2.0 / 3.0, 1e-12);
    EXPECT_NEAR(fit->scatterUncertainty, std::sqrt(1.0 / 12.0), 1e-12);
    EXPECT_NEAR(fit->readingUncertainty, std::sqrt(2 * 0.05 * 0.05), 1e-12);
    EXPECT_EQ(fit->slopeUncertainty, fit->scatterUncertainty);

    // On a perfect line only the readings' own uncertainty is left; with two
    // points there is no scatter to go by.
    const std::vector<FitPoint> exact{{0, 1, 0.2}, {4, 9, 0.2}};
    const std::optional<LineFit> two = fitLine(exact);
    ASSERT_TRUE(two);
    EXPECT_DOUBLE_EQ(two->slope, 2.0);
    EXPECT_EQ(two->scatterUncertainty, 0.0);
    EXPECT_NEAR(two->slopeUncertainty, std::sqrt(2 * std::pow(2.0 / 8.0 * 0.2, 2)), 1e-12);

    EXPECT_FALSE(fitLine(std::vector<FitPoint>{}));
    EXPECT_FALSE(fitLine(std::vector<FitPoint>{{1, 2, 0}}));
    EXPECT_FALSE(fitLine(std::vector<FitPoint>{{1, 2, 0}, {1, 3, 0}}));
}

// Readings as a pupil takes them from a picture: the true length to the
// nearest pixel of 3/505 mm, which is also each reading's uncertainty.
constexpr double pixel = 3.0 / 505;

double toPixel(double length)
{
    return std::round(length / pixel) * pixel;
}

TEST(LabOutcome, FindsTheWavelengthOrTheRadiusFromRingDiametersWithinItsUncertainty)
{
    const double wavelength = 589.0; // nm
    const double radius = 177.6;     // mm
    std::vector<Reading> readings;
    for (int ring = 2; ring <= 12; ring += 2)
        readings.push_back({ring, toPixel(2.0 * std::sqrt(ring * wavelength * 1e-6 * radius))});
    const LabKnowns knowns{wavelength, radius, 150.0, pixel};

    const LabOutcome found = labOutcome(LabMeasurement::Wavelength, readings, knowns);
    ASSERT_TRUE(std::holds_alternative<LabResult>(found)) << std::get<std::string>(found);
    const LabResult& lambda = std::get<LabResult>(found);
    EXPECT_LE(std::fabs(lambda.value - wavelength), lambda.uncertainty);
    EXPECT_GT(lambda.uncertainty, 0.5);
    EXPECT_LT(lambda.uncertainty, 15.0);

    const LabOutcome radiusFound = labOutcome(LabMeasurement::Radius, readings, knowns);
    const LabResult& r = std::get<LabResult>(radiusFound);
    EXPECT_LE(std::fabs(r.value - radius), r.uncertainty);
    EXPECT_NEAR(r.uncertainty / r.value, lambda.uncertainty / lambda.value, 1e-12);
    EXPECT_EQ(labOutcomeText(LabMeasurement::Radius, radiusFound).substr(0, 4), "R = ");
}

TEST(LabOutcome, FindsTheSpacerFromFringePositionsCountedFromEitherEnd)
{
    const double wavelength = 500.0; // nm
    const double spacer = 800.0;     // µm at 150 mm
    const double spacing = wavelength * 1e-6 * 150.0 / (2 * spacer * 1e-3);
    std::vector<Reading> forwards;
    std::vector<Reading> backwards;
    for (int fringe = 1; fringe <= 6; ++fringe) {
        forwards.push_back({fringe, toPixel(0.1 + fringe * spacing)});
        backwards.push_back({7 - fringe, toPixel(0.1 + fringe * spacing)});
    }
    const LabKnowns knowns{wavelength, 0.0, 150.0, pixel};
    for (const auto* readings : {&forwards, &backwards}) {
        const LabOutcome outcome = labOutcome(LabMeasurement::Spacer, *readings, knowns);
        ASSERT_TRUE(std::holds_alternative<LabResult>(outcome)) << std::get<std::string>(outcome);
        const LabResult& result = std::get<LabResult>(outcome);
        EXPECT_LE(std::fabs(result.value - spacer), result.uncertainty);
        EXPECT_EQ(labOutcomeText(LabMeasurement::Spacer, outcome).substr(0, 4), "T = ");
    }
}

// Whatever the table holds, the outcome is a result or a sentence, never a
// number that is not one.
TEST(LabOutcome, ExplainsWhyReadingsGiveNoResult)
{
    const LabKnowns knowns{500.0, 200.0, 150.0, pixel};
    struct Case {
        const char* name;
        LabMeasurement measurement;
        std::vector<Reading> readings;
        const char* reason;
    };
    const Case cases[] = {
        {"no readings", LabMeasurement::Wavelength, {}, "Measure the diameters"},
        {"no readings on the wedge", LabMeasurement::Spacer, {}, "Measure where dark fringes lie"},
        {"one reading", LabMeasurement::Radius, {{3, 1.2}}, "Add readings at two different"},
        {"one fringe number", LabMeasurement::Spacer, {{3, 1.2}, {3, 1.3}}, "Add readings at two different"},
        {"equal positions", LabMeasurement::Spacer, {{1, 0.5}, {2, 0.5}, {3, 0.5}}, "do not change"},
        {"equal diameters", LabMeasurement::Wavelength, {{1, 0.5}, {2, 0.5}}, "must grow"},
        {"shrinking diameters", LabMeasurement::Radius, {{1, 0.9}, {2, 0.5}}, "must grow"},
        {"a huge length", LabMeasurement::Wavelength, {{1, 1e300}, {2, 1e301}}, "no line"},
    };
    for (const Case& c : cases) {
        const LabOutcome outcome = labOutcome(c.measurement, c.readings, knowns);
        ASSERT_TRUE(std::holds_alternative<std::string>(outcome)) << c.name;
        EXPECT_NE(std::get<std::string>(outcome).find(c.reason), std::string::npos) << c.name;
        EXPECT_EQ(labOutcomeText(c.measurement, outcome), std::get<std::string>(outcome)) << c.name;
        EXPECT_EQ(labSlopeText(c.measurement, outcome), "") << c.name;
    }
}

TEST(ValueWithUncertainty, KeepsTwoSignificantDigitsOfTheUncertainty)
{
    EXPECT_EQ(valueWithUncertainty(452.8745, 1.2649), "452.9 \u00B1 1.3");
    EXPECT_EQ(valueWithUncertainty(177.6, 12.3), "178 \u00B1 12");
    EXPECT_EQ(valueWithUncertainty(0.32187, 0.000912), "0.32187 \u00B1 0.00091");
    EXPECT_EQ(valueWithUncertainty(800.0, 0.0), "800.000 \u00B1 0.000");
}

// Byte for byte: RFC 4180's comma and CRLF, a header with units, numbers in
// their shortest exact form; for the clipboard tabs and plain line ends.
TEST(ReadingsTable, GoesOutAsCommaOrTabSeparatedText)
{
    const std::vector<Reading> rings{{2, 0.9}, {5, 1.4257}};
    EXPECT_EQ(readingsCsv(LabMeasurement::Wavelength, rings),
              "ring number m,diameter D (mm),D\u00B2 (mm\u00B2)\r\n"
              "2,0.9,0.81\r\n"
              "5,1.4257,2.03262049\r\n");
    const std::vector<Reading> wedge{{-1, 0.125}};
    EXPECT_EQ(readingsTabSeparated(LabMeasurement::Spacer, wedge), "fringe number m\tposition x (mm)\n-1\t0.125\n");
    EXPECT_EQ(readingsCsv(LabMeasurement::Spacer, {}), "fringe number m,position x (mm)\r\n");
}

} // namespace
} // namespace fringolab
