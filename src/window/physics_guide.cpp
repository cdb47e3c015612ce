/*
 * Chooses the guide page for an experiment, falling back to the contents, and places it in the
 * language's folder.
 */
#include "window/physics_guide.h"

#include "language/compiled_catalogues.h"

namespace fringolab {

std::string_view guidePageOf(int experiment)
{
    static constexpr std::string_view pages[] = {"wedge.html", "rings.html", "soap.html"};
    return experiment >= 0 && experiment < 3 ? pages[experiment] : guideContentsPage;
}

std::string guidePagePath(Language language, std::string_view page)
{
    // An empty compiled catalogue counts as having no pages of its own, so such a language gets
    // the English path without a folder.
    if (language == Language::English || compiledCatalogue(language).empty())
        return std::string(page);
    return std::string(infoOf(language).code) + '/' + std::string(page);
}

const std::vector<std::string>& guidePictureNames()
{
    static const std::vector<std::string> names{"wedge-top", "rings-top", "soap-film"};
    return names;
}

} // namespace fringolab
