#pragma once

#include "main_window.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace fringolab {

// The program's window, started up, shown and active: what the user meets.
inline std::unique_ptr<MainWindow> showWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->showCentred();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

// The widget of the control with this name.
template <typename Widget = QWidget>
Widget* widgetNamed(const MainWindow& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s of the expected type", name);
    return widget;
}

// Where a point of a widget lies on the window's client area.
inline QPoint onClientArea(const MainWindow& window, const QWidget* widget, QPoint at = {})
{
    return widget->mapTo(window.centralWidget(), at);
}

} // namespace fringolab
