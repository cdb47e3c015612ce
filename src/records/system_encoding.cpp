#include "records/system_encoding.h"

#include "records/charset_converter.h"

#include <algorithm>
#include <langinfo.h>

namespace fringolab {

namespace {

// The bytes of the UTF-8 sequence that starts at `text`: its lead byte and the
// continuation bytes that follow it, at most as many as the lead byte calls for.
std::size_t sequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < wanted && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// Where a stretch of about `length` bytes from the start of the text ends: not
// inside a character, and after one character at least.
std::size_t stretchEnd(std::string_view text, std::size_t length)
{
    std::size_t end = std::min(length, text.size());
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end > 0 ? end : sequenceLength(text);
}

} // namespace

std::string systemCharset()
{
    return nl_langinfo(CODESET);
}

std::string encodeText(std::string_view utf8, const std::string& charset, std::size_t* replaced)
{
    CharsetConverter converter(charset, "UTF-8");
    std::string output;
    output.reserve(utf8.size());
    // The converter reads some kilobytes ahead before it reports a character
    // it cannot convert, and starts again after it. So after such a character
    // it gets a short stretch of the text, which doubles while the text
    // converts, and text full of such characters still takes linear time.
    constexpr std::size_t shortStretch = 16;
    std::size_t stretch = utf8.size();
    while (!utf8.empty()) {
        std::string_view part = utf8.substr(0, stretchEnd(utf8, stretch));
        const std::size_t partSize = part.size();
        const int error = converter.convert(part, output);
        utf8.remove_prefix(partSize - part.size());
        if (error == 0) {
            stretch = std::min(2 * stretch, utf8.size());
            continue;
        }
        // Going through the converter keeps '?' right in sets with shift states.
        std::string_view questionMark = "?";
        converter.convert(questionMark, output);
        utf8.remove_prefix(sequenceLength(utf8));
        stretch = shortStretch;
        if (replaced)
            ++*replaced;
    }
    std::string_view end;
    converter.convert(end, output);
    return output;
}

std::optional<std::string> decodeText(std::string_view bytes, const std::string& charset)
{
    CharsetConverter converter("UTF-8", charset);
    std::string utf8;
    if (converter.convert(bytes, utf8) != 0)
        return std::nullopt;
    std::string_view end;
    if (converter.convert(end, utf8) != 0)
        return std::nullopt;
    return utf8;
}

std::string toSystemEncoding(std::string_view utf8, std::size_t* replaced)
{
    return encodeText(utf8, systemCharset(), replaced);
}

} // namespace fringolab
