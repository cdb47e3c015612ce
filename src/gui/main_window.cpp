#include "main_window.h"

#include "window/about_box.h"

#include "bitmap_image.h"
#include "colour_chart_window.h"
#include "intensity_profile_window.h"
#include "control_look.h"
#include "memo_edit.h"
#include "physics_guide.h"
#include "window_zoom.h"


#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace fringolab {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(toQString(MainWindowModel::appearance.caption));
    createMenus();
    createSurface();
    createControls();
    createTimers();
    createFileDialogs();
    createViewCommands();
    createKeyboardAccess();
    // The menu bar and the client area decide the size; the user cannot change it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    model_.startUp();
    afterEvent();
}

MainWindow::~MainWindow()
{
    // QWidget deletes the widgets only after our members, the model among
    // them, are gone; nothing they signal meanwhile may reach the model.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void MainWindow::showCentred()
{
    zoom_->showFitted();
}

void MainWindow::menuItemTriggered(MenuItem& item)
{
    item.click();
    afterEvent();
}

void MainWindow::buttonClicked(Button& button)
{
    button.click();
    afterEvent();
}

void MainWindow::checkBoxClicked(CheckBox& box)
{
    box.userClick();
    afterEvent();
}

void MainWindow::radioButtonClicked(RadioButton& button)
{
    button.select();
    afterEvent();
}

void MainWindow::comboBoxChosen(ComboBox& box, int index)
{
    box.userSelect(index);
    afterEvent();
}

void MainWindow::scrollBarMoved(ScrollBar& bar, int position)
{
    bar.setPosition(position);
    afterEvent();
}

void MainWindow::notebookPageChosen(Notebook& notebook, int page)
{
    notebook.selectPage(page);
    afterEvent();
}

void MainWindow::memoEntered(Memo& memo)
{
    memo.enter();
    afterEvent();
}

void MainWindow::memoEdited(Memo& memo)
{
    // The model wraps the text itself, at the width the box wraps it.
    const auto* edit = static_cast<const MemoEdit*>(widgetOf_.at(&memo));
    memo.setText(edit->typedText().toStdString());
    afterEvent();
}

void MainWindow::pointerMovedOverPicture(Picture& picture, int x, int y)
{
    picture.mouseMove(x, y);
    afterEvent();
}

void MainWindow::buttonReleasedOverPicture(Picture& picture, int x, int y)
{
    picture.mouseUp(x, y);
    afterEvent();
}

void MainWindow::pictureMenuRequested(const Picture& picture, const QPoint& globalPosition)
{
    menuPicture_ = &picture;
    popupMenus_.at(picture.popupMenu)->popup(globalPosition);
}

void MainWindow::pointerMovedOverBackground(int x, int y)
{
    model_.backgroundPointerMoved(x, y);
    afterEvent();
}

void MainWindow::timerTicked(Timer& timer)
{
    timer.tick();
    afterEvent();
}

void MainWindow::afterEvent()
{
    const QPointer<QWidget> focused = focusWidget();
    const bool saveBoxWasShown = widgetOf_.at(&model_.saveBox)->isVisibleTo(this);
    refresh();
    refreshPresentation();
    // The profile follows every change of the controls while it is open.
    if (intensityProfile_ && intensityProfile_->isVisible())
        intensityProfile_->show(intensityProfileOf(model_));
    refreshAccessibleTexts();
    moveFocusAfterEvent(focused, saveBoxWasShown);
    carryOutRequests();
}

void MainWindow::showMessage(QMessageBox::Icon icon, const std::string& text)
{
    // Plain text: file names and comments come from outside and are shown as
    // they are, never read as markup.
    QMessageBox box(icon, windowTitle(), toQString(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindow::showAbout()
{
    QString text = "<h3>" + toQString(aboutHeading()).toHtmlEscaped() + "</h3>";
    for (const std::string& paragraph : aboutParagraphs())
        text += "<p>" + toQString(paragraph).toHtmlEscaped().replace('\n', "<br>") + "</p>";
    text += tr("<p>Built with Qt %1.</p>").arg(QString::fromLatin1(QT_VERSION_STR));
    QMessageBox::about(this, QString::fromUtf8(aboutTitle), text);
}

void MainWindow::showPhysicsGuide(int experiment)
{
    if (!guide_)
        guide_ = new PhysicsGuide(this);
    guide_->showExperiment(experiment);
}

void MainWindow::carryOutRequests()
{
    const PlatformRequests requests = model_.takeRequests();
    if (requests.clipboard)
        QGuiApplication::clipboard()->setImage(toImage(*requests.clipboard));
    for (const std::string& message : requests.errorMessages)
        showMessage(QMessageBox::Critical, message);
    for (const std::string& note : requests.notes)
        showMessage(QMessageBox::Information, note);
    if (requests.physicsGuidePage)
        showPhysicsGuide(*requests.physicsGuidePage);
    for (int i = 0; i < requests.aboutDialogs; ++i)
        showAbout();
    if (requests.showColourChart) {
        if (!colourChart_)
            colourChart_ = new ColourChartWindow(this);
        colourChart_->show();
        colourChart_->raise();
        colourChart_->activateWindow();
    }
    if (requests.showIntensityProfile) {
        if (!intensityProfile_)
            intensityProfile_ = new IntensityProfileWindow(this);
        intensityProfile_->show(intensityProfileOf(model_));
        intensityProfile_->raise();
        intensityProfile_->activateWindow();
    }
    if (requests.endProgram)
        QCoreApplication::exit(0);
    else if (requests.closeWindow)
        close();
}

} // namespace fringolab
