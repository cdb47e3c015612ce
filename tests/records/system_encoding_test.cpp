/*
 * Checks the conversion of UTF-8 text into a character set, named outright in the first two tests
 * and taken from the locale in those built on CharacterLocale. A character that the set lacks
 * becomes one question mark, however many bytes it has in UTF-8. The locale tests set LC_CTYPE
 * first and then convert; those for UTF-8 and ISO-8859-1 are skipped where no such locale is
 * installed.
 */
#include "records/system_encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace fringolab {
namespace {

struct EncodingCase {
    const char* utf8;
    const char* charset;
    std::string expected;
};

TEST(EncodeText, MapsEachCharacterOrPutsAQuestionMark)
{
    // The literals are split before "e", which would otherwise count as another digit of the
    // hexadecimal escape. An unknown set is treated like ASCII: plain letters stay and "é" becomes
    // a question mark.
    const EncodingCase cases[] = {
        {"Grüße", "ISO-8859-1", "Gr\xFC\xDF" "e"},
        {"Grüße", "UTF-8", "Grüße"},
        {"Grüße", "ANSI_X3.4-1968", "Gr??e"},
        {"5 € für λ", "ISO-8859-1", "5 ? f\xFCr ?"},
        {"5 € für λ", "ISO-8859-15", "5 \xA4 f\xFCr ?"},
        {"5 € für λ", "ISO-8859-7", "5 \xA4 f?r \xEB"},
        {"ok 😀 ok", "ISO-8859-1", "ok ? ok"},
        {"波長", "ISO-8859-1", "??"},
        {"plain text\r\n", "ISO-8859-1", "plain text\r\n"},
        {"", "ISO-8859-1", ""},
        {"unknown set: é", "NO-SUCH-CHARSET", "unknown set: ?"},
    };
    for (const EncodingCase& c : cases)
        EXPECT_EQ(encodeText(c.utf8, c.charset), c.expected) << c.utf8 << " in " << c.charset;
}

TEST(EncodeText, ReplacesBytesThatAreNotUtf8)
{
    // A character cut short gives one mark even if two of its bytes are there, while two lone
    // continuation bytes give two.
    const EncodingCase cases[] = {
        {"a\xFF" "b", "ISO-8859-1", "a?b"},
        {"a\xFF" "b", "UTF-8", "a?b"},
        {"cut \xC3", "ISO-8859-1", "cut ?"},
        {"cut \xE2\x82", "UTF-8", "cut ?"},
        {"lone \x80\x80 é", "ISO-8859-1", "lone ?? \xE9"},
    };
    for (const EncodingCase& c : cases)
        EXPECT_EQ(encodeText(c.utf8, c.charset), c.expected) << c.charset;
}

// Sets the character type of the locale for one test and puts it back.
class CharacterLocale : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }

    bool use(const char* name) { return std::setlocale(LC_CTYPE, name) != nullptr; }

private:
    // Read when the fixture is constructed, before the test changes the locale. It is copied
    // because a later setlocale may overwrite the returned string.
    std::string saved_ = std::setlocale(LC_CTYPE, nullptr);
};

TEST_F(CharacterLocale, Utf8LocaleKeepsTheText)
{
    if (!use("C.UTF-8"))
        GTEST_SKIP() << "no UTF-8 locale";
    EXPECT_EQ(toSystemEncoding("Grüße, λ = 589 nm"), "Grüße, λ = 589 nm");
}

TEST_F(CharacterLocale, AsciiLocaleMarksEveryOtherCharacter)
{
    ASSERT_TRUE(use("C"));
    EXPECT_EQ(toSystemEncoding("Grüße, λ = 589 nm"), "Gr??e, ? = 589 nm");
}

TEST_F(CharacterLocale, Latin1LocaleWritesOneBytePerCharacter)
{
    bool found = false;
    for (const char* name : {"en_US.ISO-8859-1", "de_DE.ISO-8859-1", "fr_FR.ISO-8859-1", "en_US", "de_DE"})
        if (use(name) && systemCharset() == "ISO-8859-1") {
            found = true;
            break;
        }
    if (!found)
        GTEST_SKIP() << "no ISO-8859-1 locale installed";
    EXPECT_EQ(toSystemEncoding("Grüße, λ = 589 nm"), "Gr\xFC\xDF" "e, ? = 589 nm");
}

} // namespace
} // namespace fringolab
