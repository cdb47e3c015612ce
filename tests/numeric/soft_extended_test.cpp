// The program's own extended type against the x87 unit: a stored table of
// operations and results made on x86-64 (tools/extended_cases), checked on
// every target; where long double is the x87 format, also against the live
// unit on many more random operands.
#include "extended_table.h"
#include "x87_bits.h"

#include "numeric/extended.h"
#include "numeric/soft_extended_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace fringolab {
namespace {

using namespace extended_table;

std::vector<TableLine> storedTable()
{
    return operationTable(std::string(FRINGOLAB_TEST_DATA) + "/extended_operations.txt");
}

// + − × ÷, square root and the conversions round exactly as the x87 unit does:
// random operands, halfway cases, overflow, underflow, denormals, signed zeros,
// infinities and NaNs.
TEST(SoftExtended, MatchesTheStoredX87ResultsOfEveryOperation)
{
    const std::vector<TableLine> table = storedTable();
    ASSERT_FALSE(table.empty()) << "no table in " << FRINGOLAB_TEST_DATA;
    for (const TableLine& line : table) {
        if (isElementary(line))
            continue;
        EXPECT_EQ(mismatch(line), std::nullopt);
    }
}

// The elementary functions are correctly rounded; the x87 and C library
// results they are checked against are within one last place of exact, so
// they may differ from them by one last place, never more.
TEST(SoftExtended, ElementaryFunctionsAreWithinOneLastPlaceOfTheStoredX87Results)
{
    for (const TableLine& line : storedTable()) {
        if (!isElementary(line))
            continue;
        EXPECT_EQ(mismatch(line), std::nullopt);
    }
}

TEST(SoftExtended, ConvertsIntegersAndDoublesExactlyAndComparesLikeNumbers)
{
    EXPECT_EQ(text(SoftExtended(1)), "3fff:8000000000000000");
    EXPECT_EQ(text(SoftExtended(-3)), "c000:c000000000000000");
    EXPECT_EQ(text(SoftExtended(~std::uint64_t{0})), "403e:ffffffffffffffff");
    EXPECT_EQ(text(SoftExtended(std::numeric_limits<long long>::min())), "c03e:8000000000000000");
    EXPECT_EQ(text(SoftExtended(0x1p-1074)), "3bcd:8000000000000000");
    EXPECT_EQ(text(SoftExtended(-0.0)), "8000:0000000000000000");
    EXPECT_EQ(static_cast<double>(SoftExtended(0.1)), 0.1);

    EXPECT_TRUE(SoftExtended(-0.0) == SoftExtended(0));
    EXPECT_TRUE(SoftExtended(-2) < SoftExtended(-1));
    EXPECT_TRUE(SoftExtended::fromBits(0, 1) > SoftExtended(0)); // the smallest denormal
    const SoftExtended nan = SoftExtended(0) / 0;
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < SoftExtended(1) || nan > SoftExtended(1));
}

// The two-word steps of the operations, which WebAssembly takes without
// unsigned __int128, against it: extreme operands and random ones.
TEST(SoftExtendedWords, ProductsAndQuotientsMatchTheWideIntegers)
{
    using softfloat::u128;
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    constexpr std::uint64_t ones = ~std::uint64_t{0};
    std::vector<std::uint64_t> operands{0, 1, 0xFFFFFFFF, std::uint64_t{1} << 32, top, top + 1, ones - 1, ones};
    std::mt19937_64 random(5);
    for (int n = 0; n < 2000; ++n)
        operands.push_back(n % 2 == 0 ? random() : random() >> (random() % 64));
    for (std::size_t i = 0; i < operands.size(); ++i) {
        // Each with every extreme one and with a random one.
        for (std::size_t j = 0; j < 9; ++j) {
            const std::uint64_t a = operands[i];
            const std::uint64_t b = operands[j < 8 ? j : operands.size() - 1 - i];
            const softfloat::Words p = softfloat::productByHalves(a, b);
            ASSERT_EQ(u128{p.high} << 64 | p.low, u128{a} * b) << std::hex << a << " * " << b;
        }
    }
    // Divisors with their top bit set, numerators below divisor · 2^64.
    for (std::size_t n = 0; n + 2 < operands.size(); ++n) {
        const std::uint64_t divisor = operands[n] | top;
        for (const std::uint64_t high : {std::uint64_t{0}, divisor - 1, operands[n + 1] % divisor}) {
            const std::uint64_t low = operands[n + 2];
            const u128 numerator = u128{high} << 64 | low;
            const softfloat::QuotientRemainder q = softfloat::quotientOfWords(high, low, divisor);
            ASSERT_EQ(q.quotient, static_cast<std::uint64_t>(numerator / divisor))
                << std::hex << high << ":" << low << " / " << divisor;
            ASSERT_EQ(q.remainder, static_cast<std::uint64_t>(numerator % divisor))
                << std::hex << high << ":" << low << " % " << divisor;
        }
    }
}

TEST(ExtendedLiteral, IsExactlyTheWrittenValue)
{
    EXPECT_EQ(0xc.90fdaa22168c235p-2_ext, Extended(0xc90fdaa22168c235) * 0x1p-62);
    EXPECT_EQ(0x8.f5c28f5c28f5c29p-8_ext, Extended(35) / 1000);
    EXPECT_EQ(0x1p-1074_ext, Extended(0x1p-1074));
    EXPECT_EQ(25_ext, Extended(25));
}

#if __LDBL_MANT_DIG__ == 64
// Here long double is the x87 format: many more random operands, live.
TEST(SoftExtended, MatchesTheLiveX87UnitOnRandomOperands)
{
    std::mt19937_64 random(7);
    const auto operand = [&] {
        // Mostly near each other in size, now and then anywhere, denormals
        // included; now and then a power of two or a short significand, as
        // small integers have.
        const int spread = random() % 8 == 0 ? 16383 : 70;
        const auto exponent = static_cast<std::uint16_t>(
            std::max<std::int64_t>(0, 16383 - spread + static_cast<std::int64_t>(random() % (2 * spread))));
        std::uint64_t significand = exponent == 0 ? random() >> 1 : random() | std::uint64_t{1} << 63;
        if (exponent != 0 && random() % 8 == 0)
            significand &= ~std::uint64_t{0} << (random() % 64);
        return SoftExtended::fromBits(static_cast<std::uint16_t>(exponent | (random() & 1) << 15), significand);
    };
    for (int n = 0; n < 200000; ++n) {
        const SoftExtended a = operand();
        const SoftExtended b = operand();
        const long double x = native(a);
        const long double y = native(b);
        ASSERT_TRUE(sameResult(a + b, soft(x + y))) << text(a) << " + " << text(b);
        ASSERT_TRUE(sameResult(a - b, soft(x - y))) << text(a) << " - " << text(b);
        ASSERT_TRUE(sameResult(a * b, soft(x * y))) << text(a) << " * " << text(b);
        ASSERT_TRUE(sameResult(a / b, soft(x / y))) << text(a) << " / " << text(b);
        ASSERT_TRUE(sameResult(sqrt(a), soft(std::sqrt(x)))) << "sqrt " << text(a);
        ASSERT_TRUE(sameResult(SoftExtended(static_cast<double>(a)), soft(static_cast<double>(x)))) << text(a);
    }
}

// Over the arguments the pictures use, the correctly rounded functions differ
// from the C library's by one last place at most.
TEST(SoftExtended, ElementaryFunctionsAreWithinOneLastPlaceOfTheCLibrary)
{
    std::mt19937_64 random(11);
    const auto uniform = [&](long double low, long double high) {
        return low + (high - low) * (static_cast<long double>(random() >> 1) * 0x1p-63L);
    };
    for (int n = 0; n < 20000; ++n) {
        const long double phase = uniform(0, 1e4L);
        const long double angle = uniform(-4, 4);
        const long double ratio = uniform(0, 2);
        const long double exponent = uniform(-12, 1);
        ASSERT_TRUE(closeResult(sin(soft(phase)), soft(std::sin(phase)), 1)) << text(soft(phase));
        ASSERT_TRUE(closeResult(cos(soft(angle)), soft(std::cos(angle)), 1)) << text(soft(angle));
        ASSERT_TRUE(closeResult(atan(soft(ratio)), soft(std::atan(ratio)), 1)) << text(soft(ratio));
        ASSERT_TRUE(closeResult(exp(soft(exponent)), soft(std::exp(exponent)), 1)) << text(soft(exponent));
    }
}

// Phases beyond 2^21 skip the quick reduction and take the sine of the whole
// argument, reduced by the stored bits of 2/pi. The C library reduces such
// arguments exactly too, so its results are also within one last place.
TEST(SoftExtended, SineAndCosineOfLargeArgumentsAreWithinOneLastPlaceOfTheCLibrary)
{
    std::mt19937_64 random(13);
    for (int n = 0; n < 20000; ++n) {
        const long double x = std::ldexp(1.0L + static_cast<long double>(random() >> 1) * 0x1p-63L,
                                         21 + static_cast<int>(random() % 43));
        ASSERT_TRUE(closeResult(sin(soft(x)), soft(std::sin(x)), 1)) << "sin " << text(soft(x));
        ASSERT_TRUE(closeResult(cos(soft(x)), soft(std::cos(x)), 1)) << "cos " << text(soft(x));
    }
}
#endif

} // namespace
} // namespace fringolab
