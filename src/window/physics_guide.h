#pragma once

#include "language/phrasebook.h"
#include "raster/bitmap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// The physics guide: pages of HTML and SVG diagrams shipped with the program
// (data/guide), and three pictures of the experiments that the program draws
// for them, which a page names as "picture:NAME".

struct PhysicsGuideTexts {
    std::string_view title = phrase("Fringolab Physics Guide");
    std::string_view back = phrase("&Back");
    std::string_view forward = phrase("&Forward");
    std::string_view contents = phrase("&Contents");
};

inline constexpr PhysicsGuideTexts physicsGuideTexts{};

// The page about an experiment (0 air wedge, 1 Newton's rings, 2 soap film);
// the contents for any other number.
std::string_view guidePageOf(int experiment);

inline constexpr std::string_view guideContentsPage = "index.html";

// Where a page is in the guide, in the language's folder ("de/wedge.html")
// for a language with its own pages, else the English page itself.
std::string guidePagePath(Language language, std::string_view page);

// "wedge-top", "rings-top" and "soap-film".
const std::vector<std::string>& guidePictureNames();

// A picture of an experiment as the program draws it at start-up, whatever
// the user has set; nothing for any other name.
std::optional<Bitmap> guidePicture(std::string_view name);

} // namespace fringolab
