#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fringolab::fuzzing {

// A property that failed ends the run as a crash does, so that libFuzzer
// keeps the input that broke it and prints the way there.
inline void check(bool holds, const std::string& what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

} // namespace fringolab::fuzzing
