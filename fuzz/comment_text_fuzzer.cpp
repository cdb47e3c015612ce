// The comment of the save box: how the box wraps it into lines, and how its
// text goes into the user's character set and back. Wrapping keeps every
// character in order, each paragraph in lines of its own, and makes lines
// that fit; text that a set can hold comes back from it unchanged, and
// whatever is read from a set is UTF-8.
#include "fuzz_check.h"

#include "controls/text_wrapping.h"
#include "records/system_encoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace fringolab;
using fuzzing::check;

namespace {

#if FRINGOLAB_OWN_UTF8_CONVERTER
// The program's converter knows UTF-8 and ASCII, and takes every other set as
// ASCII.
constexpr std::array charsets{"UTF-8", "utf8", "ASCII", "ISO-8859-1"};
#else
// Sets that a locale may have: 8-bit ones, multi-byte ones, and one that the
// C library does not know (taken as ASCII).
constexpr std::array charsets{"UTF-8",  "ANSI_X3.4-1968", "ISO-8859-1", "ISO-8859-15", "CP1252",
                              "KOI8-R", "EUC-JP",         "GB18030",    "BIG5",        "NO-SUCH-SET"};
#endif

bool mapsSomeCharactersToOthers(std::string_view charset)
{
    return charset == "EUC-JP" || charset == "BIG5" || charset == "GB18030";
}

std::string visible(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code < 0x7F) {
            shown += c;
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            shown += {'\\', 'x', digits[code >> 4], digits[code & 0xF]};
        }
    }
    return '"' + shown + '"';
}

bool isUtf8(std::string_view text)
{
    const std::optional<std::string> decoded = decodeText(text, "UTF-8");
    return decoded && *decoded == text;
}

std::vector<std::string> paragraphsOf(std::string_view text)
{
    std::vector<std::string> paragraphs;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        paragraphs.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    paragraphs.emplace_back(text);
    return paragraphs;
}

// Of a line of well-formed UTF-8: its characters up to its last one with ink,
// soft hyphens left out, and how many of them have ink.
struct InkedCharacters {
    std::int64_t upToLastInk = 0;
    int withInk = 0;
};

InkedCharacters inkedCharacters(std::string_view line)
{
    constexpr std::string_view softHyphen = "\u00AD";
    InkedCharacters counted;
    int sinceLastInk = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        if ((byte & 0xC0) == 0x80 || line.substr(at).starts_with(softHyphen))
            continue;
        ++sinceLastInk;
        if (byte != ' ') {
            ++counted.withInk;
            counted.upToLastInk += sinceLastInk;
            sinceLastInk = 0;
        }
    }
    return counted;
}

// Every character but a soft hyphen is at least 197/64 px wide ("'"), so a
// line that fits holds no more than that allows, spaces before its ink
// included. Only a line with one character with ink may be wider than the box.
void checkFits(std::string_view line, int width, const std::string& where)
{
    const InkedCharacters inked = inkedCharacters(line);
    check(inked.withInk < 2 || inked.upToLastInk * 197 <= std::int64_t{width} * 64,
          "the line " + visible(line) + " is too wide for " + where);
}

void checkWrapping(std::string_view text, int width)
{
    const std::string where = std::to_string(width) + " px, wrapping " + visible(text);
    const std::vector<std::string> lines = wrapText(text, width);
    const bool measurable = isUtf8(text);
    std::size_t next = 0;
    for (const std::string& paragraph : paragraphsOf(text)) {
        std::string joined;
        do {
            check(next < lines.size(), "the lines end before the paragraph " + visible(paragraph) + " at " + where);
            const std::string& line = lines[next++];
            check(!line.empty() || paragraph.empty(), "an empty line at " + where);
            if (measurable)
                checkFits(line, width, where);
            joined += line;
        } while (joined.size() < paragraph.size());
        check(joined == paragraph, "the lines hold " + visible(joined) + " for the paragraph " + visible(paragraph) +
                                       " at " + where);
    }
    check(next == lines.size(), "lines beyond the text at " + where);

    check(wrapText(text, std::numeric_limits<int>::max()) == paragraphsOf(text),
          "a box wider than the text still wraps " + visible(text));
}

void checkEncoding(std::string_view text, const std::string& charset)
{
    if (const std::optional<std::string> read = decodeText(text, charset))
        check(isUtf8(*read), "reading " + visible(text) + " from " + charset + " gives " + visible(*read));

    std::size_t replaced = 0;
    const std::string written = encodeText(text, charset, &replaced);
    const std::optional<std::string> readBack = decodeText(written, charset);
    check(readBack.has_value(), "writing " + visible(text) + " in " + charset + " gives bytes that are not " +
                                    charset + ": " + visible(written));
    if (!isUtf8(text)) {
        check(replaced > 0, "the broken UTF-8 " + visible(text) + " was written in " + charset + " as it was");
        return;
    }
    if (replaced != 0)
        return;
    // A few multi-byte sets write some characters as others they hold: EUC-JP
    // writes the yen sign as its byte 0x5C, which reads back as '\\'. What
    // comes back from them then stays as it is; every other set gives the
    // text back unchanged.
    const std::optional<std::string> again = decodeText(encodeText(*readBack, charset), charset);
    check(again == readBack, "written in " + charset + " and read back twice, " + visible(*readBack) +
                                 " changes again to " + (again ? visible(*again) : std::string("nothing")));
    if (!mapsSomeCharactersToOthers(charset))
        check(*readBack == text, "written in " + charset + " and read back, " + visible(text) + " comes back as " +
                                     visible(*readBack));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The box's width, now and then one too narrow for any character.
    const int width = input.ConsumeIntegralInRange(-2, 600);
    const std::string charset = input.PickValueInArray(charsets);
    const std::string text = input.ConsumeRemainingBytesAsString();
    checkWrapping(text, width);
    checkEncoding(text, charset);
    return 0;
}
