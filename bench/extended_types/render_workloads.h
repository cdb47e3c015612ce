#pragma once

#include <functional>
#include <string>
#include <vector>

// The renders that compute in extended precision, each with the pictures it
// draws on, ready to be repeated. This file is compiled twice into the
// extended-type benchmark: once as the program is built on x86-64, computing
// with long double, and once in a namespace of its own with the program's own
// extended type, so that one run can time both side by side.
namespace fringolab_bench {

struct RenderWorkload {
    std::string name;
    std::function<void()> render;
};

} // namespace fringolab_bench

namespace fringolab {

// The same workloads, in the same order, whichever extended type is in use.
std::vector<fringolab_bench::RenderWorkload> extendedRenderWorkloads();

} // namespace fringolab
