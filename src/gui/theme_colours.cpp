/*
 * Builds palettes from two sources: the style's standard palette, untouched by the desktop's
 * theme, and the application's current one.
 */
#include "theme_colours.h"

#include <QApplication>
#include <QStyle>

namespace fringolab {

void useOwnTextColours(QPalette& palette)
{
    const QPalette standard = QApplication::style()->standardPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? standard.color(group, QPalette::WindowText) : QColor(Qt::black));
}

QPalette wholeSystemPalette()
{
    const QPalette system = QApplication::palette();
    QPalette whole;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // Setting a brush, even to an equal value, marks it as given, so a widget with this
            // palette does not take that role from its parent.
            whole.setBrush(g, r, system.brush(g, r));
        }
    return whole;
}

} // namespace fringolab
