// Experiment files, as File > Open Experiment reads them. Whatever the reader
// accepts, the program's writer writes again and the reader reads back as the
// same experiment, in UTF-8 and in an 8-bit character set. Whatever it
// refuses, opened in the window, gives the reader's reason in a message box
// and leaves the window exactly as it was.
#include "fuzz_check.h"
#include "same_record.h"
#include "temporary_folder.h"

#include "records/experiment_file.h"
#include "records/experiment_file_reader.h"
#include "records/system_encoding.h"
#include "session/session.h"
#include "session/state_facts.h"

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using namespace fringolab;
using fuzzing::check;

namespace {

// Files saved in an 8-bit locale; one that differs from Latin-1 in places.
constexpr const char* eightBitCharset = "ISO-8859-15";

// The window that opens the files, and the file it is given, in a folder of
// its own that goes when the run ends.
class OpeningWindow {
public:
    OpeningWindow() : fileName_(folder_ / "experiment.txt")
    {
        session_.askFileNamesWith([this](const FileDialog&) { return std::optional<std::string>(fileName_); });
        session_.start();
        // The open dialog keeps the last name given to it; once it has seen
        // this one, a refused file must leave every other part as it is.
        putFile("");
        open();
        session_.takeRequests();
        unchanged_ = describeStateFacts(session_.window());
    }
    const std::string& fileName() const { return fileName_; }

    void putFile(std::string_view bytes) const
    {
        std::ofstream(fileName_, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    }

    // Opens the file in the window, which must refuse it with the reader's
    // reason and change nothing.
    void expectRefusal(const FileReadError& error)
    {
        open();
        const Requests requests = session_.takeRequests();
        const std::string message = "Cannot open file " + error.fileName + ":\n" + error.problem + ".";
        check(requests.size() == 1 && std::holds_alternative<ShowError>(requests.front()) &&
                  std::get<ShowError>(requests.front()).message == message,
              "the window does not show the reader's reason: " + message);
        check(describeStateFacts(session_.window()) == unchanged_,
              "a refused file changed the window: " + error.problem);
    }

private:
    void open()
    {
        const std::optional<std::string> refusal = session_.apply(Click{session_.window().openExperimentItem});
        check(!refusal, "File > Open Experiment cannot be chosen: " + refusal.value_or(""));
    }

    fuzzing::TemporaryFolder folder_;
    std::string fileName_;
    Session session_;
    StateFacts unchanged_;
};

OpeningWindow* openingWindow = nullptr;

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string readingText(const std::variant<ExperimentRecord, std::string>& reading)
{
    if (const auto* problem = std::get_if<std::string>(&reading))
        return "refused: " + *problem;
    return "read as " + fuzzing::shown(std::get<ExperimentRecord>(reading));
}

// What the program writes for the record, read back as the same record.
void expectReadBack(const ExperimentRecord& record, const std::string& bytes, const std::string& charset)
{
    const std::variant<ExperimentRecord, std::string> reading = parseExperimentText(bytes, charset);
    const auto* again = std::get_if<ExperimentRecord>(&reading);
    check(again && fuzzing::sameRecord(*again, record),
          "written in " + charset + ", " + fuzzing::shown(record) + " is " + readingText(reading));
}

// The reader takes an 8-bit file whose bytes happen to be well-formed UTF-8,
// after a byte order mark too, for UTF-8, as 8-bit text hardly ever is.
bool readsAsOtherUtf8(std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark))
        return decodeText(bytes.substr(byteOrderMark.size()), "UTF-8").has_value();
    return !isAscii(bytes) && decodeText(bytes, "UTF-8").has_value();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The program takes the user's locale; the run takes a UTF-8 one, so that
    // every comment can be written again. The 8-bit set is given by name.
    check(std::setlocale(LC_ALL, "C.UTF-8") != nullptr, "there is no C.UTF-8 locale");
    openingWindow = new OpeningWindow;
    std::atexit([] { delete openingWindow; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    openingWindow->putFile(bytes);
    const std::variant<ExperimentRecord, FileReadError> reading = readExperimentFile(openingWindow->fileName());
    // The file holds what was given, so reading it is checking the bytes.
    const std::variant<ExperimentRecord, std::string> checked = parseExperimentText(bytes, systemCharset());
    if (const auto* error = std::get_if<FileReadError>(&reading)) {
        check(error->fileName == openingWindow->fileName() && !error->problem.empty(), "a file is refused without a reason");
        check(std::holds_alternative<std::string>(checked) && std::get<std::string>(checked) == error->problem,
              "the file is refused (" + error->problem + ") but its bytes are " + readingText(checked));
        openingWindow->expectRefusal(*error);
    } else {
        const ExperimentRecord& record = std::get<ExperimentRecord>(reading);
        check(std::holds_alternative<ExperimentRecord>(checked) &&
                  fuzzing::sameRecord(std::get<ExperimentRecord>(checked), record),
              "the file is read as " + fuzzing::shown(record) + " but its bytes are " + readingText(checked));
        std::size_t replaced = 0;
        const std::string written = experimentFileBytes(record, &replaced);
        check(replaced == 0, "UTF-8 lacks a character of " + fuzzing::shown(record));
        expectReadBack(record, written, systemCharset());
    }

    // The same bytes from an 8-bit locale, written again as the writer does
    // there, where the set holds every character of the comment.
    const std::variant<ExperimentRecord, std::string> eightBit = parseExperimentText(bytes, eightBitCharset);
    if (const auto* record = std::get_if<ExperimentRecord>(&eightBit)) {
        std::size_t replaced = 0;
        const std::string text = experimentFileText(*record);
        const std::string written = withByteOrderMarkKept(text, encodeText(text, eightBitCharset, &replaced));
        if (replaced == 0 && !readsAsOtherUtf8(written))
            expectReadBack(*record, written, eightBitCharset);
    }
    return 0;
}
