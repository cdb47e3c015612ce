#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace fringolab {

// One line of a CSV file as RFC 4180 writes it: the fields separated by
// commas, each in double quotes (its own quotes doubled) where it holds a
// comma, a quote or a line break, and the line ended with CRLF.
std::string csvLine(std::initializer_list<std::string_view> fields);
std::string csvLine(std::span<const std::string> fields);

} // namespace fringolab
