#include "records/charset_converter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace fringolab {

// The sets of a C library that knows UTF-8 and ASCII only: any other set is
// taken as ASCII, as an unknown one is where there are more.
struct CharsetConverter::Sets {
    bool toUtf8;
    bool fromUtf8;
};

namespace {

bool isUtf8(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "utf-8" || name == "utf8";
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0
// where none starts there; `cut` tells that the text ends inside one.
std::size_t utf8Length(std::string_view text, bool& cut)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range shuts out overlong forms, surrogates and
    // characters beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) {
            cut = true;
            return 0;
        }
        if (byte(i) < (i == 1 ? low : 0x80) || byte(i) > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

CharsetConverter::CharsetConverter(const std::string& to, const std::string& from)
    : sets_(std::make_unique<Sets>(Sets{isUtf8(to), isUtf8(from)}))
{
}

CharsetConverter::~CharsetConverter() = default;

// Both sets are stateless, so finishing writes nothing. Characters go over
// unchanged: ASCII is UTF-8's first 128.
int CharsetConverter::convert(std::string_view& input, std::string& output)
{
    std::size_t converted = 0;
    int error = 0;
    while (converted < input.size()) {
        bool cut = false;
        const std::string_view rest = input.substr(converted);
        const std::size_t length = sets_->fromUtf8 ? utf8Length(rest, cut)
                                                   : static_cast<unsigned char>(rest.front()) < 0x80;
        if (length == 0 || (length > 1 && !sets_->toUtf8)) {
            error = cut ? EINVAL : EILSEQ;
            break;
        }
        converted += length;
    }
    output.append(input.substr(0, converted));
    input.remove_prefix(converted);
    return error;
}

} // namespace fringolab
