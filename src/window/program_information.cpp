/*
 * Builds the version and licence text and recognises the command lines that ask for it or for
 * help. Nothing is printed here: the caller acts on the value returned.
 */
#include "program_information.h"

#include "window/program_version.h"

namespace fringolab {

const char* projectVersion()
{
    return programVersion;
}

std::string versionText(std::string_view program)
{
    std::string text;
    text.append(program).append(" ").append(projectVersion()).append("\n");
    text.append(copyrightNotice).append("\n");
    text.append("License: ").append(licenceName).append(" <https://www.gnu.org/licenses/gpl.html>\n");
    text.append("This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n");
    return text;
}

// Only as the sole argument, as the programs take nothing else beside them.
InformationRequest informationRequest(int argc, const char* const argv[])
{
    // The program's own name counts as one, so 2 means exactly one argument; "--help --version"
    // makes 3 and gives None.
    if (argc != 2)
        return InformationRequest::None;
    const std::string_view argument = argv[1];
    if (argument == "--help" || argument == "-h")
        return InformationRequest::Help;
    if (argument == "--version")
        return InformationRequest::Version;
    return InformationRequest::None;
}

} // namespace fringolab
