#include "numeric/shortest_decimal.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace fringolab {

#if defined(__EMSCRIPTEN__)
namespace {

// This emscripten's C++ library has no to_chars for doubles. As to_chars
// does, take the fewest digits that read back as the same value, and of the
// fixed and the scientific form the shorter, the fixed one on a tie.
std::string shortestForm(double value, const char* format, int limit)
{
    std::array<char, 512> digits{};
    for (int precision = 0; precision <= limit; ++precision) {
        std::snprintf(digits.data(), digits.size(), format, precision, value);
        if (std::strtod(digits.data(), nullptr) == value)
            break;
    }
    return digits.data();
}

} // namespace

std::string shortestDecimal(double value)
{
    std::string scientific = shortestForm(value, "%.*g", 17);
    std::string fixed = shortestForm(value, "%.*f", 340);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}
#else
std::string shortestDecimal(double value)
{
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}
#endif

} // namespace fringolab
