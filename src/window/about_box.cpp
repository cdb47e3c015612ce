#include "window/about_box.h"

#include "window/program_information.h"

namespace fringolab {

std::string aboutHeading()
{
    return std::string("Fringolab ") + projectVersion();
}

std::vector<std::string> aboutParagraphs()
{
    return {"A teaching program for thin-film interference.",
            "It shows the coloured fringes of an air wedge, of Newton's rings and of a draining soap film, in "
            "light of one wavelength or in white light, and lets you measure the fringe spacing with a ruler.",
            std::string(copyrightNotice) + "\nFringolab is free software under the " + std::string(licenceName) +
                ". It comes with no warranty."};
}

} // namespace fringolab
