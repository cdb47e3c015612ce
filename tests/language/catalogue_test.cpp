#include "language/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace fringolab {
namespace {

std::vector<std::uint8_t> sampleBytes()
{
    std::ifstream file(FRINGOLAB_SAMPLE_CATALOGUE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Catalogue, FindsWhatMsgfmtCompiled)
{
    const std::vector<std::uint8_t> bytes = sampleBytes();
    const std::optional<Catalogue> catalogue = Catalogue::read(bytes);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->find("&File"), "&Fichier");
    EXPECT_EQ(catalogue->find("Saved {0}."), "{0} enregistr\u00E9.");
    EXPECT_EQ(catalogue->find("Zoom"), "Zoom avant");
    // Plural forms, found by the singular, one after the other.
    EXPECT_EQ(catalogue->find("{0} character"), std::string("{0} caract\u00E8re") + '\0' + "{0} caract\u00E8res");
    // Not there, not translated, or the header.
    for (const char* missing : {"&Fil", "&File ", "Not yet translated", "", "{0} characters", "Zz"})
        EXPECT_FALSE(catalogue->find(missing)) << missing;
}

TEST(Catalogue, RefusesWhatIsNoCatalogue)
{
    const std::vector<std::uint8_t> whole = sampleBytes();
    EXPECT_FALSE(Catalogue::read(std::vector<std::uint8_t>{}));
    EXPECT_FALSE(Catalogue::read(std::vector<std::uint8_t>(whole.begin(), whole.begin() + 27)));
    // Cut short, its last strings would lie past the end.
    EXPECT_FALSE(Catalogue::read(std::vector<std::uint8_t>(whole.begin(), whole.end() - 10)));
    std::vector<std::uint8_t> swapped = whole;
    swapped[0] ^= 0xFF; // not the magic number
    EXPECT_FALSE(Catalogue::read(swapped));
    std::vector<std::uint8_t> huge = whole;
    huge[8] = 0xFF; // more texts than the tables hold
    huge[11] = 0x7F;
    EXPECT_FALSE(Catalogue::read(huge));
}

} // namespace
} // namespace fringolab
