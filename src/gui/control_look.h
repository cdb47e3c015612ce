#pragma once

#include "raster/colour.h"
#include "controls/control.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

namespace fringolab {

// The model's texts are UTF-8.
inline QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// Our colours keep red in the low byte (0x00BBGGRR).
QColor toQColor(Colour colour);

// A font as the controls describe it: the character height is Qt's pixel size.
// A family the system lacks, such as Arial, comes from fontconfig's metric twin.
QFont toQFont(const Font& font);

} // namespace fringolab
