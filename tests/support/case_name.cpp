/*
 * Keeps letters and digits and turns each run of other characters into one underscore, with none
 * at either end; a description without letters or digits gives an empty name.
 */
#include "support/case_name.h"

#include <cctype>

namespace fringolab::testing {

std::string caseName(std::string_view description)
{
    std::string name;
    for (const char c : description) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

} // namespace fringolab::testing
