#include "main_window.h"

#include "bitmap_image.h"
#include "picture_view.h"
#include "presentation_view.h"
#include "window_zoom.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

// The View menu: the window's whole-number scale factor, and any picture shown
// alone on a whole screen.

namespace fringolab {

namespace {

QString withoutMnemonic(QString title)
{
    return title.remove(QLatin1Char('&'));
}

} // namespace

void MainWindow::createViewCommands()
{
    zoom_ = new WindowZoom(this);
    connect(zoom_, &WindowZoom::factorChanged, this, &MainWindow::zoomFactorChanged);

    QMenu* menu = viewMenu();
    zoomIn_ = menu->addAction(tr("Zoom &In"), zoom_, &WindowZoom::zoomIn);
    zoomIn_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = menu->addAction(tr("Zoom &Out"), zoom_, &WindowZoom::zoomOut);
    zoomOut_->setShortcut(QKeySequence::ZoomOut);
    actualSize_ = menu->addAction(tr("&Actual Size"), zoom_, &WindowZoom::actualSize);
    actualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    menu->addSeparator();
    QAction* presentPicture = menu->addAction(tr("&Present Picture"), this, [this] {
        if (presented_)
            leavePresentation();
        else
            present(*pictureToPresent());
    });
    presentPicture->setShortcut(presentationShortcut());
    for (QAction* action : {zoomIn_, zoomOut_, actualSize_, presentPicture})
        action->setObjectName(withoutMnemonic(action->text()).remove(QLatin1Char(' ')));
    addPresentToPictureMenus(presentPicture);
    zoomFactorChanged();

    presentation_ = new PresentationView(this);
    presentation_->setObjectName(QStringLiteral("presentation"));
    connect(presentation_, &PresentationView::leaveRequested, this, &MainWindow::leavePresentation);
}

QMenu* MainWindow::viewMenu()
{
    // One View menu, whoever makes it first, before Help.
    QAction* help = nullptr;
    for (QAction* action : menuBar()->actions()) {
        const QString title = withoutMnemonic(action->text());
        if (title == QLatin1String("View") && action->menu())
            return action->menu();
        if (title == QLatin1String("Help"))
            help = action;
    }
    auto* menu = new QMenu(tr("&View"), menuBar());
    menu->setObjectName(QStringLiteral("viewMenu"));
    menuBar()->insertMenu(help, menu);
    return menu;
}

void MainWindow::addPresentToPictureMenus(QAction* presentPicture)
{
    // The pop-up menu of the picture clicked presents that picture; the
    // soap film's cross-section, which has no menu of its own, gets one.
    auto* presentClicked = new QAction(tr("&Present"), this);
    presentClicked->setObjectName(QStringLiteral("PresentClicked"));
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

    for (Picture* picture :
         {&model().sideView, &model().topView, &model().soapFilmView, &model().soapFilmCrossSection}) {
        auto* view = static_cast<PictureView*>(widgetOf_.at(picture));
        connect(view, &PictureView::pointerMoved, this, [this, picture] { pointedPicture_ = picture; });
        if (!picture->popupMenu)
            connect(view, &PictureView::menuRequested, this, [this, picture, crossMenu](const QPoint& at) {
                menuPicture_ = picture;
                crossMenu->popup(at);
            });
    }
}

const Picture* MainWindow::pictureToPresent() const
{
    if (pointedPicture_ && isShowing(*pointedPicture_))
        return pointedPicture_;
    return isShowing(model().soapFilmView) ? &model().soapFilmView : &model().topView;
}

void MainWindow::present(const Picture& picture)
{
    presented_ = &picture;
    refreshPresentation();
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

void MainWindow::refreshPresentation()
{
    if (presented_)
        presentation_->setImage(toImage(*presented_));
}

void MainWindow::zoomFactorChanged()
{
    const int factor = zoom_->factor();
    zoomIn_->setEnabled(factor < zoom_->largestFactor());
    zoomOut_->setEnabled(factor > 1);
    actualSize_->setEnabled(factor > 1);
}

} // namespace fringolab
