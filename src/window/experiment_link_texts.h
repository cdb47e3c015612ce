#pragma once

#include <string_view>

namespace fringolab {

// What File > Open Link… asks, in every front end's own input box.
struct LinkDialogTexts {
    std::string_view title = "Open Link";
    std::string_view label = "The link to an experiment, or its part from # on:";
};

inline constexpr LinkDialogTexts linkDialogTexts{};

} // namespace fringolab
