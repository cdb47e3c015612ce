#pragma once

#include "language/phrasebook.h"
#include "raster/colour.h"
#include "controls/control.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace fringolab {

// The model's texts are UTF-8.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The model's English text in the language.
inline QString toQString(Language language, std::string_view english)
{
    return toQString(localise(language, english));
}

// Our colours keep red in the low byte (0x00BBGGRR).
QColor toQColor(Colour colour);

// A font as the controls describe it: the character height is Qt's pixel size.
// A family the system lacks, such as Arial, comes from fontconfig's metric twin.
QFont toQFont(const Font& font);

} // namespace fringolab
