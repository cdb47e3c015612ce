#pragma once

#include <cstdint>

namespace fringolab {

// The value of an extended literal as significand · 2^exponent.
struct ExtendedLiteral {
    std::uint64_t significand = 0;
    int exponent = 0;
};

namespace literal_detail {

consteval int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Fails the compilation: called only from a constant evaluation.
inline void notAnExactLiteral() {}

} // namespace literal_detail

// Reads a hexadecimal floating literal (0xc.90fdaa22168c235p-2) or a decimal
// integer. A literal that does not fit 64 significant bits does not compile,
// so every extended constant is exactly what it says.
consteval ExtendedLiteral parseExtendedLiteral(const char* text)
{
    ExtendedLiteral literal;
    const auto append = [&](int digit, int base) {
        if (literal.significand > (~std::uint64_t{0} - static_cast<std::uint64_t>(digit)) / base)
            literal_detail::notAnExactLiteral();
        literal.significand = literal.significand * base + digit;
    };
    if (text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
        for (const char* c = text; *c != '\0'; ++c) {
            if (*c < '0' || *c > '9')
                literal_detail::notAnExactLiteral();
            append(*c - '0', 10);
        }
        return literal;
    }
    const char* c = text + 2;
    bool afterPoint = false;
    for (; *c != '\0' && *c != 'p' && *c != 'P'; ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = literal_detail::hexDigit(*c);
        if (digit < 0)
            literal_detail::notAnExactLiteral();
        append(digit, 16);
        if (afterPoint)
            literal.exponent -= 4;
    }
    if (*c == '\0')
        literal_detail::notAnExactLiteral();
    ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    int power = 0;
    for (; *c != '\0'; ++c)
        power = power * 10 + (*c - '0');
    literal.exponent += negative ? -power : power;
    return literal;
}

} // namespace fringolab
