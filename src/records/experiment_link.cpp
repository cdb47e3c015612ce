/*
 * Carries an experiment in the fragment of an address. Writing percent-encodes the UTF-8 file text
 * byte by byte; reading cuts the link down to its fragment, decodes that and hands the bytes to
 * the parser that also reads saved files. Problems come back as text for the user.
 */
#include "records/experiment_link.h"

#include "records/experiment_file_reader.h"
#include "language/phrasebook.h"

#include <optional>

namespace fringolab {

namespace {

// What an address may hold as it is: letters, digits and "-._~".
bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 refuses it, while "%41" passes.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

} // namespace

std::string experimentLinkFragment(const ExperimentRecord& record)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string fragment = "#";
    const std::string text = experimentFileText(record);
    for (const char c : withByteOrderMarkKept(text, text)) {
        if (isUnreserved(c)) {
            fragment += c;
            continue;
        }
        // Unsigned, because a negative char would give a negative index into `digits`. Byte 0x0D
        // becomes "%0D".
        const auto byte = static_cast<unsigned char>(c);
        fragment += '%';
        fragment += digits[byte >> 4];
        fragment += digits[byte & 0xF];
    }
    return fragment;
}

std::variant<ExperimentRecord, std::string> readExperimentLink(std::string_view link)
{
    // Text with neither '#' nor "://" is taken as a bare fragment.
    if (const std::size_t hash = link.find('#'); hash != std::string_view::npos)
        link.remove_prefix(hash + 1);
    else if (link.find("://") != std::string_view::npos)
        link = {}; // an address that ends before any fragment
    if (link.empty())
        return std::string(phrase("It holds no experiment"));
    // An encoded byte takes at most three characters, so a file of 65536 bytes needs no more than
    // 196608.
    if (link.size() > 3 * maxExperimentFileBytes)
        return std::string(phrase("It is longer than any experiment"));
    const std::optional<std::string> text = percentDecoded(link);
    if (!text)
        return std::string(phrase("It is not an experiment: a \"%\" stands without two hexadecimal digits"));
    // Naming UTF-8 as the fallback set keeps the reading independent of the user's system set.
    return parseExperimentText(*text, "UTF-8");
}

} // namespace fringolab
