/*
 * Adds the scale and presentation commands to the View menu and shows one picture on a full
 * screen. The menus and picture widgets must be built first, because the commands are added to an
 * existing menu and the pictures are found through widgetOf_. presented_ holds the state of the
 * presentation: while it is set, refreshPresentation() copies that picture into the view, and null
 * means that nothing is presented. Pointer moves and menu requests record which picture a later
 * command refers to.
 */
#include "main_window.h"

#include "bitmap_image.h"
#include "control_look.h"
#include "picture_view.h"
#include "presentation_view.h"
#include "window_zoom.h"
#include "session/view_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

// The View menu: the window's whole-number scale factor, and any picture shown
// alone on a whole screen.

namespace fringolab {

// Defined in this source file, so it can be called from here alone; a call elsewhere would not
// link. The object name set below is how localiseViewCommands() finds the action again.
template <typename Receiver, typename Slot>
QAction* MainWindow::addViewCommand(QMenu* menu, ViewCommand command, Receiver* receiver, Slot slot)
{
    const ViewCommandText& text = viewCommandText(command);
    QAction* action = menu->addAction(toQString(model().language, text.caption), receiver, slot);
    action->setObjectName(toQString(text.name));
    action->setShortcut(QKeySequence(toQString(text.shortcut), QKeySequence::PortableText));
    return action;
}

void MainWindow::createViewCommands()
{
    zoom_ = new WindowZoom(this);
    connect(zoom_, &WindowZoom::factorChanged, this, &MainWindow::zoomFactorChanged);

    QMenu* menu = viewMenu();
    zoomIn_ = addViewCommand(menu, ViewCommand::ZoomIn, zoom_, &WindowZoom::zoomIn);
    // setShortcuts() replaces the whole list, so the first shortcut has to be passed again beside
    // the second.
    zoomIn_->setShortcuts({zoomIn_->shortcut(), QKeySequence(toQString(zoomInSecondShortcut))});
    zoomOut_ = addViewCommand(menu, ViewCommand::ZoomOut, zoom_, &WindowZoom::zoomOut);
    actualSize_ = addViewCommand(menu, ViewCommand::ActualSize, zoom_, &WindowZoom::actualSize);
    menu->addSeparator();
    // One action both enters and leaves, depending on presented_.
    QAction* presentPicture = addViewCommand(menu, ViewCommand::PresentPicture, this, [this] {
        if (presented_)
            leavePresentation();
        else
            present(pictureToPresent(model(), pointedPicture_));
    });
    addPresentToPictureMenus(presentPicture);
    // Gives the three scale actions their first enabled state, so it must follow their creation.
    zoomFactorChanged();

    presentation_ = new PresentationView(this);
    presentation_->setObjectName(QStringLiteral("presentation"));
    connect(presentation_, &PresentationView::leaveRequested, this, &MainWindow::leavePresentation);
}

// The search covers all descendants, since some actions belong to the menu and the pop-up one to
// the window.
void MainWindow::localiseViewCommands()
{
    for (const ViewCommandText& text : viewCommandTexts)
        for (QAction* action : findChildren<QAction*>(toQString(text.name)))
            action->setText(toQString(model().language, text.caption));
}

// Looks for the object name given in createMenus(), which stays the same when the caption is
// translated.
QMenu* MainWindow::viewMenu()
{
    return menuBar()->findChild<QMenu*>(toQString(viewCommandsMenu));
}

void MainWindow::addPresentToPictureMenus(QAction* presentPicture)
{
    // The pop-up menu of the picture clicked presents that picture; the
    // soap film's cross-section, which has no menu of its own, gets one.
    const ViewCommandText& presentText = viewCommandText(ViewCommand::Present);
    // One action shared by all the pop-up menus, so it cannot tell which picture was clicked;
    // menuPicture_ tells it.
    auto* presentClicked = new QAction(toQString(model().language, presentText.caption), this);
    presentClicked->setObjectName(toQString(presentText.name));
    presentClicked->setShortcut(presentPicture->shortcut());
    connect(presentClicked, &QAction::triggered, this, [this] {
        if (menuPicture_)
            present(*menuPicture_);
    });
    for (const auto& [control, menu] : popupMenus_) {
        menu->addSeparator();
        menu->addAction(presentClicked);
    }
    auto* crossMenu = new QMenu(this);
    crossMenu->addAction(presentClicked);

    for (Control* control : model().controls()) {
        if (!isPresentable(model(), *control))
            continue;
        auto* picture = static_cast<Picture*>(control);
        auto* view = static_cast<PictureView*>(widgetOf_.at(picture));
        // Connected after the handler from createPicture(), so act() deals with the move first.
        // Nothing here clears the pointer when the mouse leaves, so the last picture crossed stays
        // the candidate.
        connect(view, &PictureView::pointerMoved, this, [this, picture] { pointedPicture_ = picture; });
        if (!picture->popupMenu)
            connect(view, &PictureView::menuRequested, this, [this, picture, crossMenu](const QPoint& at) {
                // Must be set before the menu opens and outlast this handler, because popup()
                // returns at once and the choice comes later.
                menuPicture_ = picture;
                crossMenu->popup(at);
            });
    }
}

void MainWindow::present(const Picture& picture)
{
    // Set first, because refreshPresentation() does nothing while it is null, and the view would
    // open without this picture's image.
    presented_ = &picture;
    refreshPresentation();
    // Moves the view to the screen this window is on before it goes full screen there.
    presentation_->setScreen(screen());
    presentation_->setGeometry(screen()->geometry());
    presentation_->showFullScreen();
    presentation_->activateWindow();
}

void MainWindow::leavePresentation()
{
    presented_ = nullptr;
    presentation_->hide();
    activateWindow();
}

// Reads the model's picture directly, so the presentation keeps up even when the picture's own
// widget is hidden and refreshPicture() skips it.
void MainWindow::refreshPresentation()
{
    if (presented_)
        presentation_->setImage(toImage(*presented_));
}

void MainWindow::zoomFactorChanged()
{
    const int factor = zoom_->factor();
    zoomIn_->setEnabled(canZoom(ViewCommand::ZoomIn, factor, zoom_->largestFactor()));
    zoomOut_->setEnabled(canZoom(ViewCommand::ZoomOut, factor, zoom_->largestFactor()));
    actualSize_->setEnabled(canZoom(ViewCommand::ActualSize, factor, zoom_->largestFactor()));
}

} // namespace fringolab
