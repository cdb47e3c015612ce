#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// How the comment box breaks its text into the lines it shows, for runs with
// no window (the scene driver and tests); the real box uses its own layout,
// set to the same width and font. Text is UTF-8; '\n' ends a line.
//
// The model: characters advance by the widths of the box's font (Arial bold,
// 13 px, as unhinted Liberation Sans Bold gives them, in 1/64 px, without
// kerning; characters beyond Latin-1 take the width of "n"). A line may end
// after spaces, or between touching characters where their Unicode line
// breaking classes allow, but not inside a number; it takes pieces while they
// fit, spaces hanging past the edge, and a line still too wide is filled
// character by character. Pasted tabs are taken as letters.
std::vector<std::string> wrapText(std::string_view text, int widthPixels);

} // namespace fringolab
