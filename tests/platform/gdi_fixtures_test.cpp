// Every primitive case of the reference file, replayed on our canvas and
// compared pixel for pixel with what the Windows drawing functions give.
#include "platform/gdi_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fringolab::testing {
namespace {

const std::vector<GdiFixture>& allFixtures()
{
    static const std::vector<GdiFixture> fixtures =
        loadGdiFixtures(FRINGOLAB_TEST_DATA "/gdi_fixtures.txt");
    return fixtures;
}

// Expected and actual side by side, with the wrong pixels marked below.
std::string describeMismatch(const GdiFixture& fixture, const std::vector<std::string>& actual)
{
    std::string text = "expected | actual | wrong\n";
    for (std::size_t y = 0; y < fixture.expected.size(); ++y) {
        std::string wrong(fixture.expected[y].size(), '.');
        for (std::size_t x = 0; x < wrong.size(); ++x)
            if (actual[y][x] != fixture.expected[y][x])
                wrong[x] = 'X';
        text += fixture.expected[y] + " | " + actual[y] + " | " + wrong + "\n";
    }
    return text;
}

class GdiFixtureTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(GdiFixtureTest, DrawsTheSamePixelsAsTheReference)
{
    const GdiFixture& fixture = allFixtures().at(GetParam());
    SCOPED_TRACE(fixture.name);
    const std::vector<std::string> actual = replayGdiFixture(fixture);
    EXPECT_TRUE(actual == fixture.expected) << fixture.name << "\n" << describeMismatch(fixture, actual);
}

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    std::string name = allFixtures().at(info.param).name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + "_" + std::to_string(info.param);
}

std::vector<std::size_t> fixtureIndices()
{
    std::vector<std::size_t> indices(allFixtures().size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    return indices;
}

INSTANTIATE_TEST_SUITE_P(Reference, GdiFixtureTest, ::testing::ValuesIn(fixtureIndices()), caseName);

} // namespace
} // namespace fringolab::testing
