/*
 * Turns English into an accented, bracketed and lengthened text in two passes. The first counts
 * letters and characters, to decide whether the text changes at all and how much filler it needs;
 * the second swaps the letters and copies the rest.
 */
#include "language/pseudo_language.h"

#include <array>

namespace fringolab {

namespace {

// Indexed by distance from 'a', so the order must stay alphabetical. The entries are strings
// because an accented letter takes several bytes in UTF-8.
constexpr std::array<std::string_view, 26> accentedSmall{
    "\u00E5", "\u0180", "\u00E7", "\u0111", "\u00E9", "\u0192", "\u011D", "\u0125", "\u00EE",
    "\u0135", "\u0137", "\u013C", "\u0271", "\u00F1", "\u00F6", "\u00FE", "\u01EB", "\u0155",
    "\u0161", "\u0163", "\u00FB", "\u1E7D", "\u0175", "\u1E8B", "\u00FD", "\u017E"};
constexpr std::array<std::string_view, 26> accentedCapital{
    "\u00C5", "\u0181", "\u00C7", "\u0110", "\u00C9", "\u0191", "\u011C", "\u0124", "\u00CE",
    "\u0134", "\u0136", "\u013B", "\u1E40", "\u00D1", "\u00D6", "\u00DE", "\u01EA", "\u0154",
    "\u0160", "\u0162", "\u00DB", "\u1E7C", "\u0174", "\u1E8A", "\u00DD", "\u017D"};

// ASCII only, whatever the locale, which keeps the table indices within 0 to 25.
bool isLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

} // namespace

std::string pseudoText(std::string_view english)
{
    std::size_t letters = 0;
    std::size_t characters = 0;
    for (const char character : english) {
        letters += isLetter(character) ? 1 : 0;
        // Count characters, not the bytes of UTF-8 sequences.
        characters += (static_cast<unsigned char>(character) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (letters == 0)
        return std::string(english);
    std::string text = "[";
    for (std::size_t at = 0; at < english.size(); ++at) {
        const char character = english[at];
        if (character == '{') {
            // A brace that is never closed is copied like any other character.
            const std::size_t end = english.find('}', at);
            if (end != std::string_view::npos) {
                text += english.substr(at, end - at + 1);
                at = end;
                continue;
            }
        }
        if (character >= 'a' && character <= 'z')
            text += accentedSmall[static_cast<std::size_t>(character - 'a')];
        else if (character >= 'A' && character <= 'Z')
            text += accentedCapital[static_cast<std::size_t>(character - 'A')];
        else
            text += character;
    }
    // Two brackets and filler: 40 % more characters in all, rounded up.
    const std::size_t added = (characters * 2 + 4) / 5;
    // Ten characters give added = 24 / 5 = 4: two brackets and two tildes. Up to five characters,
    // the brackets alone are enough.
    text.append(added > 2 ? added - 2 : 0, '~');
    return text + "]";
}

} // namespace fringolab
