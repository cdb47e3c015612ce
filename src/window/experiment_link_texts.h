#pragma once

#include "language/phrasebook.h"

#include <string_view>

namespace fringolab {

// What File > Open Link… asks, in every front end's own input box.
struct LinkDialogTexts {
    std::string_view title = phrase("Open Link");
    std::string_view label = phrase("The link to an experiment, or its part from # on:");
};

inline constexpr LinkDialogTexts linkDialogTexts{};

} // namespace fringolab
