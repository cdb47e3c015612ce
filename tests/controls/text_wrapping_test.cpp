/*
 * Pins down where wrapText ends its lines, using tables of a text, a box width in pixels and the
 * lines expected. The first table covers ordinary wrapping and cutting, the second the places
 * where a break is allowed, the third how the width of a line is measured. A last test wraps a
 * text whose total width passes the range of int. The expected breaks depend on exact character
 * widths, so a change of font metrics moves them.
 */
#include "controls/text_wrapping.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>

namespace fringolab {
namespace {

struct WrapCase {
    const char* what;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// The description is printed on a mismatch, since all cases of a table share this one check.
void expectLines(std::span<const WrapCase> cases)
{
    for (const WrapCase& c : cases)
        EXPECT_EQ(wrapText(c.text, c.width), c.lines) << c.what;
}

// Widths in 1/64 px: digits 462 and a space 231, so four digits fit in 30 px
// and five do not; "a" 462 with a pixel of ink past it, "b" 508.

TEST(TextWrapping, BreaksTextIntoTheLinesTheBoxShows)
{
    // For example, 30 px is 1920 units: four digits take 1848 and fit, a fifth makes 2310 and is
    // cut off. The spaces in "1111 " do not count against the width.
    const WrapCase cases[] = {
        {"empty box", "", 30, {""}},
        {"a short line", "12", 30, {"12"}},
        {"words wrap, their spaces stay at the line end", "1111 2222 3333", 30, {"1111 ", "2222 ", "3333"}},
        {"spaces may hang past the edge", "1111    2", 30, {"1111    ", "2"}},
        {"two short words share a line", "11 22 3333", 50, {"11 22 ", "3333"}},
        {"a word wider than a line is cut", "12345678901", 30, {"1234", "5678", "901"}},
        {"a cut word's rest shares a line", "123456 1", 30, {"1234", "56 1"}},
        {"line breaks are kept, empty lines too", "1\n\n2\n", 30, {"1", "", "2", ""}},
        {"characters beyond Latin-1 are as wide as n", "\u03bb\u03bb\u03bb\u03bb \u00e9", 30,
         {"\u03bb\u03bb\u03bb", "\u03bb \u00e9"}},
        {"a box as wide as a width can be", "12 34", std::numeric_limits<int>::max(), {"12 34"}},
        // Every line takes something, however narrow the box.
        {"a box narrower than nothing shows a character a line", "ab cd", -2, {"a", "b ", "c", "d"}},
    };
    expectLines(cases);
}

TEST(TextWrapping, EndsLinesWhereTheBoxMay)
{
    // Where no break is allowed, a word too long for the line is cut by width instead: "11/22/33"
    // ends its first line after "11/2", not after a slash.
    const WrapCase cases[] = {
        {"after a hyphen or a slash", "ab-cd/ef-gh", 30, {"ab-", "cd/", "ef-", "gh"}},
        {"not before an opening bracket that touches a letter", "ab(cd)ef", 30, {"ab(c", "d)ef"}},
        {"after spaces, even before a mark that never starts a line", "1111 !!", 30, {"1111 ", "!!"}},
        {"not at a no-break space", "11\u00a022\u00a033", 30, {"11\u00a02", "2\u00a033"}},
        {"not inside a number", "x 11/22/33", 30, {"x ", "11/2", "2/33"}},
        {"not between a currency sign and its number", "x $(12)", 30, {"x ", "$(12", ")"}},
        {"not between a hyphen and a digit", "x 1111-2", 30, {"x ", "1111", "-2"}},
        // The box never counts the first character of a paragraph into a number.
        {"after a number's first character when it opens the paragraph", "1.2.3.4.5", 30, {"1.", "2.3.4", ".5"}},
        {"after a currency sign that opens the paragraph", "$(12)", 30, {"$", "(12)"}},
    };
    expectLines(cases);
}

TEST(TextWrapping, MeasuresLinesAsTheBoxDoes)
{
    // Three "a" take 1386 of the 1408 units in 22 px, but the extra pixel of ink makes 1450, so
    // the third moves down. In "b aa" the sum is 1663 of 1664 without the ink and 1727 with it.
    const WrapCase cases[] = {
        {"ink past the last letter needs its pixel", "aaa", 22, {"aa", "a"}},
        {"also when the word joins a line", "b aa", 26, {"b ", "aa"}},
        {"but spaces after a line's first word hide it", "aaa b", 22, {"aaa ", "b"}},
        {"spaces opening a paragraph stay with its first word", "   123456", 30, {"   12", "3456"}},
        {"unless they fill the line by themselves", "         1", 30, {"         ", "1"}},
        {"a soft hyphen takes no room inside a line", "11\u00ad11\u00ad11\u00ad1", 40, {"11\u00ad11\u00ad", "11\u00ad1"}},
        {"but shows as a hyphen where the line ends", "1111\u00ad2", 30, {"1111", "\u00ad2"}},
        {"and spaces after it keep it hidden", "11\u00ad 2222", 30, {"11\u00ad ", "2222"}},
    };
    expectLines(cases);
}

// The widest character, "@", so often that the width of the text passes the
// range of int: it still wraps into lines that fit.
TEST(TextWrapping, WrapsTextWiderThanAnIntCanMeasure)
{
    // "@" is 811 units wide, so 12800 / 811 leaves 15 whole signs to a line.
    constexpr int atSignsPerLine = 200 * 64 / 811;
    // The quotient alone comes just short of the int range; the 1000 further signs carry the total
    // width past it.
    const std::size_t length = std::numeric_limits<int>::max() / 811 + 1000;
    const std::vector<std::string> lines = wrapText(std::string(length, '@'), 200);
    // Rounded up, so that the partly filled last line counts.
    ASSERT_EQ(lines.size(), (length + atSignsPerLine - 1) / atSignsPerLine);
    EXPECT_EQ(lines.front(), std::string(atSignsPerLine, '@'));
    // The length is 2648945, which leaves 5 signs for the last line; a length divisible by 15
    // would make this expect an empty line.
    EXPECT_EQ(lines.back(), std::string(length % atSignsPerLine, '@'));
}

} // namespace
} // namespace fringolab
