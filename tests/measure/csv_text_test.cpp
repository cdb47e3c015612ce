#include "measure/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fringolab {
namespace {

// Quoted only where a field needs it, its own quotes doubled; CRLF at the end.
TEST(CsvLine, QuotesOnlyTheFieldsThatNeedIt)
{
    EXPECT_EQ(csvLine({"a", "1.5", ""}), "a,1.5,\r\n");
    EXPECT_EQ(csvLine({"Multiple reflections, glass n = 1.5"}), "\"Multiple reflections, glass n = 1.5\"\r\n");
    EXPECT_EQ(csvLine({"say \"D\"", "two\nlines", "cr\r"}), "\"say \"\"D\"\"\",\"two\nlines\",\"cr\r\"\r\n");
    const std::vector<std::string> fields{"m", "x (mm)"};
    EXPECT_EQ(csvLine(fields), "m,x (mm)\r\n");
}

} // namespace
} // namespace fringolab
