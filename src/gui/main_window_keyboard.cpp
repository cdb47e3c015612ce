#include "main_window.h"

#include "window/accessible_text.h"
#include "window/keyboard_order.h"
#include "control_look.h"
#include "covered_accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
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

// Returns whether the name changed.
bool setAccessibleTexts(QWidget* widget, const QString& name, const QString& description, const QString& tip)
{
    // Each change is announced, so only real changes are made.
    const bool renamed = widget->accessibleName() != name;
    if (renamed)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
    return renamed;
}

// Read out at once, wherever the focus is.
void announce(QWidget* widget)
{
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void MainWindow::createKeyboardAccess()
{
    const std::vector<const Control*> order = keyboardOrder(model());
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(widgetOf_.at(order[i - 1]), widgetOf_.at(order[i]));
    // The window takes its first focus from the order too, not from where
    // the window itself happens to sit in the chain.
    focusFirstReachable();

    // Added to the window too, so that the key works while the entry's menu is closed.
    for (const auto& [control, action] : actions_) {
        const auto& item = static_cast<const MenuItem&>(*control);
        if (item.shortCut.empty())
            continue;
        action->setShortcut(QKeySequence(toQString(item.shortCut), QKeySequence::PortableText));
        addAction(action);
    }

    for (const auto& [control, widget] : widgets_)
        if (const Control* label = nameLabelOf(model(), *control))
            static_cast<QLabel*>(widgetOf_.at(label))->setBuddy(widget);

    // A shortcut belongs to its button: it works only while the button is shown and enabled.
    for (const auto& [control, widget] : widgets_) {
        if (control->kind() == ControlKind::Button && static_cast<const Button*>(control)->cancel) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
            connect(escape, &QShortcut::activated, static_cast<QAbstractButton*>(widget), &QAbstractButton::click);
        }
    }
}

void MainWindow::refreshAccessibleTexts(const std::vector<ControlState>& states)
{
    for (const ControlState& state : states) {
        QWidget* widget = placedWidget(state.control);
        if (!widget)
            continue;
        const bool renamed = setAccessibleTexts(widget, toQString(state.accessibleName),
                                                toQString(state.accessibleDescription), toQString(state.toolTip));
        if (renamed && state.announced && state.showing && !state.accessibleName.empty())
            announce(widget);
        setCoveredWhole(widget, state.coveredWhole);
        if (state.control->kind() != ControlKind::Notebook)
            continue;
        QTabBar* tabs = static_cast<QTabWidget*>(widget)->tabBar();
        for (int page = 0; page < tabs->count(); ++page)
            tabs->setAccessibleTabName(page, toQString(plainCaption(state.pages.at(page))));
    }
}

void MainWindow::moveFocusAfterEvent(QWidget* focusedBefore, bool saveBoxWasShown)
{
    // Opening the save box takes the focus into it, as a dialog does; a control
    // that the event hid or disabled hands the focus on to the first one the
    // keyboard can reach.
    const bool saveBoxOpened = !saveBoxWasShown && widgetOf_.at(&model().saveBox)->isVisibleTo(this);
    const bool focusLost = focusedBefore && !(focusedBefore->isVisibleTo(this) && focusedBefore->isEnabled());
    if (saveBoxOpened || focusLost)
        focusFirstReachable();
}

void MainWindow::focusFirstReachable()
{
    for (const Control* control : keyboardOrder(model())) {
        QWidget* widget = widgetOf_.at(control);
        if (widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace fringolab
