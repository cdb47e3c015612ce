/*
 * Opens the View menu's windows through their actions, works the controls with simulated clicks
 * and values, and reads the results from the widgets, the chart series and the model. What is
 * checked throughout is that the main window, its model and the windows already open stay in step:
 * a change made in one has to show in the others without reopening. The grabs compare pixels
 * before and after a command, so the tests take their first look before they trigger it. Each test
 * has its own main window.
 */
#include "colour_chart_window.h"
#include "control_look.h"
#include "intensity_profile_window.h"
#include "readings_window.h"
#include "bitmap_image.h"
#include "window/predicted_fringes.h"
#include "window/measurement_lab.h"
#include "shown_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QScrollBar>
#include <QtTest>

using namespace fringolab;

// The View menu's spectral colours, colour chart and intensity profile, as the
// user reaches them.
class ViewWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    // Triggered twice, so that both directions are seen and the check mark is compared with the
    // model after each.
    void spectralColoursIsACheckableCommandThatTheModelFollows()
    {
        auto* action = window->findChild<QAction*>(QStringLiteral("SpectralColours1"));
        QVERIFY(action);
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
        action->trigger();
        QVERIFY(window->model().spectralColours());
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(!window->model().spectralColours());
        QVERIFY(!action->isChecked());
    }

    void chartNamesTheColourWhereTheUserClicks()
    {
        window->findChild<QAction*>(QStringLiteral("ColourChart1"))->trigger();
        ColourChartWindow* chart = window->colourChart();
        QVERIFY(chart);
        // The strips' width is used to work out where to click, so the chart has to be laid out on
        // the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        ColourChartStrips* strips = chart->strips();
        // The strips span 0 to 1500 nm between 40-pixel margins.
        const int x = 40 + (strips->width() - 80) * 150 / 1500;
        QTest::mouseClick(strips, Qt::LeftButton, {}, QPoint(x, strips->height() / 2));
        QVERIFY(strips->markedGap());
        // The click falls on a whole pixel, which may stand for a gap slightly off 150 nm, hence
        // the tolerance.
        QVERIFY(std::abs(*strips->markedGap() - 150.0) < 3.0);
        const QString reading = chart->findChild<QLabel*>(QStringLiteral("reading"))->text();
        QVERIFY2(reading.contains(QStringLiteral("first-order")), qPrintable(reading));

        // Asking again raises the same window.
        window->findChild<QAction*>(QStringLiteral("ColourChart1"))->trigger();
        QCOMPARE(window->colourChart(), chart);
    }

    void profileFollowsTheControlsWhileItIsOpen()
    {
        window->findChild<QAction*>(QStringLiteral("IntensityProfile1"))->trigger();
        IntensityProfileWindow* profile = window->intensityProfile();
        QVERIFY(profile);
        QVERIFY(profile->isVisible());
        // The top view's middle row across the plate, drawn at x = 4 to 519, in millimetres.
        QCOMPARE(profile->pictureSeries()->count(), 516);
        QCOMPARE(profile->twoBeamSeries()->count(), 516);
        // A pixel is 3 / 505 mm, so the axis ends at 520 pixels, about 3.089 mm. That is no round
        // number, which is why the ticks are anchored at 0 and spaced by a fixed interval instead
        // of dividing the range.
        QVERIFY(std::abs(profile->positionAxis()->max() - 520 * 3.0 / 505) < 1e-9);
        // Ticks at round values: every half millimetre, every quarter of the intensity.
        QCOMPARE(profile->positionAxis()->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(profile->positionAxis()->tickInterval(), 0.5);
        QCOMPARE(profile->positionAxis()->tickAnchor(), 0.0);
        // A copy of the points, to be compared after the slider has moved; the window stays open
        // in between, so a difference means it was updated in place.
        const QList<QPointF> before = profile->twoBeamSeries()->points();

        auto* slider = widgetNamed<QScrollBar>(*window, "wlsb");
        slider->setValue(900);
        QCOMPARE(window->model().wavelengthSlider.position(), 900);
        QVERIFY(profile->twoBeamSeries()->points() != before);

        // Copy puts the profile on the clipboard as a spreadsheet pastes it.
        profile->findChild<QPushButton*>(QStringLiteral("copy"))->click();
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // One heading line and one line per point; the split drops empty parts, so a closing line
        // break does not count.
        QCOMPARE(lines.size(), 1 + 516);
        QVERIFY2(lines[0].startsWith(QStringLiteral("position (pixels)\tposition (mm)\tPicture\t")), qPrintable(lines[0]));
    }

    // Realistic contrast reaches the open chart at once, and puts the profile's
    // multiple reflections on the intensity axis instead of an axis of their own.
    void realisticContrastReachesTheChartAndTheProfile()
    {
        window->findChild<QAction*>(QStringLiteral("ColourChart1"))->trigger();
        ColourChartStrips* strips = window->colourChart()->strips();
        QVERIFY(QTest::qWaitForWindowExposed(strips));
        // The transmitted strip at about 130 nm: deep purple when stretched.
        const QPoint transmitted(40 + (strips->width() - 80) * 130 / 1500, 28 + 48 + 24);
        // Grabs anew at each call, so the same pixel can be compared before and after the command.
        // Green tells the two states apart: a deep purple has little of it, a pale colour nearly
        // as much as of red and blue.
        const auto transmittedGreen = [&] { return strips->grab().toImage().pixelColor(transmitted).green(); };
        QVERIFY(transmittedGreen() < 40);

        window->findChild<QAction*>(QStringLiteral("SpectralColours1"))->trigger();
        window->findChild<QAction*>(QStringLiteral("IntensityProfile1"))->trigger();
        IntensityProfileWindow* profile = window->intensityProfile();
        // The multiple reflections have to be switched on first, as their axis is what the command
        // is expected to change.
        profile->findChild<QCheckBox*>(QStringLiteral("multipleReflections"))->setChecked(true);
        QVERIFY(profile->multipleReflectionsAxis()->isVisible());
        // While it stands alone the axis ends at 1.05 * 0.1479, about 0.155, far below the full
        // intensity.
        QVERIFY(std::abs(profile->multipleReflectionsAxis()->max() - 1.05 * 0.1479) < 0.001);

        auto* realistic = window->findChild<QAction*>(QStringLiteral("RealisticContrast1"));
        QVERIFY(realistic && realistic->isCheckable());
        realistic->trigger();
        QVERIFY(window->model().realisticContrast());
        QVERIFY(transmittedGreen() > 220);
        QVERIFY(!profile->multipleReflectionsAxis()->isVisible());
        // Hiding the axis is not enough: the curve is still plotted against it, so its range must
        // equal the intensity axis's for the two to be read on one scale.
        QCOMPARE(profile->multipleReflectionsAxis()->max(), profile->intensityAxis()->max());
        QCOMPARE(profile->intensityAxis()->titleText(), toQString(intensityProfileTexts.realIntensityAxis));
    }

    // The lab's readings: the ruler laid on the top view, its reading added
    // with a fringe number, edited in the table and fitted; what cannot be
    // done is refused with its reason and leaves the table as the model has it.
    void readingsWindowKeepsTheRulersReadingsAndFitsThem()
    {
        window->findChild<QAction*>(QStringLiteral("Readings1"))->trigger();
        ReadingsWindow* readings = window->readings();
        QVERIFY(readings);
        QVERIFY(QTest::qWaitForWindowExposed(readings));
        auto* add = readings->findChild<QPushButton*>(QStringLiteral("add"));
        // No ruler has been laid yet, so the reading is refused with a message and the table stays
        // empty.
        add->click();
        QCOMPARE(readings->message()->text(), toQString(readingsTexts.noRuler));
        QCOMPARE(readings->table()->rowCount(), 0);

        widgetNamed<QCheckBox>(*window, "measurecb")->click();
        QWidget* picture = widgetNamed(*window, "basecolorim");
        // The click at x = 100 fixes the ruler's start and the pointer's position gives its end,
        // so a reading needs no second click. At 3 / 505 mm per pixel, x = 201 is 101 pixels or
        // 0.6 mm away, and x = 302 is 202 pixels or 1.2 mm. The second value also shows that
        // adding a reading leaves the ruler's start where it was.
        QTest::mouseMove(picture, QPoint(100, 60));
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(picture, QPoint(201, 60));
        add->click();
        QTest::mouseMove(picture, QPoint(302, 60));
        add->click();
        QCOMPARE(readings->table()->rowCount(), 2);
        // The fringe number goes up by itself with each reading added, so the second row holds 2.
        QCOMPARE(readings->table()->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(readings->table()->item(1, 1)->text(), QStringLiteral("1.2000"));
        QVERIFY2(readings->result()->text().startsWith(QStringLiteral("T = ")), qPrintable(readings->result()->text()));
        QCOMPARE(readings->readingsSeries()->count(), 2);

        // A decimal comma is taken like a point. The text is set on the table's item, so it
        // reaches the model through the table's own change signal, as a typed edit does.
        readings->table()->item(0, 1)->setText(QStringLiteral("0,5"));
        QCOMPARE(window->model().lab.readings[0][0].length, 0.5);
        readings->table()->item(0, 1)->setText(QStringLiteral("half"));
        QVERIFY(readings->message()->text().contains(QStringLiteral("number of millimetres")));
        // The refused text is replaced by the model's value, written with four decimals, so the
        // table does not go on showing something the model does not hold.
        QCOMPARE(readings->table()->item(0, 1)->text(), QStringLiteral("0.5000"));

        // Delete works on the row of the current cell, so one is chosen first.
        readings->table()->setCurrentCell(0, 0);
        readings->findChild<QPushButton*>(QStringLiteral("delete"))->click();
        QCOMPARE(window->model().lab.readings[0].size(), 1u);
        // One reading is left, and a line through a single point has no slope, so the result gives
        // way to the reason.
        QVERIFY(readings->result()->text().contains(QStringLiteral("two different fringe numbers")));
    }

    // Drawn over the top view on the screen, never into the model's picture.
    void predictedFringesAreDrawnOverThePicture()
    {
        QWidget* topView = widgetNamed(*window, "basecolorim");
        const QImage picture = toImage(window->model().topView);
        // The grab is converted because QImage's comparison includes the pixel format; the
        // equality also shows that nothing is drawn over the picture to begin with.
        QCOMPARE(topView->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
        window->findChild<QAction*>(QStringLiteral("PredictedFringes1"))->trigger();
        const std::optional<PredictedFringes> marks = predictedFringesOf(window->model());
        // The marks are optional and may have no columns, so both are checked before the first
        // column is used below.
        QVERIFY(marks && !marks->columns.empty());
        const QImage shown = topView->grab().toImage();
        // Columns are fractional positions, rounded here to the nearest pixel; 20 rows below the
        // top keeps the sample away from the mark's end.
        const QPoint onMark(static_cast<int>(std::lround(marks->columns.front())), marks->top + 20);
        QCOMPARE(shown.pixelColor(onMark), toQColor(predictedFringeColour));
        // The mark is on the widget while the model's picture is still the one noted at the start,
        // so saving or measuring that picture would not pick up the marks.
        QCOMPARE(toImage(window->model().topView), picture);
        window->findChild<QAction*>(QStringLiteral("PredictedFringes1"))->trigger();
        QCOMPARE(topView->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(ViewWindowsTest)
#include "view_windows_test.moc"
