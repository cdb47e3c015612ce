#include "main_window.h"

#include "window/accessible_text.h"
#include "window/keyboard_order.h"
#include "control_look.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

// The keyboard and screen readers: the Tab order, the keys that stand for
// menu entries and buttons, and the names, descriptions and tips that the
// model gives each control.

namespace fringolab {

namespace {

void setAccessibleTexts(QWidget* widget, const QString& name, const QString& description, const QString& tip)
{
    // Each change is announced, so only real changes are made.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

} // namespace

void MainWindow::createKeyboardAccess()
{
    const std::vector<const Control*> order = keyboardOrder(model_);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(widgetOf_.at(order[i - 1]), widgetOf_.at(order[i]));
    // The window takes its first focus from the order too, not from where
    // the window itself happens to sit in the chain.
    focusFirstReachable();

    // Added to the window too, so that the key works while the entry's menu is closed.
    for (const auto& [item, action] : actions_) {
        if (item->shortCut.empty())
            continue;
        action->setShortcut(QKeySequence(toQString(item->shortCut), QKeySequence::PortableText));
        addAction(action);
    }

    for (const auto& [control, widget] : widgets_)
        if (const Control* label = nameLabelOf(model_, *control))
            static_cast<QLabel*>(widgetOf_.at(label))->setBuddy(widget);

    // A shortcut belongs to its button: it works only while the button is shown and enabled.
    for (const auto& [control, widget] : widgets_) {
        if (control->kind() == ControlKind::Button && static_cast<const Button*>(control)->cancel) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
            connect(escape, &QShortcut::activated, static_cast<QAbstractButton*>(widget), &QAbstractButton::click);
        }
    }
}

void MainWindow::refreshAccessibleTexts()
{
    for (const auto& [control, widget] : widgets_) {
        setAccessibleTexts(widget, toQString(fringolab::accessibleName(model_, *control)),
                           toQString(fringolab::accessibleDescription(model_, *control)),
                           toQString(fringolab::toolTip(model_, *control)));
        if (control->kind() != ControlKind::Notebook)
            continue;
        const auto& notebook = static_cast<const Notebook&>(*control);
        QTabBar* tabs = static_cast<QTabWidget*>(widget)->tabBar();
        for (int page = 0; page < tabs->count(); ++page)
            tabs->setAccessibleTabName(page, toQString(plainCaption(notebook.pages.at(page))));
    }
}

void MainWindow::moveFocusAfterEvent(QWidget* focusedBefore, bool saveBoxWasShown)
{
    // Opening the save box takes the focus into it, as a dialog does; a control
    // that the event hid or disabled hands the focus on to the first one the
    // keyboard can reach.
    const bool saveBoxOpened = !saveBoxWasShown && widgetOf_.at(&model_.saveBox)->isVisibleTo(this);
    const bool focusLost = focusedBefore && !(focusedBefore->isVisibleTo(this) && focusedBefore->isEnabled());
    if (saveBoxOpened || focusLost)
        focusFirstReachable();
}

void MainWindow::focusFirstReachable()
{
    for (const Control* control : keyboardOrder(model_)) {
        QWidget* widget = widgetOf_.at(control);
        if (widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace fringolab
