#pragma once

#include <string>
#include <string_view>

namespace fringolab {

// The text with each control character written as \xHH, so that a message
// naming an event or a file shows it and never acts on the terminal.
std::string printable(std::string_view text);

} // namespace fringolab
