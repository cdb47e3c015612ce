/*
 * Checks the reading of experiment files at two levels: parseExperimentText on texts in memory,
 * then readExperimentFile on files, a pipe and a device in the file system. Both return a variant
 * that holds either the record or the reason for refusal, so a test asks which one it holds before
 * taking it out. Texts for the round trip come from experimentFileText, which ties reader and
 * writer to one format. problemOf and problemReading turn the outcome into a string, with "(read)"
 * for success, so that one comparison covers both outcomes.
 */
#include "records/experiment_file_reader.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace fringolab {
namespace {

using testing::ScratchFolder;

// The meaning of a, b and c depends on the experiment, in the order in which the file lists them:
// record(0, 500, 600) has thickness 500 and wavelength position 600, while record(1, 2, 30, 700)
// has lens shape 2, curvature 30 and wavelength position 700. For experiment 0, c is ignored.
ExperimentRecord record(int experiment, int a, int b, int c = 0)
{
    ExperimentRecord record;
    record.experiment = experiment;
    if (experiment == 0) {
        record.spacerThickness = a;
        record.wavelengthPosition = b;
    } else {
        record.lensShapeIndex = a;
        record.curvature = b;
        record.wavelengthPosition = c;
    }
    return record;
}

// Marks the comment as entered even when it is empty, which lets a case tell "entered but left
// empty" from "never entered". The record is taken by value, so the caller's own stays as it was.
ExperimentRecord withComment(ExperimentRecord record, std::string comment)
{
    record.commentEntered = true;
    record.comment = std::move(comment);
    return record;
}

// The fields that a file holds for its experiment.
void expectSameSettings(const ExperimentRecord& read, const ExperimentRecord& written)
{
    EXPECT_EQ(read.experiment, written.experiment);
    EXPECT_EQ(read.wavelengthPosition, written.wavelengthPosition);
    // The written record picks the branch. Settings that belong to the other kind of experiment
    // are not in the file, so comparing them would test only what a fresh record starts with.
    if (written.experiment == 0) {
        EXPECT_EQ(read.spacerThickness, written.spacerThickness);
    } else {
        EXPECT_EQ(read.lensShapeIndex, written.lensShapeIndex);
        EXPECT_EQ(read.curvature, written.curvature);
    }
}

// Gives "(read)" for a text that was accepted, so a bad file that slips through fails the
// comparison with a readable value instead of an exception from std::get.
std::string problemOf(std::string_view text, const std::string& charset = "UTF-8")
{
    auto parsed = parseExperimentText(text, charset);
    return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "(read)";
}

TEST(ExperimentFileReader, ReadsBackWhatTheProgramWritesAndWritesTheSameBytesAgain)
{
    // The settings include both ends of each range: thickness 0 and 3000, wavelength 0 and 1536,
    // curvature 10 and 200, lens shape 0 and 2.
    const ExperimentRecord written[] = {
        record(0, 500, 600),
        record(0, 0, 0),
        record(0, 3000, 1536),
        record(1, 0, 40, 600),
        record(1, 2, 200, 0),
        record(2, 1, 10, 1536),
        withComment(record(0, 500, 600), "one line"),
        // Wrapped lines keep their trailing space; empty lines inside and at
        // the end of the comment; a line that reads like the data's start.
        withComment(record(1, 1, 72, 900), "A comment long enough that it \nwraps\n\nend\n"),
        withComment(record(2, 0, 40, 600), "Start Data\n0 500 600"),
        withComment(record(0, 10, 20), "\n"),
        withComment(record(0, 10, 20), "Gr\u00FC\u00DFe \u03BB = 589 nm\ttab"),
        // Entered but left empty: the same file as no comment.
        withComment(record(0, 500, 600), ""),
    };
    for (const ExperimentRecord& original : written) {
        const std::string text = experimentFileText(original);
        SCOPED_TRACE(text);
        const auto parsed = parseExperimentText(text, "UTF-8");
        // The streamed std::get runs only when the assertion fails, which is when the variant does
        // hold the string. ASSERT rather than EXPECT is needed, as the next line would throw on a
        // refused text.
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(parsed)) << std::get<std::string>(parsed);
        const auto& read = std::get<ExperimentRecord>(parsed);
        expectSameSettings(read, original);
        // Comments are compared through the bytes of a second writing, not by field: one entered
        // but left empty gives the same file as none, so its flag cannot be expected back.
        EXPECT_EQ(experimentFileText(read), text);
    }
}

TEST(ExperimentFileReader, TakesLineFeedsAndOneLineEndAfterTheSettings)
{
    // Line feeds alone, then both mixtures of the two line ends. The comment must come back with
    // plain line feeds in each case. The settings line may end with nothing, CR LF or LF; a second
    // line end is refused, as the table of bad files shows.
    for (const char* text : {"a\nb\nStart Data\n1 2 30 700", "a\r\nb\nStart Data\r\n1 2 30 700\r\n",
                             "a\nb\r\nStart Data\n1 2 30 700\n"}) {
        const auto parsed = parseExperimentText(text, "UTF-8");
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(parsed)) << text;
        const auto& read = std::get<ExperimentRecord>(parsed);
        expectSameSettings(read, record(1, 2, 30, 700));
        EXPECT_TRUE(read.commentEntered);
        EXPECT_EQ(read.comment, "a\nb");
    }
}

TEST(ExperimentFileReader, TakesUtf8OrTheSystemsCharacterSet)
{
    // The literal is split before "e" because a hex escape takes in every hex digit that follows,
    // and e is one. The byte 0xFC cannot occur in UTF-8, so this text can be read only through the
    // character set passed in.
    const std::string latin1 = "Gr\xFC\xDF" "e\r\nStart Data\r\n0 500 600";
    const auto fromLatin1 = parseExperimentText(latin1, "ISO-8859-1");
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(fromLatin1));
    EXPECT_EQ(std::get<ExperimentRecord>(fromLatin1).comment, "Gr\u00FC\u00DF" "e");

    // Well-formed UTF-8 is UTF-8 whatever the system's set.
    const auto fromUtf8 = parseExperimentText("Gr\u00FC\u00DF" "e\r\nStart Data\r\n0 500 600", "ISO-8859-1");
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(fromUtf8));
    EXPECT_EQ(std::get<ExperimentRecord>(fromUtf8).comment, "Gr\u00FC\u00DF" "e");

    // A byte order mark, as some editors write, is not part of the comment.
    const auto marked = parseExperimentText("\xEF\xBB\xBFStart Data\r\n0 500 600", "ISO-8859-1");
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(marked));
    // Nothing is left before the start line once the mark is dropped. Had it been kept, the first
    // line would not equal "Start Data" and the file would be refused.
    EXPECT_FALSE(std::get<ExperimentRecord>(marked).commentEntered);

    // Latin-1 text that begins with the bytes of a mark, "\u00EF\u00BB\u00BF", is
    // Latin-1 when what follows them is not UTF-8.
    const auto latin1Marked = parseExperimentText("\xEF\xBB\xBF" + latin1, "ISO-8859-1");
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(latin1Marked)) << std::get<std::string>(latin1Marked);
    EXPECT_EQ(std::get<ExperimentRecord>(latin1Marked).comment, "\u00EF\u00BB\u00BFGr\u00FC\u00DF" "e");

    // The same bytes that were read as Latin-1 above: with UTF-8 as the system's set too, there is
    // no second decoding to fall back on.
    EXPECT_EQ(problemOf(latin1, "UTF-8"), "Its text is neither UTF-8 nor in the system's character set, UTF-8");
}

// The text is a std::string, not a C string, so that a case can hold zero bytes; problem is the
// whole message expected, compared exactly.
struct BadText {
    const char* why;
    std::string text;
    std::string problem;
};

TEST(ExperimentFileReader, NamesTheFirstProblemOfABadFile)
{
    const BadText cases[] = {
        {"empty", "", "It is empty"},
        {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "It is not a text file"},
        {"control character", "ok\r\nbell\a\r\nStart Data\r\n0 500 600",
         "It is not a text file: line 2 holds the control character 0x07"},
        {"lone carriage return", "a\rb\r\nStart Data\r\n0 500 600",
         "It is not a text file: line 1 holds the control character 0x0D"},
        {"other text", "Dear class,\r\nsee you tomorrow.\r\n", "It is not an experiment file: it has no line \"Start Data\""},
        {"start line changed", "start data\r\n0 500 600", "It is not an experiment file: it has no line \"Start Data\""},
        {"cut after the start line", "Start Data\r\n", "It ends after \"Start Data\", before the settings"},
        {"cut inside the settings", "Start Data\r\n0 500", "The settings end too early: the air wedge has 2 numbers "
                                                           "after the experiment number, the file 1 number"},
        {"cut before the wavelength", "Start Data\r\n1 0 40",
         "The settings end too early: Newton's rings has 3 numbers after the experiment number, the file 2 numbers"},
        {"a number too many", "Start Data\r\n0 500 600 7",
         "There are too many settings: the air wedge has 2 numbers after the experiment number, the file 3 numbers"},
        {"a second line", "Start Data\r\n0 500 600\r\n0 500 600", "There is more after the settings, from line 3 on"},
        {"two line ends", "Start Data\r\n0 500 600\r\n\r\n", "There is more after the settings, from line 3 on"},
        {"unknown experiment", "Start Data\r\n3 0 40 600",
         "The experiment number 3 is unknown: 0 is the air wedge, 1 Newton's rings and 2 the soap film"},
        {"negative experiment", "Start Data\r\n-1 500 600",
         "The experiment number -1 is unknown: 0 is the air wedge, 1 Newton's rings and 2 the soap film"},
        {"thickness too large", "Start Data\r\n0 3001 600", "The thickness setting 3001 lies outside its range, 0 to 3000"},
        {"wavelength negative", "Start Data\r\n0 500 -1", "The wavelength setting -1 lies outside its range, 0 to 1536"},
        {"lens shape", "Start Data\r\n2 3 40 600", "The lens shape setting 3 lies outside its range, 0 to 2"},
        {"curvature too small", "Start Data\r\n1 0 9 600", "The curvature setting 9 lies outside its range, 10 to 200"},
        {"number beyond any int", "Start Data\r\n0 99999999999999999999999 600",
         "The thickness setting 99999999999999999999999 lies outside its range, 0 to 3000"},
        {"experiment number beyond any int", "Start Data\r\n-99999999999999999999999 500 600",
         "The experiment number -99999999999999999999999 is unknown: 0 is the air wedge, 1 Newton's rings and 2 "
         "the soap film"},
        {"not a number", "Start Data\r\n0 five 600",
         "The settings line, \"0 five 600\", does not hold the settings as whole numbers one space apart"},
        {"two spaces", "Start Data\r\n0  500 600",
         "The settings line, \"0  500 600\", does not hold the settings as whole numbers one space apart"},
        {"leading zero", "Start Data\r\n0 0500 600",
         "The settings line, \"0 0500 600\", does not hold the settings as whole numbers one space apart"},
        {"sign", "Start Data\r\n0 +500 600",
         "The settings line, \"0 +500 600\", does not hold the settings as whole numbers one space apart"},
        {"trailing space", "Start Data\r\n0 500 600 ",
         "The settings line, \"0 500 600 \", does not hold the settings as whole numbers one space apart"},
        {"long line cut short between characters", "Start Data\r\n" + std::string(39, 'x') + "\u00B5m",
         "The settings line, \"" + std::string(39, 'x') + "...\", does not hold the settings as whole numbers one "
                                                          "space apart"},
        {"long line cut short in the message", "Start Data\r\n" + std::string(60, 'x'),
         "The settings line, \"" + std::string(40, 'x') + "...\", does not hold the settings as whole numbers one "
                                                          "space apart"},
    };
    for (const BadText& bad : cases)
        EXPECT_EQ(problemOf(bad.text), bad.problem) << bad.why;
}

// For the tests that go through the file system, where the name, the type and the size of a file
// matter as well as its text.
class ExperimentFileOpening : public ::testing::Test {
protected:
    // Besides returning the problem, checks on each call that the answer came quickly and that an
    // error carries the file name exactly as it was given.
    std::string problemReading(const std::string& fileName) const
    {
        // A steady clock, since a change of the system time during the call could otherwise upset
        // the measured span.
        const auto started = std::chrono::steady_clock::now();
        const auto reading = readExperimentFile(fileName);
        // A pipe or device must be refused at once, not read until it ends.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        if (!std::holds_alternative<FileReadError>(reading))
            return "(read)";
        const auto& error = std::get<FileReadError>(reading);
        EXPECT_EQ(error.fileName, fileName);
        return error.problem;
    }

    ScratchFolder folder;
};

TEST_F(ExperimentFileOpening, ReadsAFileAndNamesWhyItCannot)
{
    testing::createFile(folder / "good.exp", "note\r\nStart Data\r\n1 2 30 700");
    const auto good = readExperimentFile(folder / "good.exp");
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(good));
    expectSameSettings(std::get<ExperimentRecord>(good), record(1, 2, 30, 700));
    EXPECT_EQ(std::get<ExperimentRecord>(good).comment, "note");

    // Experiment 9 is followed by three numbers, but no count can be judged for an unknown
    // experiment, so the number itself is the problem named. The parser's message must arrive
    // unchanged through readExperimentFile.
    testing::createFile(folder / "bad.exp", "Start Data\r\n9 1 2 3");
    EXPECT_EQ(problemReading(folder / "bad.exp"),
              "The experiment number 9 is unknown: 0 is the air wedge, 1 Newton's rings and 2 the soap film");
    EXPECT_EQ(problemReading(folder / "missing.exp"), "No such file or directory");
    // On Linux a folder can be opened for reading and only the read fails, so this wording depends
    // on the reader looking at the file type.
    EXPECT_EQ(problemReading(folder.path().string()), "It is a folder, not a file");
}

TEST_F(ExperimentFileOpening, RefusesPipesDevicesAndHugeFilesWithoutWaiting)
{
    // Nobody writes to the pipe: opening or reading it would wait for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(problemReading(folder / "pipe"), "It is a device, pipe or socket, not a file");
    // An endless device.
    EXPECT_EQ(problemReading("/dev/zero"), "It is a device, pipe or socket, not a file");

    // Built from the constant, so the bound can change without this test being rewritten.
    const std::string tooLarge =
        "It is too large for an experiment file, which holds at most " + std::to_string(maxExperimentFileBytes) + " bytes";
    // Sparse: large on paper, nothing on the disk.
    testing::createFile(folder / "huge.exp", "");
    // The suffix matters: 1 << 40 would overflow a 32-bit int. The size is one tebibyte, far too
    // much to read within the time allowed.
    std::filesystem::resize_file(folder / "huge.exp", 1ull << 40);
    // A sparse file reads as zero bytes, which would make it "not a text file". Expecting the size
    // message instead shows that the size is judged before the content.
    EXPECT_EQ(problemReading(folder / "huge.exp"), tooLarge);

    // At the bound it is read; one byte more is refused.
    const std::string data = "\r\nStart Data\r\n0 500 600";
    // The data part is 23 bytes long: 2 for the line end that closes the comment, 10 for "Start
    // Data", 2 for its line end and 9 for the settings. Filling the rest with c makes the file
    // exactly maxExperimentFileBytes long.
    std::string atBound(maxExperimentFileBytes - data.size(), 'c');
    testing::createFile(folder / "at_bound.exp", atBound + data);
    EXPECT_EQ(problemReading(folder / "at_bound.exp"), "(read)");
    // One more c in the comment leaves the format valid, so the size is the only reason to refuse
    // this file.
    testing::createFile(folder / "over_bound.exp", atBound + "c" + data);
    EXPECT_EQ(problemReading(folder / "over_bound.exp"), tooLarge);
}

} // namespace
} // namespace fringolab
