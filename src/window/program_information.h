#pragma once

#include <string>
#include <string_view>

namespace fringolab {

// The name of the desktop entry, the icon and the software-centre entry.
inline constexpr const char* applicationId = "org.fringolab.Fringolab";

// The same words in About, in `--version`, in the manual pages and in the
// package's copyright file.
inline constexpr std::string_view copyrightNotice = "Copyright (C) 2026 The Fringolab developers";
inline constexpr std::string_view licenceName = "GNU General Public License, version 3 or later";

// The version of both programs, set by the build.
const char* projectVersion();

// What `--version` prints: the program and version, the copyright and the
// licence, one to a line.
std::string versionText(std::string_view program);

// The command lines that only ask for information: the program then prints it
// and ends without doing its work.
enum class InformationRequest { None, Help, Version };
InformationRequest informationRequest(int argc, const char* const argv[]);

} // namespace fringolab
