/*
 * Filters text on its way into the memo and wraps it on its way out, leaving the stored text
 * unwrapped.
 */
#include "controls/memo.h"

#include "controls/text_wrapping.h"

namespace fringolab {

std::string Memo::withoutControlCharacters(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        // Bytes from 0x80 up pass, which keeps UTF-8 characters whole; '\r' is dropped, so "\r\n"
        // becomes '\n'.
        if ((code >= 0x20 && code != 0x7F) || character == '\n' || character == '\t')
            kept += character;
    }
    return kept;
}

std::string Memo::shownText() const
{
    if (!wordWrap)
        return text_;
    std::string shown;
    for (const std::string& line : wrapText(text_, wrapWidth))
        shown += line + '\n';
    shown.pop_back(); // there is always at least one line
    return shown;
}

} // namespace fringolab
