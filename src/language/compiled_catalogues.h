#pragma once

#include "language/languages.h"

#include <cstdint>
#include <span>

namespace fringolab {

// The catalogue of each language as the build compiled it from po/; empty
// for English and the pseudo-language, and for a language without one.
std::span<const std::uint8_t> compiledCatalogue(Language language);

} // namespace fringolab
