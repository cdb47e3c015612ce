#pragma once

#include <optional>
#include <string_view>

namespace fringolab {

// The text without the spaces a pupil typed before and after it.
std::string_view withoutSurroundingSpaces(std::string_view text);

// A number as a pupil types it: digits with at most one decimal point or
// comma among them, spaces around allowed; no sign, exponent or words.
// Whatever the locale, up to 15 digits give the nearest double. Nothing for
// anything else.
std::optional<double> parseDecimalInput(std::string_view text);

} // namespace fringolab
