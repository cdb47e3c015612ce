#include "controls/memo.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

// Typed or pasted, the box keeps line breaks and tabs and no other control
// character, so that what it holds always saves as text.
TEST(Memo, TakesNoControlCharactersButLineBreaksAndTabs)
{
    Memo box("Memo1");
    box.type("bell\ahere\r\n\ttab\x7f");
    EXPECT_EQ(box.text(), "bellhere\n\ttab");
    box.setText(std::string("null\0byte\x1b[0m", 13));
    EXPECT_EQ(box.text(), "nullbyte[0m");
    box.type("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(box.text(), "nullbyte[0m\xC3\xA9t\xC3\xA9");
}

} // namespace
} // namespace fringolab
