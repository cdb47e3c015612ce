#pragma once

#include "language/phrasebook.h"

#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// What the Help menu's About box says, the same in every front end.
inline constexpr std::string_view aboutTitle = phrase("About Fringolab");

// The program's name and version.
std::string aboutHeading();

// Plain-text paragraphs under the heading: what the program does, then its
// copyright and licence on two lines.
std::vector<std::string> aboutParagraphs();

// "Built with Qt 6.4.2.": the toolkit a front end is built with.
std::string builtWithText(std::string_view toolkit, std::string_view version);

} // namespace fringolab
