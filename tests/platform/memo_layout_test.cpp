/*
 * Feeds a table of texts and box widths to wrapMemoText and compares whole line lists, so a lost
 * space or empty line fails too.
 */
#include "platform/memo_layout.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

struct WrapCase {
    const char* what;
    const char* text;
    // In pixels: at 50, "11 22 " takes 36.10 and "3333" would reach 64.98, so it wraps.
    int width;
    // Trailing spaces stay in their line, newlines are dropped, and empty text still gives one
    // empty line.
    std::vector<std::string> lines;
};

// Digits are 7.22 px wide and a space 3.61 px, so four digits fit in 30 px and
// five do not.
const WrapCase wrapCases[] = {
    {"empty box", "", 30, {""}},
    {"a short line", "12", 30, {"12"}},
    {"words wrap, their spaces stay at the line end", "1111 2222 3333", 30, {"1111 ", "2222 ", "3333"}},
    {"spaces may hang past the edge", "1111    2", 30, {"1111    ", "2"}},
    {"two short words share a line", "11 22 3333", 50, {"11 22 ", "3333"}},
    {"a word wider than a line is cut", "12345678901", 30, {"1234", "5678", "901"}},
    {"a cut word's rest shares a line", "123456 1", 30, {"1234", "56 1"}},
    {"line breaks are kept, empty lines too", "1\n\n2\n", 30, {"1", "", "2", ""}},
    {"characters beyond Latin-1 are as wide as n", "\u03bb\u03bb\u03bb\u03bb \u00e9", 30, {"\u03bb\u03bb\u03bb", "\u03bb \u00e9"}},
};

TEST(MemoLayout, BreaksTextIntoTheLinesTheBoxShows)
{
    // A failed EXPECT_EQ lets later cases run; c.what tells which one failed.
    for (const WrapCase& c : wrapCases)
        EXPECT_EQ(wrapMemoText(c.text, c.width), c.lines) << c.what;
}

} // namespace
} // namespace fringolab
