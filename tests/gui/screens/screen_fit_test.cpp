/*
 * Runs the real main window on a real or virtual screen under a window manager and compares the
 * pixels on the screen with the model's pictures. The environment names the screen and the desktop
 * scale of the run, and the tables below turn the two into the factor the window should take.
 * Before each test the window is shown and left to settle at that factor, so the tests can start
 * from it. Window managers and painting work at their own pace, hence the many checks that retry
 * until a timeout.
 */
#include "bitmap_image.h"
#include "colour_chart_window.h"
#include "intensity_profile_window.h"
#include "main_window.h"
#include "physics_guide.h"
#include "presentation_view.h"
#include "screen_scale.h"
#include "window_zoom.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <map>
#include <memory>

using namespace fringolab;

namespace {

// The position of a percentage here is its column in expectedFactors, so the two must keep the
// same order and length.
constexpr int desktopPercents[] = {100, 125, 150, 175, 200, 250, 300};

// The factor the window takes on each screen at each desktop scale above:
// the desktop's, rounded, as far as the window and its frame fit.
const std::map<QString, std::array<int, 7>> expectedFactors{
    {"1024x768", {1, 1, 1, 1, 1, 1, 1}},
    {"1280x800", {1, 1, 1, 1, 1, 1, 1}},
    {"1280x1024", {1, 1, 1, 1, 1, 1, 1}},
    {"1366x768", {1, 1, 1, 1, 1, 1, 1}},
    {"1920x1080", {1, 1, 2, 2, 2, 2, 2}},
    {"3840x2160", {1, 1, 2, 2, 2, 3, 3}},
};

// The largest factor that fits, which the zoom commands reach.
const std::map<QString, int> largestFactors{
    {"1024x768", 1}, {"1280x800", 1}, {"1280x1024", 1}, {"1366x768", 1}, {"1920x1080", 2}, {"3840x2160", 4},
};

// Has to be one of the keys of the tables above; with another name, or none, their at() throws.
QString screenName()
{
    return qEnvironmentVariable("FRINGOLAB_SCREEN");
}

// Gives 0 when the variable is missing or no number, which matches no column of the table.
int desktopPercent()
{
    return qEnvironmentVariableIntValue("FRINGOLAB_DESKTOP_PERCENT");
}

// Looks up the run's screen, then the column of its desktop scale: 250 is the sixth percentage, so
// 3840x2160 gives 3, while 1920x1080 gives 2 because 3x does not fit there. An unlisted percentage
// ends the search at index 7, where at() throws instead of reading past the row.
int expectedFactor()
{
    const auto& row = expectedFactors.at(screenName());
    const auto* at = std::find(std::begin(desktopPercents), std::end(desktopPercents), desktopPercent());
    return row.at(at - std::begin(desktopPercents));
}

// What the screen shows of `widget`, in screen pixels.
QImage onScreen(const QWidget* widget)
{
    // Taken in global coordinates because the grab is made from the whole desktop (window 0), so
    // it holds what really reached the screen, including anything lying over the widget.
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QImage shown = widget->screen()
                       ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    // QCOMPARE on images also compares format and device pixel ratio, so both are brought to plain
    // values; otherwise equal pixels could count as different.
    shown.setDevicePixelRatio(1);
    return shown;
}

// Ends the whole run when the name is unknown, so callers can use the result without a check.
QAction* actionNamed(const QObject& owner, const char* name)
{
    auto* action = owner.findChild<QAction*>(QString::fromLatin1(name));
    if (!action)
        qFatal("no action %s", name);
    return action;
}

} // namespace

// How long the window manager may take to frame, place or show a window.
constexpr int windowManagerTimeout = 20000;

// The tests share nothing but the run's screen and scale: each gets its own window, so a factor,
// slider or open window left by one does not reach the next.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    // The frame's size is known only after the window manager has answered, and the largest
    // fitting factor depends on it. Waiting for exposure, frame and factor together keeps a test
    // from starting while the window may still change size. Without a window manager that draws a
    // frame this wait runs out. The window must also be active, since key presses are sent to it
    // later.
    void init()
    {
        window = std::make_unique<MainWindow>();
        window->showCentred();
        // Settled once the window manager has framed the window at its final
        // factor.
        QTRY_VERIFY_WITH_TIMEOUT(window->windowHandle()->isExposed() &&
                                     !frameInScreenPixels(window->windowHandle()).isNull() &&
                                     window->zoom().factor() == expectedFactor(),
                                 windowManagerTimeout);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void desktopScaleIsRead()
    {
        // Compared as a rounded percentage, so that a scale such as 1.25 is not held to the last
        // bit of a floating-point number.
        QCOMPARE(qRound(desktopScale(window->screen()) * 100), desktopPercent());
    }

    // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out
    // panels and docks, so the frame too has to stay clear of them. It retries because the window
    // may still be moving into place.
    void windowLiesWhollyOnScreen()
    {
        const QRect area = window->screen()->availableGeometry();
        QTRY_VERIFY2(area.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())
                                    .arg(area.width())
                                    .arg(area.height())));
    }

    // The colour chart, the intensity profile and the physics guide open
    // wholly on the screen, whatever its size.
    void otherWindowsOpenWhollyOnScreen()
    {
        const QRect area = window->screen()->availableGeometry();
        actionNamed(*window, "ColourChart1")->trigger();
        actionNamed(*window, "IntensityProfile1")->trigger();
        actionNamed(*window, "PhysicsGuide1")->trigger();
        // The type is spelled out because the three pointers have different classes, from which no
        // common list type would be deduced.
        for (QWidget* opened : std::initializer_list<QWidget*>{window->colourChart(), window->intensityProfile(),
                                                               window->physicsGuide()}) {
            QVERIFY(opened);
            // A widget has no window handle until its native window is created, so the handle is
            // tested before it is asked for exposure.
            QTRY_VERIFY_WITH_TIMEOUT(opened->windowHandle() && opened->windowHandle()->isExposed(),
                                     windowManagerTimeout);
            QTRY_VERIFY2(area.contains(opened->frameGeometry()),
                         qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 outside %6x%7")
                                        .arg(opened->metaObject()->className())
                                        .arg(opened->frameGeometry().x())
                                        .arg(opened->frameGeometry().y())
                                        .arg(opened->frameGeometry().width())
                                        .arg(opened->frameGeometry().height())
                                        .arg(area.width())
                                        .arg(area.height())));
        }
    }

    void topViewIsThePictureReplicated()
    {
        const QWidget* view = window->findChild<QWidget*>(QStringLiteral("basecolorim"));
        // The model's picture is the same at any factor; enlarging it here by whole pixels and
        // comparing exactly shows up any smoothing or a shift of a single pixel.
        const QImage expected = replicated(toImage(window->model().topView), expectedFactor());
        QTRY_COMPARE(onScreen(view), expected);
    }

    void zoomRunsFromOneToTheLargestFactorThatFits()
    {
        // At 100% the table gives factor 1 on each screen, so the test can begin at the bottom of
        // the range and climb to the largest factor.
        if (desktopPercent() != 100)
            QSKIP("zoom is tried at one desktop scale per screen");
        auto* wavelength = window->findChild<QScrollBar*>(QStringLiteral("wlsb"));
        // A value set before zooming, with its label and picture noted, shows afterwards whether
        // the session survived the changes of factor.
        wavelength->setValue(700);
        const QString label = window->findChild<QLabel*>(QStringLiteral("Wavelengthlb"))->text();
        const QImage topViewImage = toImage(window->model().topView);

        QAction* zoomIn = actionNamed(*window, "ZoomIn");
        QAction* zoomOut = actionNamed(*window, "ZoomOut");
        QVERIFY(!zoomOut->isEnabled());
        const int largest = largestFactors.at(screenName());
        // Climbs one step at a time: 2, 3, 4 on 3840x2160, a single step on 1920x1080. Where the
        // largest factor is 1 the loop does not run, and zooming in must be disabled from the
        // start.
        for (int factor = 2; factor <= largest; ++factor) {
            QVERIFY(zoomIn->isEnabled());
            zoomIn->trigger();
            // The window manager takes its time to frame and place the larger
            // window, the more so on a busy machine.
            QTRY_COMPARE_WITH_TIMEOUT(window->zoom().factor(), factor, windowManagerTimeout);
            QTRY_VERIFY_WITH_TIMEOUT(window->windowHandle()->isExposed(), windowManagerTimeout);
            QTRY_VERIFY_WITH_TIMEOUT(window->screen()->availableGeometry().contains(window->frameGeometry()),
                                     windowManagerTimeout);
        }
        QVERIFY(!zoomIn->isEnabled());
        QCOMPARE(window->zoom().largestFactor(), largest);

        // The session goes on as it was.
        QCOMPARE(window->model().wavelengthSlider.position(), 700);
        QCOMPARE(wavelength->value(), 700);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Wavelengthlb"))->text(), label);
        QCOMPARE(toImage(window->model().topView), topViewImage);
        QTRY_COMPARE(onScreen(window->findChild<QWidget*>(QStringLiteral("basecolorim"))),
                     replicated(topViewImage, largest));

        actionNamed(*window, "ActualSize")->trigger();
        QTRY_COMPARE(window->zoom().factor(), 1);
        QVERIFY(!zoomOut->isEnabled());
        // Back at factor 1 there is room to zoom in again, except on screens where 1 is already
        // the largest.
        QCOMPARE(zoomIn->isEnabled(), largest > 1);
    }

    void presentationShowsOnePictureLive_data()
    {
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("leave");
        QTest::newRow("shortcut, Escape") << "shortcut" << "escape";
        QTest::newRow("View menu, click") << "menu" << "click";
        QTest::newRow("side view's pop-up menu, shortcut") << "popup" << "shortcut";
    }

    void presentationShowsOnePictureLive()
    {
        if (desktopPercent() != 100)
            QSKIP("the presentation view is tried at one desktop scale per screen");
        QFETCH(QString, enter);
        QFETCH(QString, leave);
        MainWindowModel& model = window->model();
        auto* wavelength = window->findChild<QScrollBar*>(QStringLiteral("wlsb"));
        // Keys pressed in the presentation are expected to move this slider, so it is given the
        // focus before the presentation opens.
        wavelength->setFocus();

        // Points into the model and does not copy, so later comparisons see the picture as it has
        // become after a key press.
        const Picture* expected = &model.topView;
        if (enter == "shortcut") {
            QTest::keyClick(window.get(), Qt::Key_F11);
        } else if (enter == "menu") {
            actionNamed(*window, "PresentPicture")->trigger();
        } else {
            QWidget* sideViewWidget = window->findChild<QWidget*>(QStringLiteral("csim"));
            QTest::mouseMove(sideViewWidget, QPoint(100, 50));
            QTest::mouseClick(sideViewWidget, Qt::RightButton, {}, QPoint(100, 50));
            QTRY_VERIFY(QApplication::activePopupWidget());
            QAction* present = actionNamed(*window, "PresentClicked");
            // The menu is closed before its command is triggered, so the window has to remember
            // which picture was clicked after the menu is gone.
            QApplication::activePopupWidget()->close();
            present->trigger();
            expected = &model.sideView;
        }
        PresentationView* view = window->presentationView();
        QTRY_VERIFY(view->isVisible() && view->windowHandle()->isExposed());
        QCOMPARE(window->presentedPicture(), expected);
        QTRY_COMPARE(view->geometry(), window->screen()->geometry());

        // The largest whole enlargement that fits the screen, where it fills
        // three quarters of its width or more; otherwise fitted. Centred.
        const QSize screenPixels = window->screen()->geometry().size() * window->screen()->devicePixelRatio();
        // Pictures are 555 by 133 pixels. On 1920x1080 the whole factor is min(3, 8) = 3, and 4 *
        // 3 * 555 = 6660 reaches 3 * 1920 = 5760, so 3 stays. On 1024x768 it is 1, and 2220 falls
        // short of 3072, so the picture is fitted to the width at 1024 / 555, about 1.85.
        const int whole = std::min(screenPixels.width() / 555, screenPixels.height() / 133);
        const double enlargement =
            4 * whole * 555 >= 3 * screenPixels.width() ? whole : double(screenPixels.width()) / 555;
        QCOMPARE(view->enlargement(), enlargement);
        // Grabs the screen and enlarges the model's picture anew at each call, so the same check
        // serves before and after the picture changes. On 1920x1080 the 1665 by 399 picture is
        // looked for at (127, 340).
        const auto shows = [&] {
            const QImage shown = onScreen(view);
            const QImage picture = enlarged(toImage(*expected), enlargement);
            const QPoint at((shown.width() - picture.width()) / 2, (shown.height() - picture.height()) / 2);
            return shown.copy(QRect(at, picture.size())) == picture;
        };
        QTRY_VERIFY(shows());

        // Keys still work the main window's controls, as they do there, and
        // the picture follows.
        const int start = model.wavelengthSlider.position();
        // The first press, on the slider itself, measures what one step is worth; the second goes
        // to the presentation and must add the same again. A step of 0 would let that comparison
        // pass with a key that does nothing, so it is ruled out first.
        QTest::keyClick(wavelength, Qt::Key_Right);
        const int step = model.wavelengthSlider.position() - start;
        QVERIFY(step != 0);
        const QImage before = toImage(model.topView);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(model.wavelengthSlider.position(), start + 2 * step);
        QVERIFY(toImage(model.topView) != before);
        QTRY_VERIFY(shows());

        if (leave == "escape")
            QTest::keyClick(view, Qt::Key_Escape);
        else if (leave == "click")
            QTest::mouseClick(view, Qt::LeftButton);
        else
            QTest::keyClick(view, Qt::Key_F11);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(window->presentedPicture(), nullptr);
    }

private:
    std::unique_ptr<MainWindow> window;
};

// Written out in place of QTEST_MAIN because the scaling has to be prepared before the
// QApplication is built, when Qt settles how it scales. The test object comes after the
// application and so is destroyed before it.
int main(int argc, char* argv[])
{
    prepareWholeNumberScaling();
    QApplication application(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
