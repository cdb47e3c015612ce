// Prints the table of extended operations that the program's own extended
// type is checked against on every target: operands and the results that the
// x87 unit gives for them, so this runs only where long double is the x87
// format. Regenerate with
//     build/release/tools/extended-cases > tests/data/extended_operations.txt
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

static_assert(__LDBL_MANT_DIG__ == 64, "the table records x87 results");

namespace {

struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

Bits bitsOf(long double x)
{
    Bits bits{};
    std::memcpy(&bits.significand, &x, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return bits;
}

long double fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    long double x = 0;
    std::memcpy(&x, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signAndExponent, 2);
    return x;
}

std::string text(long double x)
{
    const Bits bits = bitsOf(x);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04x:%016" PRIx64, bits.signAndExponent, bits.significand);
    return buffer;
}

std::mt19937_64 random(20261217);

// A normal value with a random significand and sign, its exponent within
// `spread` of 2^0.
long double randomValue(int spread)
{
    std::uniform_int_distribution<int> exponent(16383 - spread, 16383 + spread);
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    const auto sign = static_cast<std::uint16_t>((random() & 1) << 15);
    return fromBits(static_cast<std::uint16_t>(sign | exponent(random)), significand);
}

long double randomDenormal()
{
    return fromBits(static_cast<std::uint16_t>((random() & 1) << 15), random() >> (1 + random() % 63));
}

long double randomAnywhere()
{
    switch (random() % 4) {
    case 0:
        return randomDenormal();
    case 1:
        return randomValue(16382);
    default:
        return randomValue(80);
    }
}

const long double infinity = HUGE_VALL;
const long double largest = fromBits(0x7FFE, ~std::uint64_t{0});
const long double smallestNormal = fromBits(0x0001, std::uint64_t{1} << 63);
const long double smallestDenormal = fromBits(0x0000, 1);
const std::vector<long double> specials{0.0L, -0.0L, 1.0L, -1.0L, infinity, -infinity, largest, -largest,
                                        smallestNormal, smallestDenormal, -smallestDenormal, std::nanl("")};

using Binary = std::function<long double(long double, long double)>;
using Unary = std::function<long double(long double)>;

void binaryCases(const char* name, const Binary& operation)
{
    const auto print = [&](long double a, long double b) {
        std::printf("%s %s %s %s\n", name, text(a).c_str(), text(b).c_str(), text(operation(a, b)).c_str());
    };
    for (long double a : specials)
        for (long double b : specials)
            print(a, b);
    for (int n = 0; n < 500; ++n)
        print(randomValue(70), randomValue(70));
    for (int n = 0; n < 200; ++n)
        print(randomAnywhere(), randomAnywhere());
    // Results on the way to overflow and underflow.
    for (int n = 0; n < 60; ++n) {
        print(randomValue(40) * 0x1p16350L, randomValue(40) * 0x1p40L);
        print(randomValue(40) * 0x1p-16350L, randomValue(40) * 0x1p-60L);
        print(randomDenormal(), randomValue(70));
    }
    // Exact halfway cases and their neighbours: a value with a 64-bit
    // significand and one half of its last place, or a tiny bit either side.
    for (int n = 0; n < 60; ++n) {
        const long double a = randomValue(3);
        const long double halfPlace = std::ldexp(std::fabs(a) > 0 ? 1.0L : 0.0L, std::ilogb(a) - 64);
        for (long double b : {halfPlace, halfPlace * (1 + 0x1p-40L), halfPlace * (1 - 0x1p-40L), 3 * halfPlace})
            print(a, std::signbit(a) ? -b : b);
    }
    // Products of two 33-bit significands: 65 bits, the last one set, so the
    // exact product lies halfway between two extended numbers.
    for (int n = 0; n < 60; ++n) {
        const long double a = std::ldexp(static_cast<long double>(random() >> 31 | 1), -32);
        const long double b = std::ldexp(static_cast<long double>(random() >> 31 | std::uint64_t{1} << 32 | 1), -32);
        print(a, b);
    }
    // Cancellation: neighbours and their differences.
    for (int n = 0; n < 40; ++n) {
        const long double a = randomValue(5);
        print(a, -std::nextafterl(a, 0.0L));
        print(a, -a);
    }
}

void unaryCases(const char* name, const Unary& operation, const std::vector<long double>& arguments)
{
    for (long double a : arguments)
        std::printf("%s %s - %s\n", name, text(a).c_str(), text(operation(a)).c_str());
}

std::vector<long double> uniform(long double low, long double high, int count)
{
    std::vector<long double> values;
    for (int n = 0; n < count; ++n) {
        const long double fraction = static_cast<long double>(random() >> 1) * 0x1p-63L;
        values.push_back(low + (high - low) * fraction);
    }
    return values;
}

std::vector<long double> concatenated(std::vector<std::vector<long double>> parts)
{
    std::vector<long double> all = specials;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

int main()
{
    std::printf("# operation operand operand-or-dash x87-result, as sign-and-exponent:significand in hex\n");
    binaryCases("add", [](long double a, long double b) { return a + b; });
    binaryCases("sub", [](long double a, long double b) { return a - b; });
    binaryCases("mul", [](long double a, long double b) { return a * b; });
    binaryCases("div", [](long double a, long double b) { return a / b; });

    std::vector<long double> anywhere;
    for (int n = 0; n < 400; ++n)
        anywhere.push_back(randomAnywhere());
    unaryCases("sqrt", [](long double a) { return std::sqrt(a); }, concatenated({anywhere, uniform(0, 1e6L, 200)}));
    // Conversions: to double (the result is the double as an extended value),
    // from double, and cut toward zero to int (the result is the int).
    unaryCases("to_double", [](long double a) { return static_cast<long double>(static_cast<double>(a)); },
               concatenated({anywhere, uniform(-1e3L, 1e3L, 100)}));
    for (const long double a : concatenated({uniform(-3e9L, 3e9L, 200), uniform(-2, 2, 50), anywhere}))
        if (!std::isnan(a))
            std::printf("to_int %s - %d\n", text(a).c_str(), static_cast<int>(a));

    // The elementary functions over the ranges the pictures reach and beyond:
    // the x87 and C library results, which are within one last place of the
    // exact ones.
    unaryCases("sin", [](long double a) { return std::sin(a); },
               concatenated({uniform(-4, 4, 300), uniform(0, 1e4L, 300), uniform(0, 0x1p21L, 100)}));
    unaryCases("cos", [](long double a) { return std::cos(a); },
               concatenated({uniform(-4, 4, 300), uniform(0, 0.5L, 100), uniform(0, 1e4L, 200)}));
    unaryCases("atan", [](long double a) { return std::atan(a); },
               concatenated({uniform(0, 1, 300), uniform(-10, 10, 200), uniform(0, 1e6L, 50)}));
    unaryCases("exp", [](long double a) { return std::exp(a); },
               concatenated({uniform(-20, 5, 400), uniform(-11400, 11400, 100)}));
    return 0;
}
