/*
 * Splits a memo's text at each '\n', so "a\n\nb" gives "a", "" and "b", while "a\n" gives only "a"
 * and empty text gives no lines.
 */
#include "platform/memo.h"

namespace fringolab {

std::vector<std::string> Memo::lines() const
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text_.size()) {
        const std::size_t end = text_.find('\n', start);
        if (end == std::string::npos) {
            result.push_back(text_.substr(start));
            break;
        }
        result.push_back(text_.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

} // namespace fringolab
