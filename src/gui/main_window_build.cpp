/*
 * Turns the model's list of controls into Qt menus, widgets, timers and a file-name callback, and
 * wires them so that what the user does reaches act() as a user event. The surface has to exist
 * before the controls, because it is the parent of those that have none in the model. Each widget
 * is entered in the lookup maps as it is made; later children find their parent there, and
 * refresh() finds its targets. The lambdas hold references to the model's controls, so those
 * controls must keep their addresses while the widgets can still signal.
 */
#include "main_window.h"

#include "bevel_panel.h"
#include "control_look.h"
#include "exit_arrow.h"
#include "memo_edit.h"
#include "picture_view.h"
#include "slider_bar.h"
#include "speed_button.h"
#include "theme_colours.h"
#include "window_surface.h"


#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

// Building the widgets from the model's controls. Only what never changes is
// set here (kind, colours, fonts, list items, ranges); everything the handlers
// change is copied over by refresh().

namespace fringolab {

namespace {

// A control with a colour of its own paints its background with it; the
// others let their parent's show through.
void applyLook(QWidget* widget, const Control& control)
{
    // A child widget does not fill its background by default, so the palette colour would stay
    // unseen without autoFillBackground.
    if (control.colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, toQColor(*control.colour));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    // Without a font of its own the widget is left to Qt's inheritance from its parents, which
    // leads up to the font set on the surface.
    if (control.font)
        widget->setFont(toQFont(*control.font));
}

} // namespace

// Entries directly under the main menu become drop-down menus, kept in menus_ so that refresh()
// can retitle them; they get no action and so send no click. Pop-up menus are kept apart in
// popupMenus_, keyed by the menu control itself.
void MainWindow::createMenus()
{
    for (Control* control : model().controls()) {
        if (control->kind() == ControlKind::MainMenu) {
            for (Control* entry : model().controls())
                if (entry->parent == control && entry->kind() == ControlKind::MenuItem) {
                    QMenu* menu = menuBar()->addMenu(toQString(describeControl(model(), *entry).caption));
                    menu->setObjectName(toQString(entry->name()));
                    menus_[entry] = menu;
                    addMenuItems(menu, *entry);
                }
        } else if (control->kind() == ControlKind::PopupMenu) {
            auto* menu = new QMenu(this);
            menu->setObjectName(toQString(control->name()));
            addMenuItems(menu, *control);
            popupMenus_[control] = menu;
        }
    }
}

// Walks the whole control list and takes the direct children of parent, so entries appear in the
// model's order. It does not descend further: an entry with children of its own would still become
// a plain action.
void MainWindow::addMenuItems(QMenu* menu, const Control& parent)
{
    for (Control* control : model().controls()) {
        if (control->parent != &parent || control->kind() != ControlKind::MenuItem)
            continue;
        auto& item = static_cast<MenuItem&>(*control);
        // A separator is not entered in actions_, so refresh() and the shortcut set-up pass it by.
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(toQString(describeControl(model(), item).caption));
        action->setObjectName(toQString(item.name()));
        action->setCheckable(item.checkable);
        // triggered, not toggled: refresh() calls setChecked() on these actions without blocking
        // their signals, and that does not emit triggered.
        connect(action, &QAction::triggered, this, [this, &item] { act(Click{item}); });
        actions_.emplace(&item, action);
    }
}

void MainWindow::createSurface()
{
    const WindowAppearance& look = MainWindowModel::appearance;
    surface_ = new WindowSurface(this);
    surface_->setFixedSize(look.clientWidth, look.clientHeight);
    QPalette palette = surface_->palette();
    palette.setColor(QPalette::Window, toQColor(look.colour));
    useOwnTextColours(palette);
    surface_->setPalette(palette);
    // On the client area, not the window: the menu bar keeps the system's font.
    surface_->setFont(toQFont(look.font));
    // The null picture marks a move over the bare surface, as opposed to the moves createPicture()
    // reports with their picture.
    connect(surface_, &WindowSurface::bareBackgroundPointerMoved, this,
            [this](int x, int y) { act(PointerMove{nullptr, x, y}); });
    setCentralWidget(surface_);
}

void MainWindow::createControls()
{
    // Parents come before their children and siblings from the bottom up, so
    // creating them in this order also stacks them as the model does.
    for (Control* control : model().controls()) {
        // Controls skipped here never enter widgetOf_, which is why placedWidget() returns nullptr
        // for them.
        if (!hasPlace(control->kind()))
            continue;
        QWidget* widget = createControl(*control, parentWidgetOf(*control));
        widget->setObjectName(toQString(control->name()));
        applyLook(widget, *control);
        widgets_.emplace_back(control, widget);
        widgetOf_[control] = widget;
        // The focus may go to a part of the widget, such as a notebook's tabs.
        QList<QWidget*> parts = widget->findChildren<QWidget*>();
        // The model's children of this control are not created yet, so the list holds just the
        // parts the widget made for itself. Each child is entered under its own control when its
        // turn comes.
        parts.append(widget);
        for (QWidget* part : parts) {
            controlOf_.emplace(part, control);
            part->installEventFilter(this);
        }
    }
}

QWidget* MainWindow::placedWidget(const Control* control) const
{
    const auto placed = widgetOf_.find(control);
    return placed == widgetOf_.end() ? nullptr : placed->second;
}

// Needs the parent's widget to be in widgetOf_ already; at() throws if a child precedes its parent
// in the model's list.
QWidget* MainWindow::parentWidgetOf(const Control& control) const
{
    if (!control.parent)
        return surface_;
    QWidget* parent = widgetOf_.at(control.parent);
    // Children of a notebook sit on one of its pages, not on the notebook. With three pages,
    // control.page must be 0 to 2: for 3, widget() returns null and the control would become a
    // window of its own.
    if (auto* notebook = qobject_cast<QTabWidget*>(parent))
        return notebook->widget(control.page);
    return parent;
}

QWidget* MainWindow::createControl(Control& control, QWidget* parent)
{
    switch (control.kind()) {
    case ControlKind::GroupBox:
        return createGroupBox(static_cast<GroupBox&>(control), parent);
    case ControlKind::Panel:
        return createPanel(static_cast<Panel&>(control), parent);
    case ControlKind::Notebook:
        return createNotebook(static_cast<Notebook&>(control), parent);
    case ControlKind::Label:
        return createLabel(static_cast<Label&>(control), parent);
    case ControlKind::Button:
    case ControlKind::SpeedButton:
        return createButton(static_cast<Button&>(control), parent);
    case ControlKind::CheckBox:
        return createCheckBox(static_cast<CheckBox&>(control), parent);
    case ControlKind::RadioButton:
        return createRadioButton(static_cast<RadioButton&>(control), parent);
    case ControlKind::ComboBox:
        return createComboBox(static_cast<ComboBox&>(control), parent);
    case ControlKind::ScrollBar:
        return createScrollBar(static_cast<ScrollBar&>(control), parent);
    case ControlKind::Memo:
        return createMemo(static_cast<Memo&>(control), parent);
    case ControlKind::Picture:
        return createPicture(static_cast<Picture&>(control), parent);
    // createControls() lets through just the kinds for which hasPlace() holds. A new kind with a
    // place needs a case here, and one in refreshContent() if its content changes, since reaching
    // this point is undefined behaviour.
    default:
        Q_UNREACHABLE();
    }
}

QWidget* MainWindow::createGroupBox(GroupBox&, QWidget* parent)
{
    return new QGroupBox(parent);
}

QWidget* MainWindow::createPanel(Panel& panel, QWidget* parent)
{
    return new BevelPanel(panel.bevelOuter, panel.bevelInner, panel.bevelWidth, parent);
}

QWidget* MainWindow::createNotebook(Notebook& notebook, QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    // The notebook paints all of its place, tab row included, in the system's
    // colours rather than the panel's it sits on, text and background alike.
    tabs->setPalette(wholeSystemPalette());
    tabs->setAutoFillBackground(true);
    // Set on the tab row alone, so the controls on the pages do not inherit it.
    if (notebook.tabFont)
        tabs->tabBar()->setFont(toQFont(*notebook.tabFont));
    // A page's position in this list is the number used by its children's page field and by
    // refreshNotebook(), so the order must not change.
    for (const std::string& caption : notebook.pages)
        tabs->addTab(new QWidget, toQString(caption));
    // The first addTab() and this call can both emit currentChanged. Connecting after them keeps
    // the starting page from being reported as a switch by the user.
    tabs->setCurrentIndex(notebook.pageIndex());
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, &notebook](int page) { act(SwitchPage{notebook, page}); });
    return tabs;
}

QWidget* MainWindow::createLabel(Label& label, QWidget* parent)
{
    auto* widget = new QLabel(parent);
    // QLabel would otherwise guess the format, and a caption that looks like markup would lose its
    // tags instead of being shown as written.
    widget->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = label.alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    widget->setAlignment(across | Qt::AlignTop);
    return widget;
}

QWidget* MainWindow::createButton(Button& button, QWidget* parent)
{
    QAbstractButton* widget = nullptr;
    // The speed button shows a picture instead of a caption, and refreshContent() has no case for
    // it, so its face is settled here.
    if (button.kind() == ControlKind::SpeedButton) {
        widget = new SpeedButton(exitArrowPixmap(), parent);
    } else {
        widget = new QPushButton(parent);
    }
    connect(widget, &QAbstractButton::clicked, this, [this, &button] { act(Click{button}); });
    return widget;
}

QWidget* MainWindow::createCheckBox(CheckBox& box, QWidget* parent)
{
    auto* widget = new QCheckBox(parent);
    // Qt has already flipped the box when clicked arrives; refresh() then sets it to the model's
    // state. Its setChecked() does not emit clicked.
    connect(widget, &QCheckBox::clicked, this, [this, &box] { act(Click{box}); });
    return widget;
}

QWidget* MainWindow::createRadioButton(RadioButton& button, QWidget* parent)
{
    auto* widget = new QRadioButton(parent);
    connect(widget, &QRadioButton::clicked, this, [this, &button] { act(Click{button}); });
    return widget;
}

QWidget* MainWindow::createComboBox(ComboBox& box, QWidget* parent)
{
    auto* widget = new QComboBox(parent);
    // This fixes the number of rows: refreshContent() replaces the texts of existing rows, for
    // instance after a change of language, but adds and removes none.
    for (const std::string& item : describeControl(model(), box).items)
        widget->addItem(toQString(item));
    // activated, not currentIndexChanged: choosing the item already shown is
    // a choice too.
    connect(widget, &QComboBox::activated, this, [this, &box](int index) { act(Choose{box, index}); });
    return widget;
}

QWidget* MainWindow::createScrollBar(ScrollBar& bar, QWidget* parent)
{
    auto* widget = new SliderBar(parent);
    // Setting the range can move the value: with a minimum of 10, the initial 0 becomes 10. The
    // connection below comes later, so this is not taken for scrolling by the user.
    widget->setRange(bar.minimum, bar.maximum);
    widget->setSingleStep(bar.arrowStep);
    widget->setPageStep(bar.pageStep);
    // valueChanged is also emitted by setValue(), so refresh() has to block the widget's signals
    // while it copies the position.
    connect(widget, &QScrollBar::valueChanged, this, [this, &bar](int position) { act(Scroll{bar, position}); });
    connect(widget, &SliderBar::wholeUnitStepRequested, this,
            [this, &bar](int direction) { act(StepWholeUnit{bar, direction}); });
    return widget;
}

QWidget* MainWindow::createMemo(Memo& memo, QWidget* parent)
{
    auto* widget = new MemoEdit(parent);
    widget->setVerticalScrollBarPolicy(memo.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setLineWrapMode(memo.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    widget->setWrapWidth(memo.wrapWidth);
    // Emitted when the program replaces the text as well, which is another reason for the signal
    // blocker in refresh().
    connect(widget, &MemoEdit::textChanged, this, [this, &memo] { memoEdited(memo); });
    return widget;
}

QWidget* MainWindow::createPicture(Picture& picture, QWidget* parent)
{
    auto* view = new PictureView(parent);
    connect(view, &PictureView::pointerMoved, this,
            [this, &picture](int x, int y, bool held) { act(PointerMove{&picture, x, y, held}); });
    connect(view, &PictureView::buttonReleased, this,
            [this, &picture](int x, int y) { act(PointerRelease{&picture, x, y, true}); });
    // Presentable pictures without a menu are connected in addPresentToPictureMenus() instead, so
    // one request does not open two menus.
    if (picture.popupMenu)
        connect(view, &PictureView::menuRequested, this,
                [this, &picture](const QPoint& at) { pictureMenuRequested(picture, at); });
    return view;
}

void MainWindow::createTimers()
{
    for (Control* control : model().controls()) {
        if (control->kind() != ControlKind::Timer)
            continue;
        auto& timer = static_cast<Timer&>(*control);
        auto* clock = new QTimer(this);
        clock->setObjectName(toQString(timer.name()));
        // The clock is not started here; refresh() starts and stops it according to the control's
        // enabled state.
        clock->setInterval(timer.interval);
        connect(clock, &QTimer::timeout, this, [this, &timer] { act(TimerTick{timer}); });
        timers_.emplace(&timer, clock);
    }
}

void MainWindow::createFileDialogs()
{
    // The experiment's dialogs have no filter and no default extension: the
    // name is used as typed. The model adds a dialog's default extension.
    session_.askFileNamesWith([this](const FileDialog& dialog) -> std::optional<FileAnswer> {
        QStringList fileTypes;
        for (const std::string& fileType : dialog.fileTypes)
            fileTypes.append(toQString(model().language, fileType));
        // Preselects the first type, and is overwritten with the type the user picks. For an empty
        // list value(0) gives an empty string.
        QString chosenType = fileTypes.value(0);
        const QString title = toQString(model().language, dialog.title);
        const QString suggested = toQString(dialog.suggestedName);
        // Qt separates filters with two semicolons: "A (*.a)" and "B (*.b)" become "A (*.a);;B
        // (*.b)".
        const QString filter = fileTypes.join(QStringLiteral(";;"));
        const QString name = dialog.kind() == ControlKind::SaveDialog
                                 ? QFileDialog::getSaveFileName(this, title, suggested, filter, &chosenType)
                                 : QFileDialog::getOpenFileName(this, title, suggested, filter, &chosenType);
        // Qt returns an empty name when the user cancels.
        if (name.isEmpty())
            return std::nullopt;
        // The answer carries the type's position in dialog.fileTypes, so the second type gives 1.
        // indexOf() returns -1 if there is no match, as with an empty list, and that is raised to
        // 0.
        const auto fileType = static_cast<int>(std::max<qsizetype>(0, fileTypes.indexOf(chosenType)));
        return FileAnswer{QFile::encodeName(name).toStdString(), fileType};
    });
}

} // namespace fringolab
