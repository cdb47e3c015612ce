/*
 * Reads a typed number by collecting its digits in an integer and dividing once at the end, so
 * "3,07" becomes 307 / 100.
 */
#include "measure/decimal_input.h"

#include <cstdint>

namespace fringolab {

std::string_view withoutSurroundingSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<double> parseDecimalInput(std::string_view text)
{
    text = withoutSurroundingSpaces(text);
    // An exact whole number divided by an exact power of ten.
    std::int64_t digits = 0;
    int decimals = 0;
    int digitCount = 0;
    bool point = false;
    for (const char character : text) {
        if (character == '.' || character == ',') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (character >= '0' && character <= '9') {
            // Fifteen digits stay below 2^53, so the integer and the power of ten are both exact
            // as doubles and only the division rounds. Leading zeros count too.
            if (++digitCount > 15)
                return std::nullopt;
            digits = 10 * digits + (character - '0');
            decimals += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    // Rejects empty input and a lone point, while ".5" and "5." pass.
    if (digitCount == 0)
        return std::nullopt;
    double scale = 1.0;
    for (int decimal = 0; decimal < decimals; ++decimal)
        scale *= 10.0;
    return static_cast<double>(digits) / scale;
}

} // namespace fringolab
