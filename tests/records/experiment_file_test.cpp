#include "records/experiment_file.h"

#include "records/experiment_file_reader.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <variant>

namespace fringolab {
namespace {

using testing::readFile;
using testing::ScratchFolder;

class ExperimentFile : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_CTYPE, savedLocale_.c_str()); }

    ExperimentRecord wedgeWithComment(std::string comment)
    {
        ExperimentRecord record;
        record.spacerThickness = 500;
        record.wavelengthPosition = 600;
        record.curvature = 40;
        record.commentEntered = true;
        record.comment = std::move(comment);
        return record;
    }

    ScratchFolder folder;

private:
    std::string savedLocale_ = std::setlocale(LC_CTYPE, nullptr);
};

TEST_F(ExperimentFile, IsWrittenInTheCharacterSetOfTheLocale)
{
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C"));
    ASSERT_FALSE(saveExperimentFile(folder / "ascii.exp", wedgeWithComment("Grüße\nλ")));
    EXPECT_EQ(readFile(folder / "ascii.exp"), "Gr??e\r\n?\r\nStart Data\r\n0 500 600");

    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        GTEST_SKIP() << "no UTF-8 locale";
    ASSERT_FALSE(saveExperimentFile(folder / "utf8.exp", wedgeWithComment("Grüße\nλ")));
    EXPECT_EQ(readFile(folder / "utf8.exp"), "Grüße\r\nλ\r\nStart Data\r\n0 500 600");
}

// U+FEFF is invisible, but a comment may begin with it all the same. Its bytes
// in UTF-8 are those of a byte order mark, which the reader drops: the file
// gets a mark of its own before them. Where the set lacks the character, it
// is one '?' as any other.
TEST_F(ExperimentFile, KeepsACommentThatBeginsWithTheBytesOfAByteOrderMark)
{
    const ExperimentRecord record = wedgeWithComment("\uFEFFinvisible start");
    std::size_t replaced = 0;
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C"));
    EXPECT_EQ(experimentFileBytes(record, &replaced), "?invisible start\r\nStart Data\r\n0 500 600");
    EXPECT_EQ(replaced, 1u);

    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        GTEST_SKIP() << "no UTF-8 locale";
    ASSERT_FALSE(saveExperimentFile(folder / "marked.exp", record));
    EXPECT_EQ(readFile(folder / "marked.exp"), "\uFEFF\uFEFFinvisible start\r\nStart Data\r\n0 500 600");
    const auto reading = readExperimentFile(folder / "marked.exp");
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(reading)) << std::get<FileReadError>(reading).problem;
    EXPECT_EQ(std::get<ExperimentRecord>(reading).comment, record.comment);
}

TEST_F(ExperimentFile, ReportsTheNameAndTheSystemsReason)
{
    const std::string fileName = folder / "missing/experiment";
    const std::optional<FileWriteError> error = saveExperimentFile(fileName, wedgeWithComment(""));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->fileName, fileName);
    EXPECT_EQ(error->reason, "No such file or directory");
}

} // namespace
} // namespace fringolab
