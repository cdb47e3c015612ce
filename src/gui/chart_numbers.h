#pragma once

#include "language/languages.h"

#include <QChart>

namespace fringolab {

// The chart's axes write their numbers as the language does: "0,5" in German.
void setNumbersOf(QChart& chart, Language language);

} // namespace fringolab
