#include "records/experiment_file_reader.h"

#include "records/bounded_file_read.h"
#include "records/system_encoding.h"
#include "language/phrasebook.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace fringolab {

namespace {

constexpr std::string_view startLine = "Start Data";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Setting {
    const char* name;
    int minimum;
    int maximum;
    int ExperimentRecord::*field;
};

constexpr Setting thickness{phrase("thickness"), 0, 3000, &ExperimentRecord::spacerThickness};
constexpr Setting wavelength{phrase("wavelength"), 0, 1536, &ExperimentRecord::wavelengthPosition};
constexpr Setting lensShape{phrase("lens shape"), 0, 2, &ExperimentRecord::lensShapeIndex};
constexpr Setting curvature{phrase("curvature"), 10, 200, &ExperimentRecord::curvature};

const std::vector<Setting>& settingsOf(int experiment)
{
    static const std::vector<Setting> wedge{thickness, wavelength};
    // The soap film has no settings of its own: its file keeps the lens's.
    static const std::vector<Setting> lens{lensShape, curvature, wavelength};
    return experiment == 0 ? wedge : lens;
}

const char* experimentName(int experiment)
{
    return experiment == 0   ? phrase("the air wedge")
           : experiment == 1 ? phrase("Newton's rings")
                             : phrase("the soap film");
}

std::string lineNumber(std::size_t index)
{
    return compose("line {0}", {TextPart::verbatim(std::to_string(index + 1))});
}

// A line as the message quotes it: long ones cut short.
std::string quoted(std::string_view line)
{
    std::size_t shown = std::min<std::size_t>(line.size(), 40);
    // Never in the middle of a character.
    while (shown < line.size() && (static_cast<unsigned char>(line[shown]) & 0xC0) == 0x80)
        --shown;
    std::string text(1, '"');
    text.append(line.substr(0, shown));
    text.append(shown < line.size() ? "...\"" : "\"");
    return text;
}

std::optional<std::string> controlCharacterProblem(const std::vector<std::string>& lines)
{
    for (std::size_t index = 0; index < lines.size(); ++index)
        for (const char character : lines[index]) {
            const auto code = static_cast<unsigned char>(character);
            if ((code < 0x20 && character != '\t') || code == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", code);
                // Translators: {0} is "line 3", {1} the character's code, such as 0x1B.
                return compose("It is not a text file: {0} holds the control character {1}",
                               {lineNumber(index), TextPart::verbatim(hex)});
            }
        }
    return std::nullopt;
}

// A leading byte order mark says UTF-8, and text that is well-formed UTF-8 is
// taken as such, since 8-bit text hardly ever is. An 8-bit text may begin with
// the bytes of a mark, though, as a comment that begins with "ï»¿" does in
// Latin-1: where what follows them is not UTF-8, the whole is in the system's
// set.
std::optional<std::string> decodedText(std::string_view bytes, const std::string& charset)
{
    if (bytes.starts_with(byteOrderMark))
        if (std::optional<std::string> utf8 = decodeText(bytes.substr(byteOrderMark.size()), "UTF-8"))
            return utf8;
    if (std::optional<std::string> utf8 = decodeText(bytes, "UTF-8"))
        return utf8;
    return decodeText(bytes, charset);
}

// The lines without their CR LF or LF; one line end after the last line is
// allowed.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (end < text.size() && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

struct SettingNumber {
    std::string_view text; // as written, for messages
    long long value;       // beyond every range when the text is too long for it
};

// The numbers of the settings line, written as the program writes them:
// plain decimal, one space apart, no sign but a minus.
std::optional<std::vector<SettingNumber>> settingNumbers(std::string_view line)
{
    constexpr long long beyondEveryRange = 1'000'000'000'000LL;
    std::vector<SettingNumber> numbers;
    for (;;) {
        const std::size_t end = std::min(line.find(' '), line.size());
        const std::string_view word = line.substr(0, end);
        const std::string_view digits = word.starts_with('-') ? word.substr(1) : word;
        if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || word == "-0")
            return std::nullopt;
        long long value = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (stop != digits.data() + digits.size() || (error != std::errc() && error != std::errc::result_out_of_range))
            return std::nullopt;
        if (error == std::errc::result_out_of_range || value > beyondEveryRange)
            value = beyondEveryRange;
        numbers.push_back({word, word.starts_with('-') ? -value : value});
        if (end == line.size())
            return numbers;
        line.remove_prefix(end + 1);
    }
}

std::string countOf(std::size_t count)
{
    return composePlural("{0} number", "{0} numbers", static_cast<long>(count),
                         {TextPart::verbatim(std::to_string(count))});
}

std::variant<ExperimentRecord, std::string> settingsFrom(std::string_view line)
{
    const std::optional<std::vector<SettingNumber>> numbers = settingNumbers(line);
    if (!numbers)
        // Translators: {0} is the line as the file has it, in quotes.
        return compose("The settings line, {0}, does not hold the settings as whole numbers one space apart",
                       {TextPart::verbatim(quoted(line))});
    const long long experiment = numbers->front().value;
    if (experiment < 0 || experiment > 2)
        return compose("The experiment number {0} is unknown: 0 is the air wedge, 1 Newton's rings and 2 the soap film",
                       {TextPart::verbatim(std::string(numbers->front().text))});

    ExperimentRecord record;
    record.experiment = static_cast<int>(experiment);
    const std::vector<Setting>& settings = settingsOf(record.experiment);
    const std::size_t given = numbers->size() - 1;
    if (given != settings.size())
        // Translators: {0} is the experiment ("the air wedge"), {1} and {2} counts ("3 numbers").
        return compose(given < settings.size() ? phrase("The settings end too early: {0} has {1} after the experiment "
                                                        "number, the file {2}")
                                               : phrase("There are too many settings: {0} has {1} after the "
                                                        "experiment number, the file {2}"),
                       {experimentName(record.experiment), countOf(settings.size()), countOf(given)});
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& setting = settings[i];
        const SettingNumber& number = (*numbers)[i + 1];
        if (number.value < setting.minimum || number.value > setting.maximum)
            // Translators: {0} is the setting ("wavelength"), {1} its number in the file.
            return compose("The {0} setting {1} lies outside its range, {2} to {3}",
                           {setting.name, TextPart::verbatim(std::string(number.text)), setting.minimum,
                            setting.maximum});
        record.*setting.field = static_cast<int>(number.value);
    }
    return record;
}

// The comment lines as the box holds them: a last empty line needs a line
// break after it, because the box does not count a final empty line.
std::string commentText(const std::vector<std::string>& lines, std::size_t count)
{
    std::string comment;
    for (std::size_t i = 0; i < count; ++i)
        comment += (i == 0 ? "" : "\n") + lines[i];
    if (count > 0 && lines[count - 1].empty())
        comment += '\n';
    return comment;
}

} // namespace

std::variant<ExperimentRecord, std::string> parseExperimentText(std::string_view bytes, const std::string& charset)
{
    if (bytes.empty())
        return phrase("It is empty");
    if (bytes.find('\0') != std::string_view::npos)
        return phrase("It is not a text file");
    const std::optional<std::string> text = decodedText(bytes, charset);
    if (!text)
        return compose("Its text is neither UTF-8 nor in the system's character set, {0}",
                       {TextPart::verbatim(charset)});
    const std::vector<std::string> lines = splitLines(*text);
    if (std::optional<std::string> problem = controlCharacterProblem(lines))
        return *problem;

    // A comment may hold a line "Start Data" of its own; the program's is the
    // last one.
    std::size_t start = lines.size();
    for (std::size_t index = lines.size(); index-- > 0;)
        if (lines[index] == startLine) {
            start = index;
            break;
        }
    if (start == lines.size())
        // Translators: "Start Data" is the file's own line, the same in every language.
        return phrase("It is not an experiment file: it has no line \"Start Data\"");
    if (start + 1 == lines.size())
        // Translators: "Start Data" is the file's own line, the same in every language.
        return phrase("It ends after \"Start Data\", before the settings");
    if (start + 2 < lines.size())
        // Translators: {0} is "line 3".
        return compose("There is more after the settings, from {0} on", {lineNumber(start + 2)});

    auto settings = settingsFrom(lines[start + 1]);
    if (auto* record = std::get_if<ExperimentRecord>(&settings)) {
        record->commentEntered = start > 0;
        record->comment = commentText(lines, start);
    }
    return settings;
}

std::variant<ExperimentRecord, FileReadError> readExperimentFile(const std::string& fileName)
{
    auto bytes = readSmallRegularFile(fileName, maxExperimentFileBytes);
    if (const auto* problem = std::get_if<FileReadProblem>(&bytes))
        return FileReadError{fileName, problem->text};
    auto parsed = parseExperimentText(std::get<std::string>(bytes), systemCharset());
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return FileReadError{fileName, *problem};
    return std::get<ExperimentRecord>(parsed);
}

} // namespace fringolab
