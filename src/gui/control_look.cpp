/*
 * Converts the controls' colours and fonts into Qt's own types; 0x000000FF, for instance, comes
 * out pure red.
 */
#include "control_look.h"

namespace fringolab {

QColor toQColor(Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QFont toQFont(const Font& font)
{
    QFont result(toQString(font.family));
    result.setPixelSize(font.height);
    result.setBold(font.bold);
    return result;
}

} // namespace fringolab
