#pragma once

#include <string>
#include <string_view>

namespace fringolab::testing {

// A table case's description as a test name, which may hold only letters,
// digits and underscores: "ruler tick, 1-px" becomes "ruler_tick_1_px".
std::string caseName(std::string_view description);

} // namespace fringolab::testing
