/*
 * Escapes control bytes for display, while bytes from 0x80 up, as in UTF-8, pass unchanged.
 */
#include "printable.h"

#include <cstdio>

namespace fringolab {

std::string printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code != 0x7F) {
            shown += c;
            continue;
        }
        // Four characters and the closing null: a newline becomes \x0A.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
        shown += escaped;
    }
    return shown;
}

} // namespace fringolab
