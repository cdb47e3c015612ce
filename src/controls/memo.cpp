#include "controls/memo.h"

#include "controls/text_wrapping.h"

namespace fringolab {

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
