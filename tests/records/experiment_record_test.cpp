/*
 * Checks the exact text of an experiment file for a given record: the comment's lines if there are
 * any, the line "Start Data", then the control positions in one line, with CR LF between the lines
 * and nothing after the last. One test varies the positions and the other the comment, both
 * through a table of cases whose names are printed on failure.
 */
#include "records/experiment_record.h"

#include <gtest/gtest.h>

#include <string>

namespace fringolab {
namespace {

// The controls at start-up: spacer 500, wavelength 600, parabola, curvature 40.
ExperimentRecord startUp(int experiment)
{
    ExperimentRecord record;
    record.experiment = experiment;
    record.spacerThickness = 500;
    record.wavelengthPosition = 600;
    record.lensShapeIndex = 0;
    record.curvature = 40;
    return record;
}

ExperimentRecord withComment(ExperimentRecord record, bool entered, std::string comment)
{
    // Flag and text are set separately, so that a case can hold a text in a box that was never
    // entered.
    record.commentEntered = entered;
    record.comment = std::move(comment);
    return record;
}

struct FileCase {
    const char* name;
    ExperimentRecord record;
    std::string expected;
};

TEST(ExperimentFileText, HoldsTheControlPositionsOfTheExperiment)
{
    // The lens fields differ from their start-up values, so that a position left out or written in
    // the wrong place shows.
    ExperimentRecord soapFilm = startUp(2);
    soapFilm.lensShapeIndex = 2;
    soapFilm.curvature = 200;
    soapFilm.wavelengthPosition = 1536;
    ExperimentRecord lowest = startUp(0);
    lowest.spacerThickness = 0;
    lowest.wavelengthPosition = 0;

    const FileCase cases[] = {
        {"air wedge at start-up", startUp(0), "Start Data\r\n0 500 600"},
        {"Newton's rings at start-up", startUp(1), "Start Data\r\n1 0 40 600"},
        {"soap film writes the lens fields", soapFilm, "Start Data\r\n2 2 200 1536"},
        {"zeros have no padding", lowest, "Start Data\r\n0 0 0"},
    };
    for (const FileCase& c : cases)
        EXPECT_EQ(experimentFileText(c.record), c.expected) << c.name;
    // "Start Data" has 10 characters, CR LF 2 and "0 500 600" 9, which makes 21: no line end
    // follows the positions.
    EXPECT_EQ(experimentFileText(startUp(0)).size(), 21u);
}

TEST(ExperimentFileText, WritesTheCommentOnlyOnceTheBoxWasEntered)
{
    // One line break at the end closes the last line and adds no empty one: "a\nb\n" gives the
    // same text as "a\nb", while "a\n\n" keeps one empty line. A lone "\n" gives one empty line,
    // but an empty comment gives no line at all.
    const FileCase cases[] = {
        {"two lines", withComment(startUp(0), true, "a\nb"), "a\r\nb\r\nStart Data\r\n0 500 600"},
        {"placeholder never entered", withComment(startUp(0), false, "*Insert Comment Here*"),
         "Start Data\r\n0 500 600"},
        {"the placeholder typed as the comment", withComment(startUp(0), true, "*Insert Comment Here*"),
         "*Insert Comment Here*\r\nStart Data\r\n0 500 600"},
        {"entered but empty", withComment(startUp(0), true, ""), "Start Data\r\n0 500 600"},
        {"final empty line", withComment(startUp(0), true, "a\nb\n"), "a\r\nb\r\nStart Data\r\n0 500 600"},
        {"two line breaks at the end", withComment(startUp(0), true, "a\n\n"), "a\r\n\r\nStart Data\r\n0 500 600"},
        {"empty line between", withComment(startUp(1), true, "a\n\nb"), "a\r\n\r\nb\r\nStart Data\r\n1 0 40 600"},
        {"only a line break", withComment(startUp(0), true, "\n"), "\r\nStart Data\r\n0 500 600"},
        {"text kept as typed", withComment(startUp(0), true, "  Grüße  "), "  Grüße  \r\nStart Data\r\n0 500 600"},
    };
    for (const FileCase& c : cases)
        EXPECT_EQ(experimentFileText(c.record), c.expected) << c.name;
}

} // namespace
} // namespace fringolab
