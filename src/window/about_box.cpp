#include "window/about_box.h"

#include "window/program_information.h"

namespace fringolab {

std::string aboutHeading()
{
    return std::string("Fringolab ") + projectVersion();
}

std::vector<std::string> aboutParagraphs()
{
    return {phrase("A teaching program for thin-film interference."),
            phrase("It shows the coloured fringes of an air wedge, of Newton's rings and of a draining soap film, in "
                   "light of one wavelength or in white light, and lets you measure the fringe spacing with a ruler."),
            // Translators: {0} is the copyright line, {1} the licence's name, both as they stand in English.
            compose("{0}\nFringolab is free software under the {1}. It comes with no warranty.",
                    {TextPart::verbatim(std::string(copyrightNotice)), TextPart::verbatim(std::string(licenceName))})};
}

std::string builtWithText(std::string_view toolkit, std::string_view version)
{
    // Translators: {0} is the toolkit's name, {1} its version.
    return compose("Built with {0} {1}.", {TextPart::verbatim(std::string(toolkit)), TextPart::verbatim(std::string(version))});
}

} // namespace fringolab
