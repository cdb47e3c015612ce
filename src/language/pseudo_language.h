#pragma once

#include <string>
#include <string_view>

namespace fringolab {

// The text in the pseudo-language: each letter with an accent, the whole in
// brackets and made 40 % longer, so that a layout shows where a translation
// would not fit. Placeholders ({0}) stay as they are, and so does a text
// without letters (a separator line, a number).
std::string pseudoText(std::string_view english);

} // namespace fringolab
