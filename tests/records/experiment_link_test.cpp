/*
 * Checks the conversion between an experiment record and the fragment of a web address, in both
 * directions. The expected fragments are the experiment file's text, percent-encoded behind a "#".
 * Writing is compared with literal strings; reading is checked by writing the result again and
 * comparing the two fragments. A link that holds no experiment must give a string with the
 * problem, the other alternative of the variant that the reader returns.
 */
#include "records/experiment_link.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace fringolab {
namespace {

ExperimentRecord rings(int curvature, std::string comment)
{
    ExperimentRecord record;
    record.experiment = 1;
    record.spacerThickness = 500;
    record.wavelengthPosition = 600;
    record.lensShapeIndex = 2;
    record.curvature = curvature;
    // Asked before the move below, which leaves the parameter's text unspecified.
    record.commentEntered = !comment.empty();
    record.comment = std::move(comment);
    return record;
}

// Gives "(read)" for a link that was accepted, so that a wrong acceptance shows as a failed
// comparison and not as an exception from std::get.
std::string problemOf(std::string_view link)
{
    const auto read = readExperimentLink(link);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "(read)";
}

TEST(ExperimentLink, IsTheExperimentFilesTextInAnAddressFragment)
{
    ExperimentRecord wedge;
    wedge.spacerThickness = 500;
    wedge.wavelengthPosition = 600;
    EXPECT_EQ(experimentLinkFragment(wedge), "#Start%20Data%0D%0A0%20500%20600");
    // The two bytes of λ, CE and BB, are escaped one by one. The numbers are experiment 1, lens
    // shape 2, curvature 40 and wavelength 600; the spacer's 500 is not written for the rings.
    EXPECT_EQ(experimentLinkFragment(rings(40, "Count the rings: λ?")),
              "#Count%20the%20rings%3A%20%CE%BB%3F%0D%0AStart%20Data%0D%0A1%202%2040%20600");
}

TEST(ExperimentLink, ReadsBackWhatItWroteFromAnAddressOrItsFragment)
{
    for (const ExperimentRecord& record : {rings(40, ""), rings(200, "Lesson 3\nline two"), rings(10, "# and % too"),
                                           rings(72, "\uFEFFan invisible first character")}) {
        const std::string fragment = experimentLinkFragment(record);
        // substr(1) drops the "#", so the reader must also take a bare fragment.
        for (const std::string& link : {fragment, fragment.substr(1), "https://school.example/fringolab/" + fragment,
                                        "file:///media/stick/site/index.html" + fragment}) {
            SCOPED_TRACE(link);
            const auto read = readExperimentLink(link);
            // The message after << is evaluated only when the assertion fails, which is when the
            // variant holds the string.
            ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(read)) << std::get<std::string>(read);
            EXPECT_EQ(experimentLinkFragment(std::get<ExperimentRecord>(read)), fragment);
        }
    }
}

TEST(ExperimentLink, NamesWhatIsWrongWithALinkThatHoldsNoExperiment)
{
    const struct {
        const char* link;
        std::string problem;
    } cases[] = {
        {"", "It holds no experiment"},
        {"https://school.example/fringolab/", "It holds no experiment"},
        {"https://school.example/fringolab/#", "It holds no experiment"},
        {"#Start%20Data%0D%0A0%20500%2", "It is not an experiment: a \"%\" stands without two hexadecimal digits"},
        {"#Start%20Data%0D%0A0%20500%zz600", "It is not an experiment: a \"%\" stands without two hexadecimal digits"},
        {"#lesson-3", "It is not an experiment file: it has no line \"Start Data\""},
        {"#Start%20Data%0D%0A0%203001%20600", "The thickness setting 3001 lies outside its range, 0 to 3000"},
        {"#Start%20Data%0D%0A9%20500%20600",
         "The experiment number 9 is unknown: 0 is the air wedge, 1 Newton's rings and 2 the soap film"},
        {"#%FF%FEStart%20Data", "Its text is neither UTF-8 nor in the system's character set, UTF-8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemOf(c.link), c.problem) << c.link;
    EXPECT_EQ(problemOf("#" + std::string(200'000, 'a')), "It is longer than any experiment");
}

} // namespace
} // namespace fringolab
