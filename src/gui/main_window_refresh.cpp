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
QRect placeOf(const Control& control, const QWidget* widget)
{
    const bool sizedToText = control.kind() == ControlKind::Label && static_cast<const Label&>(control).autoSize;
    const int width = sizedToText ? widget->sizeHint().width() : control.width;
    return QRect(control.left, control.top, width, control.height);
}

void refreshNotebook(const Notebook& notebook, QTabWidget* widget)
{
    for (int page = 0; page < widget->count(); ++page)
        widget->setTabText(page, toQString(notebook.pages.at(page)));
    widget->setCurrentIndex(notebook.pageIndex());
}

void refreshMemo(const Memo& memo, MemoEdit* widget)
{
    // Only a change by the model is copied: rewriting the text the user is
    // typing would move the caret.
    const QString text = toQString(memo.text());
    if (widget->typedText() != text)
        widget->setPlainText(text);
}

void refreshPicture(const Picture& picture, PictureView* widget)
{
    // Hidden pictures change often (the soap film drains behind the other
    // pages) and are brought up to date when they show again.
    if (isShowing(picture))
        widget->setImage(toImage(picture));
}

void refreshContent(const Control& control, QWidget* widget)
{
    switch (control.kind()) {
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(toQString(control.caption));
        break;
    case ControlKind::Panel:
        static_cast<BevelPanel*>(widget)->setCaption(toQString(control.caption));
        break;
    case ControlKind::Notebook:
        refreshNotebook(static_cast<const Notebook&>(control), static_cast<QTabWidget*>(widget));
        break;
    case ControlKind::Label:
        static_cast<QLabel*>(widget)->setText(toQString(control.caption));
        break;
    case ControlKind::Button:
        static_cast<QPushButton*>(widget)->setText(toQString(control.caption));
        break;
    case ControlKind::CheckBox:
        static_cast<QCheckBox*>(widget)->setText(toQString(control.caption));
        static_cast<QCheckBox*>(widget)->setChecked(static_cast<const CheckBox&>(control).checked());
        break;
    case ControlKind::RadioButton:
        static_cast<QRadioButton*>(widget)->setText(toQString(control.caption));
        static_cast<QRadioButton*>(widget)->setChecked(static_cast<const RadioButton&>(control).checked());
        break;
    case ControlKind::ComboBox:
        static_cast<QComboBox*>(widget)->setCurrentIndex(static_cast<const ComboBox&>(control).itemIndex());
        break;
    case ControlKind::ScrollBar:
        static_cast<QScrollBar*>(widget)->setValue(static_cast<const ScrollBar&>(control).position());
        break;
    case ControlKind::Memo:
        refreshMemo(static_cast<const Memo&>(control), static_cast<MemoEdit*>(widget));
        break;
    case ControlKind::Picture:
        refreshPicture(static_cast<const Picture&>(control), static_cast<PictureView*>(widget));
        break;
    default:
        break;
    }
}

} // namespace

void MainWindow::refresh()
{
    for (const auto& [control, widget] : widgets_) {
        const QSignalBlocker blocker(widget);
        refreshContent(*control, widget);
        widget->setGeometry(placeOf(*control, widget));
        widget->setEnabled(control->enabled);
        if (widget->isHidden() == control->visible)
            widget->setVisible(control->visible);
    }
    for (const auto& [item, action] : actions_) {
        action->setText(toQString(item->caption));
        action->setEnabled(item->enabled);
        action->setVisible(item->visible);
        action->setChecked(item->checked);
    }
    // A timer that stays enabled keeps its rhythm; one enabled again starts a
    // full interval.
    for (const auto& [timer, clock] : timers_) {
        if (timer->enabled && !clock->isActive())
            clock->start();
        else if (!timer->enabled)
            clock->stop();
    }
}

} // namespace fringolab
