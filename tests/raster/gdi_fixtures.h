#pragma once

#include "raster/colour.h"

#include <map>
#include <string>
#include <vector>

namespace fringolab::testing {

// One case of the reference file: drawing calls on fresh white bitmaps and the
// pixels that the Windows drawing functions give for them on `main`.
struct GdiFixture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::string> ops;
    std::map<char, Colour> palette;
    std::vector<std::string> expected; // rows of palette characters
};

std::vector<GdiFixture> loadGdiFixtures(const std::string& path);

// Replays the ops on our canvas and returns the picture of `main` as palette
// characters ('?' for a colour the palette does not name).
std::vector<std::string> replayGdiFixture(const GdiFixture& fixture);

} // namespace fringolab::testing
