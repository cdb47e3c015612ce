// Every primitive case of the reference file, replayed on our canvas and
// compared pixel for pixel with what the Windows drawing functions give.
#include "raster/gdi_fixtures.h"

#include <gtest/gtest.h>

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

// One test per kind of case (line, clip, wide, chain, rect, ellipse, big,
// copy); a failure names every case of the kind that differs and shows the
// first few pictures.
class GdiFixtureKind : public ::testing::TestWithParam<std::string> {};

TEST_P(GdiFixtureKind, DrawsTheSamePixelsAsTheReference)
{
    const std::string prefix = GetParam() + "/";
    int cases = 0;
    int shown = 0;
    for (const GdiFixture& fixture : allFixtures()) {
        if (fixture.name.rfind(prefix, 0) != 0)
            continue;
        ++cases;
        const std::vector<std::string> actual = replayGdiFixture(fixture);
        if (actual != fixture.expected)
            ADD_FAILURE() << fixture.name << "\n" << (shown++ < 5 ? describeMismatch(fixture, actual) : "");
    }
    EXPECT_GT(cases, 0) << "no case of kind " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Reference, GdiFixtureKind,
                         ::testing::Values("line", "clip", "wide", "chain", "rect", "ellipse", "big", "copy"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace fringolab::testing
