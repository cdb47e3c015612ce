/*
 * Drives the widgets as a user would, with clicks, keys, slider actions and a drag, and checks
 * both directions: the action changes the model, and the model's results appear in labels,
 * visibility and pictures. init() builds a window and takes a pointer to its model, which the
 * tests read directly. Where redrawing matters, a test saves renders() before the action and
 * subtracts it afterwards, so drawing done at start-up does not count. Shortcuts and the drain
 * timer need the event loop, so those checks poll.
 */
#include "bitmap_image.h"
#include "shown_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace fringolab;

// Registers the enum with Qt's meta-type system, through which QtTest stores its columns. The
// macro must stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(QAbstractSlider::SliderAction)

// User actions on the widgets reach the model, and what the model does
// comes back into the widgets.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = showWindow();
        model = &window->model();
    }
    void cleanup() { window.reset(); }

    void clickingATabSwitchesTheExperiment()
    {
        auto* tabs = widgetNamed<QTabWidget>(*window, "typenb")->tabBar();
        const RenderCounts before = model->renders();

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(model->experimentNotebook.pageIndex(), 1);
        QCOMPARE(model->state.currentExperiment, 1);
        // Exactly one drawing is allowed: none would leave the old picture, and two would mean
        // wasted work.
        QCOMPARE((model->renders() - before).newtonRings, 1);
        QVERIFY(widgetNamed(*window, "Curvelb")->isVisible());

        // The tab already shown runs nothing.
        const RenderCounts onRings = model->renders();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(model->renders(), onRings);

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(model->state.currentExperiment, 2);
        QVERIFY(widgetNamed(*window, "soapbg")->isVisible());
        QVERIFY(widgetNamed(*window, "dipbt")->isVisible());
    }

    void wavelengthSliderMovesTheModelAndItsLabel_data()
    {
        QTest::addColumn<QAbstractSlider::SliderAction>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        // The rows start from position 600 and agree with 296 + position * 400 / 1536, rounded.
        // Position 599 gives 451.99, so its label still reads 452 nm, while a page step of 64
        // leads to 664 and 469 nm.
        QTest::newRow("arrow right") << QAbstractSlider::SliderSingleStepAdd << 601 << "Wavelength= 453 nm";
        QTest::newRow("arrow left") << QAbstractSlider::SliderSingleStepSub << 599 << "Wavelength= 452 nm";
        QTest::newRow("trough right") << QAbstractSlider::SliderPageStepAdd << 664 << "Wavelength= 469 nm";
        QTest::newRow("to the end") << QAbstractSlider::SliderToMaximum << 1536 << "Wavelength= 696 nm";
        QTest::newRow("to the start") << QAbstractSlider::SliderToMinimum << 0 << "Wavelength= 296 nm";
    }

    void wavelengthSliderMovesTheModelAndItsLabel()
    {
        QFETCH(QAbstractSlider::SliderAction, action);
        QFETCH(int, position);
        QFETCH(QString, label);
        auto* slider = widgetNamed<QScrollBar>(*window, "wlsb");
        const RenderCounts before = model->renders();

        // Runs the same step as a click on an arrow or the trough, without having to find its
        // place on the screen.
        slider->triggerAction(action);

        QCOMPARE(model->wavelengthSlider.position(), position);
        QCOMPARE(slider->value(), position);
        QCOMPARE(widgetNamed<QLabel>(*window, "Wavelengthlb")->text(), label);
        // This holds for the step to 599 as well: the label keeps its number, but the fringes are
        // drawn again.
        QCOMPARE((model->renders() - before).airWedge, 1);
        // The new fringes are on the screen, not only in the model.
        QCOMPARE(widgetNamed(*window, "basecolorim")->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 toImage(model->topView));
    }

    void draggingTheSliderThumbReportsEveryPosition()
    {
        auto* slider = widgetNamed<QScrollBar>(*window, "wlsb");
        // Filled in by hand because QScrollBar::initStyleOption() is protected. The style needs
        // the range, position and page step to work out where the thumb lies.
        const QStyleOptionSlider thumbOption = [&] {
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = Qt::Horizontal;
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            option.pageStep = slider->pageStep();
            option.singleStep = slider->singleStep();
            return option;
        }();
        const QPoint thumb =
            slider->style()->subControlRect(QStyle::CC_ScrollBar, &thumbOption, QStyle::SC_ScrollBarSlider, slider).center();

        QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(slider, thumb + QPoint(20, 0));
        // Read before the button is released, so it shows that the model follows during the drag
        // and not just at its end.
        const int duringDrag = model->wavelengthSlider.position();
        QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb + QPoint(20, 0));

        // Only the direction is checked, as the distance that 20 pixels cover depends on the
        // slider's width and style.
        QVERIFY2(duringDrag > 600, qPrintable(QString::number(duringDrag)));
        QCOMPARE(model->wavelengthSlider.position(), slider->value());
        QCOMPARE(widgetNamed<QLabel>(*window, "Wavelengthlb")->text(),
                 QString::fromStdString(model->wavelengthLabel.caption));
    }

    void checkBoxesRadioButtonsAndButtonsReachTheModel()
    {
        QTest::mouseClick(widgetNamed<QCheckBox>(*window, "wcb"), Qt::LeftButton);
        QVERIFY(model->whiteLightCheckBox.checked());
        // White light hides the monochromatic controls.
        QVERIFY(widgetNamed(*window, "wlsb")->isHidden());
        // isHidden() tells whether the control itself was hidden; a control on a page out of view
        // would not count.
        QVERIFY(widgetNamed(*window, "bwcb")->isHidden());

        // The clicks below need their controls on the screen, so the soap film page is shown
        // first.
        widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(2);
        QTest::mouseClick(widgetNamed<QRadioButton>(*window, "refractrb"), Qt::LeftButton);
        QVERIFY(model->transmittedRadio.checked());
        QVERIFY(!widgetNamed<QRadioButton>(*window, "reflectrb")->isChecked());

        QTest::mouseClick(widgetNamed<QCheckBox>(*window, "Crosscb"), Qt::LeftButton);
        QVERIFY(widgetNamed(*window, "crossim")->isVisible());
    }

    void mnemonicsWorkWithAlt_data()
    {
        QTest::addColumn<Qt::Key>("key");
        // Each row brings its own test of the outcome, as the keys change different parts of the
        // model.
        QTest::addColumn<std::function<bool(const MainWindowModel&)>>("done");
        using Check = std::function<bool(const MainWindowModel&)>;
        // Check gives the lambdas one common type, the one the column was declared with; each bare
        // lambda has its own.
        QTest::newRow("&Newtons Rings") << Qt::Key_N << Check([](const MainWindowModel& f) { return f.state.currentExperiment == 1; });
        QTest::newRow("&Soap Film") << Qt::Key_S << Check([](const MainWindowModel& f) { return f.state.currentExperiment == 2; });
        QTest::newRow("&Measure") << Qt::Key_M << Check([](const MainWindowModel& f) { return f.measureCheckBox.checked(); });
        QTest::newRow(" &Black and white") << Qt::Key_B << Check([](const MainWindowModel& f) { return f.blackAndWhiteCheckBox.checked(); });
    }

    void mnemonicsWorkWithAlt()
    {
        QFETCH(Qt::Key, key);
        QFETCH(std::function<bool(const MainWindowModel&)>, done);
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        // Buttons show themselves pressed for a moment before the click.
        QTRY_VERIFY(done(*model));
    }

    void arrowKeysTurnThePagesAndTabMovesOn()
    {
        QTabBar* tabs = widgetNamed<QTabWidget>(*window, "typenb")->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(model->state.currentExperiment, 1);
        QTest::keyClick(tabs, Qt::Key_Left);
        QCOMPARE(model->state.currentExperiment, 0);

        widgetNamed(*window, "objectcb")->setFocus(Qt::TabFocusReason);
        // Sent to whichever widget really holds the focus, so the step to the thickness slider
        // starts from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widgetNamed(*window, "thicknesssb"));
    }

    void animationTimerFollowsTheModel()
    {
        auto* clock = window->findChild<QTimer*>("Soaptr");
        QVERIFY(clock);
        QCOMPARE(clock->interval(), 100);
        // The clock already runs while the wedge page is shown; pausing is what stops it below.
        QVERIFY(clock->isActive());

        widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(2);
        auto* pause = widgetNamed<QPushButton>(*window, "Stopbt");
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(!model->drainTimer.enabled);
        QVERIFY(!clock->isActive());
        QCOMPARE(pause->text(), QStringLiteral("&Resume"));

        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(clock->isActive());
        QCOMPARE(pause->text(), QStringLiteral("&Pause"));

        // A tick redraws the film on the screen.
        const int counter = model->state.drainStep;
        // drainStep counts down. The macro runs the event loop until a tick, due every 100 ms, has
        // lowered it.
        QTRY_VERIFY(model->state.drainStep < counter);
        QCOMPARE(widgetNamed(*window, "soapbdim")->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 toImage(model->soapFilmView));
    }

private:
    std::unique_ptr<MainWindow> window;
    // Points into window, so it is valid from init() to cleanup() and is set anew for each test.
    MainWindowModel* model = nullptr;
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
