#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace fringolab {

// Why a file could not be read, in words for the user: the system's own text
// for a failed call, or what is wrong with the kind or size of the file.
struct FileReadProblem {
    std::string text;
};

// The bytes of a regular file of at most `maxBytes`. Anything else is refused
// without waiting: a folder, a device, a pipe or a socket, and a file that is
// or grows larger than the bound, so that neither an endless nor a huge input
// holds up the caller.
std::variant<std::string, FileReadProblem> readSmallRegularFile(const std::string& fileName, std::size_t maxBytes);

} // namespace fringolab
