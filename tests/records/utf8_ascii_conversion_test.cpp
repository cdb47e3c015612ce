// UTF-8 and ASCII, which every character converter of the program handles
// alike: the C library's where it has one, and the program's own. The tests
// run against both. (Characters beyond U+10FFFF are left out: glibc takes them
// as UTF-8, the program's own converter does not.)

#include "records/system_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace fringolab {
namespace {

struct Encoding {
    const char* why;
    std::string utf8;
    const char* charset;
    std::string expected;
};

TEST(Utf8AndAscii, EncodeKeepsWhatTheSetHoldsAndMarksTheRest)
{
    const Encoding cases[] = {
        {"letters", "Grüße, λ 😀 波長", "UTF-8", "Grüße, λ 😀 波長"},
        {"ASCII holds none of them", "Grüße, λ 😀 波長", "ASCII", "Gr??e, ? ? ??"},
        {"the set's name in any case", "λ", "utf8", "λ"},
        {"empty", "", "UTF-8", ""},
        {"a byte that is no UTF-8", "a\xFF" "b", "UTF-8", "a?b"},
        {"lone continuation bytes", "lone \x80\x80 é", "ASCII", "lone ?? ?"},
        {"cut short at the end", "cut \xE2\x82", "UTF-8", "cut ?"},
        {"a lead byte without its continuation", "\xE2" "ab", "UTF-8", "?ab"},
        {"overlong", "\xC0\x80x \xE0\x80\xAFy", "UTF-8", "?x ?y"},
        {"a surrogate", "\xED\xA0\x80!", "UTF-8", "?!"},
        {"the last characters there are", "\xF4\x8F\xBF\xBF \xEF\xBF\xBF", "UTF-8", "\xF4\x8F\xBF\xBF \xEF\xBF\xBF"},
    };
    for (const Encoding& c : cases) {
        std::size_t replaced = 0;
        EXPECT_EQ(encodeText(c.utf8, c.charset, &replaced), c.expected) << c.why;
        EXPECT_EQ(replaced, std::size_t(std::count(c.expected.begin(), c.expected.end(), '?'))) << c.why;
    }
}

struct Decoding {
    const char* why;
    std::string bytes;
    const char* charset;
    std::optional<std::string> expected;
};

TEST(Utf8AndAscii, DecodeTakesOnlyTextOfTheSet)
{
    const Decoding cases[] = {
        {"UTF-8", "Grüße, λ 😀", "UTF-8", "Grüße, λ 😀"},
        {"ASCII", "plain\r\ntext", "ASCII", "plain\r\ntext"},
        {"Latin-1 is not UTF-8", "Gr\xFC\xDF" "e", "UTF-8", std::nullopt},
        {"UTF-8 is not ASCII", "Grüße", "ASCII", std::nullopt},
        {"cut short at the end", "cut \xE2\x82", "UTF-8", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", "UTF-8", std::nullopt},
        {"overlong", "\xC1\xBF", "UTF-8", std::nullopt},
        {"empty", "", "UTF-8", ""},
    };
    for (const Decoding& c : cases)
        EXPECT_EQ(decodeText(c.bytes, c.charset), c.expected) << c.why;
}

} // namespace
} // namespace fringolab
