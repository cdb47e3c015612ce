#pragma once

#include <functional>
#include <string>

namespace fringolab::testing {

// Runs `body` in a forked copy of the test program, for checks that must drop
// privileges or mount a file system without touching the test program itself.
// Returns what the body returned: empty when its checks held, otherwise what
// went wrong; a text starting with "skip: " means the check could not be made
// here.
std::string runInChildProcess(const std::function<std::string()>& body);

} // namespace fringolab::testing
