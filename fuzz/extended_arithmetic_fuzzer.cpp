// The program's own extended type against the x87 unit it stands in for:
// random operands through + − × ÷, comparisons, square root, the conversions
// from and to integers and doubles and the cut toward zero give the same
// bits; the elementary functions, correctly rounded, are within one last
// place of the C library's over the arguments the pictures reach and beyond,
// as tests/numeric holds them (extended_table.h).
#include "fuzz_check.h"

#include "numeric/extended_table.h"
#include "numeric/x87_bits.h"
#include "numeric/soft_extended_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

static_assert(__LDBL_MANT_DIG__ == 64, "the differential target needs the x87 long double");

using namespace fringolab;
using namespace fringolab::extended_table;
using fuzzing::check;

namespace {

// FISTTP, as the program's cut toward zero compiles: out of range it gives
// the x87 "integer indefinite" where a C++ cast would be undefined.
int nativeTruncated(long double x)
{
    int whole = 0;
    asm("fisttpl %0" : "=m"(whole) : "t"(x) : "st");
    return whole;
}

// The input, little-endian, missing bytes taken as zeros: two operands as
// the x87 unit stores them (sign and exponent, then significand), a double
// and an integer to convert.
class Operands {
public:
    Operands(const std::uint8_t* data, std::size_t size)
    {
        std::memcpy(bytes_.data(), data, std::min(size, bytes_.size()));
    }

    SoftExtended first() const { return extendedAt(0); }
    SoftExtended second() const { return extendedAt(10); }
    double real() const { return valueAt<double>(20); }
    std::uint64_t integer() const { return valueAt<std::uint64_t>(28); }

private:
    template <typename Value>
    Value valueAt(std::size_t offset) const
    {
        Value value;
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }

    // The integer bit set exactly where the exponent is not zero, as the unit
    // makes every value; the others it refuses as invalid operands.
    SoftExtended extendedAt(std::size_t offset) const
    {
        const auto signAndExponent = valueAt<std::uint16_t>(offset);
        const auto significand = valueAt<std::uint64_t>(offset + 2);
        constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
        const bool normal = (signAndExponent & SoftExtended::maxBiasedExponent) != 0;
        return SoftExtended::fromBits(signAndExponent, normal ? significand | integerBit : significand & ~integerBit);
    }

    std::array<std::uint8_t, 36> bytes_{};
};

std::string binaryText(const char* operation, SoftExtended a, SoftExtended b)
{
    return std::string(operation) + " " + text(a) + " " + text(b);
}

void expectSame(SoftExtended actual, long double expected, const std::string& what)
{
    check(sameResult(actual, soft(expected)), what + ": " + text(actual) + ", x87 " + text(soft(expected)));
}

void checkArithmetic(SoftExtended a, SoftExtended b)
{
    const long double x = native(a);
    const long double y = native(b);
    expectSame(a + b, x + y, binaryText("add", a, b));
    expectSame(a - b, x - y, binaryText("sub", a, b));
    expectSame(a * b, x * y, binaryText("mul", a, b));
    expectSame(a / b, x / y, binaryText("div", a, b));
    expectSame(-a, -x, "neg " + text(a));
    expectSame(sqrt(a), std::sqrt(x), "sqrt " + text(a));

    const bool same = (a < b) == (x < y) && (a <= b) == (x <= y) && (a > b) == (x > y) && (a >= b) == (x >= y) &&
                      (a == b) == (x == y) && (a != b) == (x != y);
    check(same, binaryText("compare", a, b));
}

void checkConversions(SoftExtended a, double d, std::uint64_t integer)
{
    const long double x = native(a);
    const double toDouble = static_cast<double>(a);
    const double x87Double = static_cast<double>(x);
    check(std::isnan(x87Double) ? std::isnan(toDouble) : std::memcmp(&toDouble, &x87Double, sizeof toDouble) == 0,
          "to_double " + text(a));
    check(static_cast<int>(a) == nativeTruncated(x), "to_int " + text(a) + ": " +
                                                         std::to_string(static_cast<int>(a)) + ", x87 " +
                                                         std::to_string(nativeTruncated(x)));

    expectSame(SoftExtended(d), static_cast<long double>(d), "from_double " + std::to_string(d));
    const auto i = static_cast<int>(integer);
    expectSame(SoftExtended(i), static_cast<long double>(i), "from_int " + std::to_string(i));
    const auto l = static_cast<long long>(integer);
    expectSame(SoftExtended(l), static_cast<long double>(l), "from_long_long " + std::to_string(l));
    expectSame(SoftExtended(integer), static_cast<long double>(integer), "from_uint64 " + std::to_string(integer));
}

// Within one last place of the C library where the argument lies in the
// function's checked range; infinities and NaNs exactly.
void expectClose(SoftExtended actual, long double expected, SoftExtended argument, long double limit,
                 const char* function)
{
    const long double x = native(argument);
    if (std::isfinite(x) && !(std::fabs(x) <= limit))
        return;
    check(closeResult(actual, soft(expected), 1),
          std::string(function) + " " + text(argument) + ": " + text(actual) + ", C library " + text(soft(expected)));
}

void checkElementaryFunctions(SoftExtended a)
{
    const long double x = native(a);
    // Phases up to the large arguments the stored 2/π bits reduce; any ratio
    // for the wedge's angle; exponents past overflow and deep into the
    // denormals.
    expectClose(sin(a), std::sin(x), a, 0x1p64L, "sin");
    expectClose(cos(a), std::cos(x), a, 0x1p64L, "cos");
    expectClose(atan(a), std::atan(x), a, HUGE_VALL, "atan");
    expectClose(exp(a), std::exp(x), a, 11400, "exp");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Operands operands(data, size);
    const SoftExtended a = operands.first();
    checkArithmetic(a, operands.second());
    checkConversions(a, operands.real(), operands.integer());
    checkElementaryFunctions(a);
    return 0;
}
