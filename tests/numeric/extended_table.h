#pragma once

// The stored table of extended operations that tools/extended_cases makes on
// x86-64, and how a result of the program's own type is judged against it:
// the same bits for + − × ÷, square root and the conversions, within one last
// place for the elementary functions, which are correctly rounded where the
// x87 unit and the C library are only within one last place of exact. The
// platform tests read it, and so does tools/extended_cases/table_check.cpp on
// targets without Google Test.
#include "numeric/soft_extended_math.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fringolab::extended_table {

inline SoftExtended parsed(const std::string& text)
{
    unsigned signAndExponent = 0;
    std::uint64_t significand = 0;
    std::sscanf(text.c_str(), "%x:%" SCNx64, &signAndExponent, &significand);
    return SoftExtended::fromBits(static_cast<std::uint16_t>(signAndExponent), significand);
}

inline std::string text(SoftExtended x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04x:%016" PRIx64, x.signAndExponent(), x.significand());
    return buffer;
}

// Finite values in order of size as consecutive integers, negative ones below
// zero, so that neighbours differ by one.
inline __int128 orderCode(SoftExtended x)
{
    const __int128 exponentPart = x.biasedExponent() == 0 ? 0 : static_cast<__int128>(x.biasedExponent() - 1) << 63;
    const __int128 magnitude = exponentPart + x.significand();
    return x.isNegative() ? -magnitude : magnitude;
}

// The same bits, NaNs alike whatever their payload.
inline bool sameResult(SoftExtended actual, SoftExtended expected)
{
    if (expected.isNaN())
        return actual.isNaN();
    return actual.signAndExponent() == expected.signAndExponent() && actual.significand() == expected.significand();
}

// Within `places` last places of the expected result, which must be finite
// or match exactly.
inline bool closeResult(SoftExtended actual, SoftExtended expected, int places)
{
    if (expected.isNaN() || !expected.isFinite() || !actual.isFinite())
        return sameResult(actual, expected);
    const __int128 difference = orderCode(actual) - orderCode(expected);
    return difference <= places && difference >= -places;
}

struct TableLine {
    std::string operation;
    std::string a;
    std::string b;
    std::string expected;
};

inline std::vector<TableLine> operationTable(const std::string& path)
{
    std::ifstream file(path);
    std::vector<TableLine> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        TableLine entry;
        fields >> entry.operation >> entry.a >> entry.b >> entry.expected;
        lines.push_back(entry);
    }
    return lines;
}

inline bool isElementary(const TableLine& line)
{
    return line.operation == "sin" || line.operation == "cos" || line.operation == "atan" || line.operation == "exp";
}

inline SoftExtended resultOf(const TableLine& line)
{
    const SoftExtended a = parsed(line.a);
    const SoftExtended b = line.b == "-" ? SoftExtended{} : parsed(line.b);
    const std::string& operation = line.operation;
    if (operation == "add")
        return a + b;
    if (operation == "sub")
        return a - b;
    if (operation == "mul")
        return a * b;
    if (operation == "div")
        return a / b;
    if (operation == "sqrt")
        return sqrt(a);
    if (operation == "sin")
        return sin(a);
    if (operation == "cos")
        return cos(a);
    if (operation == "atan")
        return atan(a);
    if (operation == "exp")
        return exp(a);
    return SoftExtended(static_cast<double>(a)); // to_double
}

// What is wrong with the program's result for a line of the table, if
// anything.
inline std::optional<std::string> mismatch(const TableLine& line)
{
    const std::string operands = line.operation + " " + line.a + " " + line.b + ": ";
    if (line.operation == "to_int") {
        const int actual = static_cast<int>(parsed(line.a));
        if (std::to_string(actual) == line.expected)
            return std::nullopt;
        return operands + std::to_string(actual) + ", x87 " + line.expected;
    }
    const SoftExtended actual = resultOf(line);
    const SoftExtended expected = parsed(line.expected);
    if (isElementary(line) ? closeResult(actual, expected, 1) : sameResult(actual, expected))
        return std::nullopt;
    return operands + text(actual) + ", x87 " + line.expected;
}

} // namespace fringolab::extended_table
