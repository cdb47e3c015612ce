#include "records/system_encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

namespace fringolab {

namespace {

class Converter {
public:
    // An unknown set is taken as ASCII.
    Converter(const std::string& to, const std::string& from)
    {
        handle_ = iconv_open(to.c_str(), from.c_str());
        if (handle_ == invalid())
            handle_ = iconv_open(to == "UTF-8" ? "UTF-8" : "ASCII", from == "UTF-8" ? "UTF-8" : "ASCII");
    }
    ~Converter()
    {
        if (handle_ != invalid())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t handle() const { return handle_; }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t handle_;
};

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

// Runs the converter over `input`, appending to `output`; an empty input
// finishes the output (for sets that shift between states). Returns 0 or the
// errno of the first character that cannot be converted, leaving `input` at it.
// The output goes through a small buffer, so that a call costs time for what
// it converts only, however much input is left after it.
int convertInto(iconv_t converter, std::string_view& input, std::string& output)
{
    const bool finishing = input.empty();
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::array<char, 4096> buffer;
    for (;;) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result =
            finishing ? iconv(converter, nullptr, nullptr, &out, &outLeft) : iconv(converter, &in, &inLeft, &out, &outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        output.append(buffer.data(), out);
        input = std::string_view(in, inLeft);
        if (error != E2BIG)
            return error;
    }
}

} // namespace

std::string systemCharset()
{
    return nl_langinfo(CODESET);
}

std::string encodeText(std::string_view utf8, const std::string& charset, std::size_t* replaced)
{
    const Converter converter(charset, "UTF-8");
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
        const int error = convertInto(converter.handle(), part, output);
        utf8.remove_prefix(partSize - part.size());
        if (error == 0) {
            stretch = std::min(2 * stretch, utf8.size());
            continue;
        }
        // Going through the converter keeps '?' right in sets with shift states.
        std::string_view questionMark = "?";
        convertInto(converter.handle(), questionMark, output);
        utf8.remove_prefix(sequenceLength(utf8));
        stretch = shortStretch;
        if (replaced)
            ++*replaced;
    }
    std::string_view end;
    convertInto(converter.handle(), end, output);
    return output;
}

std::optional<std::string> decodeText(std::string_view bytes, const std::string& charset)
{
    const Converter converter("UTF-8", charset);
    std::string utf8;
    if (convertInto(converter.handle(), bytes, utf8) != 0)
        return std::nullopt;
    std::string_view end;
    if (convertInto(converter.handle(), end, utf8) != 0)
        return std::nullopt;
    return utf8;
}

std::string toSystemEncoding(std::string_view utf8, std::size_t* replaced)
{
    return encodeText(utf8, systemCharset(), replaced);
}

} // namespace fringolab
