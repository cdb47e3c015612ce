#include "main_window.h"

#include "bevel_panel.h"
#include "bitmap_image.h"
#include "control_look.h"
#include "memo_edit.h"
#include "picture_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

// Copying the model's state into the widgets after every event. Signals are
// blocked meanwhile, so that setting a widget does not report a user action
// back into the model.

namespace fringolab {

namespace {

// Where the widget goes once its content is up to date. A label sized to its
// text keeps its left edge.
QRect placeOf(const ControlState& state, const QWidget* widget)
{
    const Control& control = *state.control;
    const bool sizedToText = control.kind() == ControlKind::Label && static_cast<const Label&>(control).autoSize;
    const int width = sizedToText ? widget->sizeHint().width() : state.width;
    return QRect(state.left, state.top, width, state.height);
}

void refreshNotebook(const ControlState& state, QTabWidget* widget)
{
    for (int page = 0; page < widget->count(); ++page)
        widget->setTabText(page, toQString(state.pages.at(page)));
    widget->setCurrentIndex(*state.pageIndex);
}

void refreshMemo(const ControlState& state, MemoEdit* widget)
{
    // Only a change by the model is copied: rewriting the text the user is
    // typing would move the caret.
    const QString text = toQString(*state.text);
    if (widget->typedText() != text)
        widget->setPlainText(text);
}

void refreshPicture(const ControlState& state, PictureView* widget)
{
    // Hidden pictures change often (the soap film drains behind the other
    // pages) and are brought up to date when they show again.
    if (state.showing)
        widget->setImage(toImage(static_cast<const Picture&>(*state.control)));
}

void refreshContent(const ControlState& state, QWidget* widget)
{
    switch (state.control->kind()) {
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(toQString(state.caption));
        break;
    case ControlKind::Panel:
        static_cast<BevelPanel*>(widget)->setCaption(toQString(state.caption));
        break;
    case ControlKind::Notebook:
        refreshNotebook(state, static_cast<QTabWidget*>(widget));
        break;
    case ControlKind::Label:
        static_cast<QLabel*>(widget)->setText(toQString(state.caption));
        break;
    case ControlKind::Button:
        static_cast<QPushButton*>(widget)->setText(toQString(state.caption));
        break;
    case ControlKind::CheckBox:
        static_cast<QCheckBox*>(widget)->setText(toQString(state.caption));
        static_cast<QCheckBox*>(widget)->setChecked(*state.checked);
        break;
    case ControlKind::RadioButton:
        static_cast<QRadioButton*>(widget)->setText(toQString(state.caption));
        static_cast<QRadioButton*>(widget)->setChecked(*state.checked);
        break;
    case ControlKind::ComboBox: {
        auto* list = static_cast<QComboBox*>(widget);
        for (int item = 0; item < list->count(); ++item)
            list->setItemText(item, toQString(state.items.at(static_cast<std::size_t>(item))));
        list->setCurrentIndex(*state.itemIndex);
        break;
    }
    case ControlKind::ScrollBar:
        static_cast<QScrollBar*>(widget)->setValue(*state.position);
        break;
    case ControlKind::Memo:
        refreshMemo(state, static_cast<MemoEdit*>(widget));
        break;
    case ControlKind::Picture:
        refreshPicture(state, static_cast<PictureView*>(widget));
        break;
    default:
        break;
    }
}

} // namespace

void MainWindow::refresh(const std::vector<ControlState>& states)
{
    for (const ControlState& state : states) {
        QWidget* widget = placedWidget(state.control);
        if (!widget)
            continue;
        const QSignalBlocker blocker(widget);
        refreshContent(state, widget);
        widget->setGeometry(placeOf(state, widget));
        widget->setEnabled(state.enabled);
        if (widget->isHidden() == state.visible)
            widget->setVisible(state.visible);
    }
    for (const ControlState& state : states) {
        if (const auto menu = menus_.find(state.control); menu != menus_.end())
            menu->second->setTitle(toQString(state.caption));
        if (const auto entry = actions_.find(state.control); entry != actions_.end()) {
            QAction* action = entry->second;
            action->setText(toQString(state.caption));
            action->setEnabled(state.enabled);
            action->setVisible(state.visible);
            action->setChecked(state.checked.value_or(false));
        }
        // A timer that stays enabled keeps its rhythm; one enabled again
        // starts a full interval.
        if (const auto timer = timers_.find(state.control); timer != timers_.end()) {
            QTimer* clock = timer->second;
            if (state.enabled && !clock->isActive())
                clock->start();
            else if (!state.enabled)
                clock->stop();
        }
    }
}

} // namespace fringolab
