#include "main_window.h"

#include "session/request_handling.h"
#include "window/about_box.h"
#include "window/experiment_link_texts.h"
#include "window/physics_guide.h"

#include "bitmap_image.h"
#include "colour_chart_window.h"
#include "intensity_profile_window.h"
#include "readings_window.h"
#include "control_look.h"
#include "covered_accessibility.h"
#include "on_screen.h"
#include "memo_edit.h"
#include "physics_guide.h"
#include "qt_translations.h"
#include "picture_view.h"
#include "window_zoom.h"


#include <QApplication>
#include <QInputDialog>
#include <QClipboard>
#include <QFocusEvent>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>

#include <memory>
#include <type_traits>
#include <utility>

namespace fringolab {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    installCoveredAccessibility();
    model().language = startingLanguage();
    qtTranslations_ = new QtTranslations(this);
    qtTranslations_->speak(model().language);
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

    session_.start();
    afterEvent();
}

MainWindow::~MainWindow()
{
    // QWidget deletes the widgets only after our members, the session among
    // them, are gone; nothing they signal meanwhile may reach it.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

namespace {

// Where the program keeps what the user chose for the next start.
QSettings languageSettings()
{
    return QSettings(QStringLiteral("Fringolab"), QStringLiteral("Fringolab"));
}

} // namespace

Language MainWindow::startingLanguage()
{
    // The language last chosen in the window, or else the desktop's.
    if (const std::optional<Language> chosen =
            languageOfCode(languageSettings().value(QStringLiteral("language")).toString().toStdString()))
        return *chosen;
    const auto variable = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    return languageOfEnvironment(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

void MainWindow::showCentred()
{
    zoom_->showFitted();
}

void MainWindow::openLink(const std::string& link)
{
    act(OpenLink{link});
}

void MainWindow::act(const UserEvent& event)
{
    // The widgets offer only what a user can do now; an event that the model
    // refuses all the same (a tick already on its way when the timer stopped)
    // changes nothing.
    session_.apply(event);
    afterEvent();
}

void MainWindow::memoEdited(Memo& memo)
{
    // The model wraps the text itself, at the width the box wraps it.
    const auto* edit = static_cast<const MemoEdit*>(widgetOf_.at(&memo));
    act(ReplaceText{memo, edit->typedText().toStdString()});
}

void MainWindow::pictureMenuRequested(const Picture& picture, const QPoint& globalPosition)
{
    menuPicture_ = &picture;
    popupMenus_.at(picture.popupMenu)->popup(globalPosition);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only the pointer and the Tab key are the user's entering a
        // control; coming back to the window or from a menu is not, and
        // changes nothing but where the focus is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byUser =
            reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (byUser) {
            act(Focus{*controlOf_.at(watched)});
        } else {
            session_.apply(Focus{*controlOf_.at(watched), FocusCause::Program});
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::afterEvent()
{
    const QPointer<QWidget> focused = focusWidget();
    const bool saveBoxWasShown = widgetOf_.at(&model().saveBox)->isVisibleTo(this);
    const std::vector<ControlState> states = describeControls(model());
    refresh(states);
    refreshPresentation();
    // The profile follows every change of the controls while it is open.
    if (intensityProfile_ && intensityProfile_->isVisible())
        intensityProfile_->show(intensityProfileOf(model()));
    if (colourChart_)
        colourChart_->setRealisticContrast(model().realisticContrast());
    if (readings_ && readings_->isVisible())
        readings_->show(model());
    static_cast<PictureView*>(widgetOf_.at(&model().topView))->setPredictedFringes(predictedFringesOf(model()));
    refreshAccessibleTexts(states);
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
    const Language language = model().language;
    QString text = "<h3>" + toQString(language, aboutHeading()).toHtmlEscaped() + "</h3>";
    for (const std::string& paragraph : aboutParagraphs())
        text += "<p>" + toQString(language, paragraph).toHtmlEscaped().replace('\n', "<br>") + "</p>";
    text += "<p>" + toQString(language, builtWithText("Qt", QT_VERSION_STR)).toHtmlEscaped() + "</p>";
    QMessageBox::about(this, toQString(language, aboutTitle), text);
}

void MainWindow::showPhysicsGuide(int experiment)
{
    if (!guide_)
        guide_ = new PhysicsGuide(model().language, this);
    guide_->showExperiment(experiment);
    keepWhollyOnScreen(guide_, *this);
}

void MainWindow::showColourChart()
{
    if (!colourChart_)
        colourChart_ = new ColourChartWindow(model().language, this);
    colourChart_->setRealisticContrast(model().realisticContrast());
    colourChart_->show();
    keepWhollyOnScreen(colourChart_, *this);
    colourChart_->raise();
    colourChart_->activateWindow();
}

void MainWindow::showIntensityProfile()
{
    if (!intensityProfile_)
        intensityProfile_ = new IntensityProfileWindow(model().language, this);
    intensityProfile_->show(intensityProfileOf(model()));
    keepWhollyOnScreen(intensityProfile_, *this);
    intensityProfile_->raise();
    intensityProfile_->activateWindow();
}

void MainWindow::showReadings()
{
    if (!readings_)
        readings_ = new ReadingsWindow(model().language, [this](const UserEvent& event) { act(event); },
                                       [this](const UserEvent& event) { return session_.refusal(event); }, this);
    readings_->show(model());
    keepWhollyOnScreen(readings_, *this);
    readings_->raise();
    readings_->activateWindow();
}

// The other windows are made again in the window's language, where they were
// and as they were shown, with the choices the user made in them; the guide
// at the page it showed.
void MainWindow::localiseToolWindows()
{
    const auto remake = [](auto*& window, auto show) {
        const std::unique_ptr<std::remove_reference_t<decltype(*window)>> old(std::exchange(window, nullptr));
        if (!old || !old->isVisible())
            return;
        show();
        if constexpr (requires { window->takeChoicesOf(*old); })
            window->takeChoicesOf(*old);
        window->setGeometry(old->geometry());
    };
    remake(colourChart_, [this] { showColourChart(); });
    remake(intensityProfile_, [this] { showIntensityProfile(); });
    remake(readings_, [this] { showReadings(); });
    const std::string page = guide_ ? guide_->pageShown() : std::string();
    remake(guide_, [&] {
        guide_ = new PhysicsGuide(model().language, this);
        guide_->showPage(page.empty() ? guideContentsPage : page);
    });
}

void MainWindow::carryOutRequests()
{
    carryOut(
        session_.takeRequests(),
        [&](const CopyToClipboard& copy) { QGuiApplication::clipboard()->setImage(toImage(copy.picture)); },
        [&](const ShowAbout&) { showAbout(); },
        [&](const CloseWindow&) { close(); },
        [&](const EndProgram&) { QCoreApplication::exit(0); },
        [&](const ShowError& error) { showMessage(QMessageBox::Critical, error.message); },
        [&](const ShowNote& note) { showMessage(QMessageBox::Information, note.text); },
        [&](const OpenPhysicsGuide& guide) { showPhysicsGuide(guide.experiment); },
        [&](const ShowColourChart&) { showColourChart(); },
        [&](const ShowIntensityProfile&) { showIntensityProfile(); },
        [&](const ShowReadings&) { showReadings(); },
        [&](const CopyLink& link) { QGuiApplication::clipboard()->setText(toQString(link.fragment)); },
        [&](const AskForLink&) {
            bool given = false;
            const QString link =
                QInputDialog::getText(this, toQString(model().language, linkDialogTexts.title),
                                      toQString(model().language, linkDialogTexts.label), QLineEdit::Normal, {}, &given);
            if (given)
                openLink(link.trimmed().toStdString());
        },
        [&](const AskForText& question) {
            bool given = false;
            QStringList choices;
            for (const std::string& choice : question.choices)
                choices.append(toQString(choice));
            const QString title = toQString(question.title);
            const QString prompt = toQString(question.prompt);
            const QString text = choices.isEmpty()
                                     ? QInputDialog::getText(this, title, prompt, QLineEdit::Normal, {}, &given)
                                     : QInputDialog::getItem(this, title, prompt, choices, question.chosen, false,
                                                             &given);
            if (given)
                act(AnswerText{question.question, text.toStdString()});
        },
        [&](const RememberLanguage& language) {
            languageSettings().setValue(QStringLiteral("language"), toQString(language.code));
            qtTranslations_->speak(model().language);
            localiseViewCommands();
            localiseToolWindows();
        });
}

} // namespace fringolab
