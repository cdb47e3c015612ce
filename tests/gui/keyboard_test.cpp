/*
 * Sends key events to whichever widget has the focus and checks the outcome in the window's model,
 * in the widgets or on the clipboard. Each test and each data row starts with a new window made by
 * init. Typically a row selects a tab page or opens the save box, the focus is brought to a
 * control, and one key is pressed. Focus is reported under the model's control names, so the tests
 * can compare it with plain lists of names. Some widget must hold the focus at each press, since
 * the event goes straight to it.
 */
#include "bitmap_image.h"
#include "shown_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace fringolab;

namespace {

using Check = std::function<bool(const MainWindowModel&)>;

// The model's name of the control that has the focus; the row of tabs is the notebook's.
QString focusedControl(MainWindow& window)
{
    // Climbs from the focused widget through its parents until an object name belongs to a model
    // control, so an inner widget counts as the control around it. With no focus, or no match on
    // the way up, the result is "(none)".
    for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (window.model().findControl(widget->objectName().toStdString()))
            return widget->objectName();
    return QStringLiteral("(none)");
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus widget is looked up at each call, so a press after Tab goes to the control that
    // Tab has just reached.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void tabTo(MainWindow& window, const QString& control)
{
    // Presses nothing if the control already has the focus. The longest round in the table below
    // has ten stops, so 30 presses go round three times before giving up. A failed check leaves
    // only this function: the calling test carries on, already marked as failed.
    for (int presses = 0; focusedControl(window) != control; ++presses) {
        QVERIFY2(presses < 30, qPrintable("Tab never reaches " + control));
        press(Qt::Key_Tab);
    }
}

} // namespace

// Working the window from the keyboard alone: where Tab goes, what each key
// does to the control that has the focus, and the keys that stand for the
// save box's Cancel and for Copy.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = showWindow();
        // Points into the window, so it is valid only while that window lives; the next init sets
        // it again.
        model = &window->model();
    }
    void cleanup() { window.reset(); }

    void tabVisitsTheControlsInReadingOrder_data()
    {
        QTest::addColumn<std::function<void(MainWindow&)>>("setUp");
        QTest::addColumn<QStringList>("cycle"); // from the focus after setUp round to it again
        using SetUp = std::function<void(MainWindow&)>;
        // The row needs exactly the column's type, which a bare lambda is not, hence the wrapping
        // in SetUp.
        const auto page = [](int index) {
            return SetUp([index](MainWindow& w) { widgetNamed<QTabWidget>(w, "typenb")->setCurrentIndex(index); });
        };
        // The stops that follow the page's own controls. The list ends with the notebook, where
        // each of these rounds began.
        const QStringList column{"wcb", "wlsb", "measurecb", "bwcb", "exitbt", "typenb"};
        QTest::newRow("wedge page, from start-up")
            << page(0) << QStringList{"typenb", "objectcb", "thicknesssb"} + column;
        QTest::newRow("rings page") << page(1) << QStringList{"typenb", "curvecb", "radiussb"} + column;
        // Only the selected radio button is a stop; the arrow keys move between the two.
        QTest::newRow("soap film page") << page(2)
                                        << QStringList{"typenb", "dipbt", "reflectrb", "Stopbt", "Crosscb"} + column;
        // The click gives wcb the focus, so the round starts there. bwcb drops out together with
        // wlsb.
        QTest::newRow("white light hides the wavelength")
            << SetUp([](MainWindow& w) { QTest::mouseClick(widgetNamed(w, "wcb"), Qt::LeftButton); })
            << QStringList{"wcb", "measurecb", "exitbt", "typenb", "objectcb", "thicknesssb", "wcb"};
        // The notebook and its page, wcb and wlsb cannot be reached while the box is open, so the
        // round has only these seven stops.
        QTest::newRow("save box, which takes the focus as it opens")
            << SetUp([](MainWindow& w) { w.findChild<QAction*>("SaveExperiment1")->trigger(); })
            << QStringList{"Showcb", "Memo1", "Savebt", "Cancelbt", "measurecb", "bwcb", "exitbt", "Showcb"};
    }

    void tabVisitsTheControlsInReadingOrder()
    {
        QFETCH(std::function<void(MainWindow&)>, setUp);
        QFETCH(QStringList, cycle);
        setUp(*window);

        // The focus after setUp is already the first entry, so a cycle of n entries takes n - 1
        // presses.
        QStringList forward{focusedControl(*window)};
        for (qsizetype i = 1; i < cycle.size(); ++i) {
            press(Qt::Key_Tab);
            forward << focusedControl(*window);
        }
        QCOMPARE(forward, cycle);

        QStringList backward{focusedControl(*window)};
        for (qsizetype i = 1; i < cycle.size(); ++i) {
            press(Qt::Key_Backtab);
            backward << focusedControl(*window);
        }
        // The forward walk ended on the last entry, which is the same control as the first, so
        // walking back must give the list reversed. On the wedge page that is typenb, exitbt, bwcb
        // and so on. QFETCH made a copy, so the row's data stays as it was.
        std::reverse(cycle.begin(), cycle.end());
        QCOMPARE(backward, cycle);
    }

    void everyControlWorksFromTheKeyboard_data()
    {
        QTest::addColumn<int>("page"); // -1: the save box, open
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<Check>("done");
        QTest::newRow("tabs") << 0 << "typenb" << int(Qt::Key_Right)
                              << Check([](const MainWindowModel& f) { return f.state.currentExperiment == 1; });
        // The slider is checked too, because choosing this item also moves the wavelength from its
        // start-up position of 600 to 450.
        QTest::newRow("spacer list") << 0 << "objectcb" << int(Qt::Key_Down) << Check([](const MainWindowModel& f) {
            return f.spacerMaterialList.itemIndex() == 1 && f.wavelengthSlider.position() == 450;
        });
        // A plain arrow key moves one position, from 500 to 499.
        QTest::newRow("thickness") << 0 << "thicknesssb" << int(Qt::Key_Left)
                                   << Check([](const MainWindowModel& f) { return f.spacerThicknessSlider.position() == 499; });
        QTest::newRow("White Light") << 0 << "wcb" << int(Qt::Key_Space)
                                     << Check([](const MainWindowModel& f) { return f.whiteLightCheckBox.checked(); });
        // Page Down moves the slider 64 positions, from 600 to 664.
        QTest::newRow("wavelength") << 0 << "wlsb" << int(Qt::Key_PageDown)
                                    << Check([](const MainWindowModel& f) { return f.wavelengthSlider.position() == 664; });
        QTest::newRow("Measure") << 0 << "measurecb" << int(Qt::Key_Space)
                                 << Check([](const MainWindowModel& f) { return f.measureCheckBox.checked(); });
        QTest::newRow("Black and white") << 0 << "bwcb" << int(Qt::Key_Space)
                                         << Check([](const MainWindowModel& f) { return f.blackAndWhiteCheckBox.checked(); });
        QTest::newRow("lens list") << 1 << "curvecb" << int(Qt::Key_Down)
                                   << Check([](const MainWindowModel& f) { return f.state.lensShape == 1; });
        QTest::newRow("curvature") << 1 << "radiussb" << int(Qt::Key_End)
                                   << Check([](const MainWindowModel& f) { return f.curvatureSlider.position() == 200; });
        QTest::newRow("Pause") << 2 << "Stopbt" << int(Qt::Key_Space)
                               << Check([](const MainWindowModel& f) { return !f.drainTimer.enabled; });
        // An arrow key moves the selection to the other button of the pair, so the check looks at
        // that one and not at the one that had the focus.
        QTest::newRow("light on the film") << 2 << "reflectrb" << int(Qt::Key_Right)
                                           << Check([](const MainWindowModel& f) { return f.transmittedRadio.checked(); });
        QTest::newRow("Show Cross Section") << 2 << "Crosscb" << int(Qt::Key_Space)
                                            << Check([](const MainWindowModel& f) { return f.soapFilmCrossSection.visible; });
        QTest::newRow("save box list") << -1 << "Showcb" << int(Qt::Key_Down)
                                       << Check([](const MainWindowModel& f) { return f.fileContentsList.itemIndex() == 1; });
        QTest::newRow("Cancel") << -1 << "Cancelbt" << int(Qt::Key_Space)
                                << Check([](const MainWindowModel& f) { return !f.saveBox.visible; });
    }

    void everyControlWorksFromTheKeyboard()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(Check, done);
        if (page < 0)
            window->findChild<QAction*>("SaveExperiment1")->trigger();
        else
            widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(page);
        // The page or box has to be opened first: Tab skips widgets that are not visible, so the
        // search would run into its limit.
        tabTo(*window, control);

        press(key);
        // The key press and release are delivered before press returns, so the model can be read
        // without waiting.
        QVERIFY(done(*model));
    }

    void dipInSoapWorksFromTheKeyboard()
    {
        widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(2);
        // Waits until the film has drained by at least one step, so that the return to 100 at the
        // end proves something. qWait keeps the event loop running, without which the timer could
        // not tick.
        while (!model->drainTimer.enabled || model->state.drainStep == 100)
            QTest::qWait(20);
        tabTo(*window, "Stopbt");
        press(Qt::Key_Space);
        // With the drain paused, drainTimer.enabled can only become true again below through
        // dipbt.
        QVERIFY(!model->drainTimer.enabled);
        tabTo(*window, "dipbt");
        press(Qt::Key_Space);
        QVERIFY(model->drainTimer.enabled);
        QCOMPARE(model->state.drainStep, 100);
    }

    void exitButtonClosesTheWindowFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // The keypad's Enter has its own key code and arrives with the keypad modifier set, so a
        // handler that accepts only unmodified keys would miss it.
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void exitButtonClosesTheWindowFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // The focus starts on the notebook, the first stop, so one step back wraps round to the
        // last one.
        press(Qt::Key_Backtab);
        QCOMPARE(focusedControl(*window), QStringLiteral("exitbt"));
        press(key, modifiers);
        // Closing hides the window without destroying it, so the pointer can still be used here
        // and in cleanup.
        QVERIFY(window->isHidden());
    }

    void wholeUnitKeysStepTheSlidersAndTheirLabels_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
        const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
        const Qt::KeyboardModifiers none;
        // 452 nm takes positions 597 to 600; start-up leaves the slider at 600.
        QTest::newRow("Ctrl+Right") << 0 << "wlsb" << 600 << int(Qt::Key_Right) << ctrl << 601 << "Wavelengthlb"
                                    << "Wavelength= 453 nm";
        // One nanometre down from 600 lands on 593 and not on 597 to 599, which still read 452 nm.
        QTest::newRow("Ctrl+Left") << 0 << "wlsb" << 600 << int(Qt::Key_Left) << ctrl << 593 << "Wavelengthlb"
                                   << "Wavelength= 451 nm";
        QTest::newRow("Shift+Left") << 0 << "wlsb" << 600 << int(Qt::Key_Left) << shift << 593 << "Wavelengthlb"
                                    << "Wavelength= 451 nm";
        // Starts from the lowest position of 452 nm and arrives at 601, just as Ctrl+Right does
        // from the highest: the step goes by the nanometre shown, not by a fixed number of
        // positions.
        QTest::newRow("Ctrl+Down") << 0 << "wlsb" << 597 << int(Qt::Key_Down) << ctrl << 601 << "Wavelengthlb"
                                   << "Wavelength= 453 nm";
        // Without a modifier the slider moves a single position, and 599 still reads 452 nm, so
        // the label must stay as it is.
        QTest::newRow("Left") << 0 << "wlsb" << 600 << int(Qt::Key_Left) << none << 599 << "Wavelengthlb"
                              << "Wavelength= 452 nm";
        QTest::newRow("Up") << 0 << "wlsb" << 600 << int(Qt::Key_Up) << none << 599 << "Wavelengthlb"
                            << "Wavelength= 452 nm";
        // Only two positions are left above 1534, so the step stops at the slider's end.
        QTest::newRow("Ctrl+Right to the end") << 0 << "wlsb" << 1534 << int(Qt::Key_Right) << ctrl << 1536
                                               << "Wavelengthlb" << "Wavelength= 696 nm";
        QTest::newRow("Home") << 0 << "wlsb" << 600 << int(Qt::Key_Home) << none << 0 << "Wavelengthlb"
                              << "Wavelength= 296 nm";
        QTest::newRow("End") << 0 << "wlsb" << 600 << int(Qt::Key_End) << none << 1536 << "Wavelengthlb"
                             << "Wavelength= 696 nm";
        // Here one position is one unit, so the whole-unit step is the same as a plain one.
        QTest::newRow("thickness, Ctrl+Right")
            << 0 << "thicknesssb" << 500 << int(Qt::Key_Right) << ctrl << 501 << "Thicknesslb"
            << QString::fromUtf8("Thickness (T): 501 \u00B5m");
        QTest::newRow("thickness, End") << 0 << "thicknesssb" << 500 << int(Qt::Key_End) << none << 3000
                                        << "Thicknesslb" << QString::fromUtf8("Thickness (T): 3000 \u00B5m");
        QTest::newRow("curvature, Shift+Left") << 1 << "radiussb" << 40 << int(Qt::Key_Left) << shift << 39
                                               << "Curvelb" << "Curvature: 39";
        // The curvature slider's range begins at 10, so Home does not lead to 0.
        QTest::newRow("curvature, Home") << 1 << "radiussb" << 40 << int(Qt::Key_Home) << none << 10 << "Curvelb"
                                         << "Curvature: 10";
    }

    void wholeUnitKeysStepTheSlidersAndTheirLabels()
    {
        QFETCH(int, page);
        QFETCH(QString, slider);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, to);
        QFETCH(QString, label);
        QFETCH(QString, text);
        widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(page);
        auto* bar = widgetNamed<QScrollBar>(*window, slider.toLatin1().constData());
        // Puts the slider at the row's starting position, which for some wavelength rows differs
        // from the start-up one.
        bar->setValue(from);
        bar->setFocus(Qt::TabFocusReason);

        press(key, modifiers);

        // The cast is unchecked, so the slider column may only name controls that are a ScrollBar
        // in the model.
        const auto* control = static_cast<const ScrollBar*>(model->findControl(slider.toStdString()));
        QCOMPARE(control->position(), to);
        // Model, widget and label are checked separately, since a key could move the bar without
        // the model or the label following.
        QCOMPARE(bar->value(), to);
        QCOMPARE(widgetNamed<QLabel>(*window, label.toLatin1().constData())->text(), text);
    }

    void escapeCancelsTheSaveBox_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("typing the comment") << "Memo1";
        QTest::newRow("in the list") << "Showcb";
        QTest::newRow("outside the box") << "measurecb";
    }

    void escapeCancelsTheSaveBox()
    {
        QFETCH(QString, focus);
        window->findChild<QAction*>("SaveExperiment1")->trigger();
        // The box opens with the focus in its list; one Tab leads to the comment, so "draft" is
        // typed there.
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "draft");
        QCOMPARE(model->commentBox.text(), "draft");
        tabTo(*window, focus);

        press(Qt::Key_Escape);
        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
        QVERIFY(widgetNamed(*window, "Panel1")->isEnabled());
        QVERIFY(!model->state.commentEntered);
        // The focus leaves the closed box for the first control the keyboard reaches.
        QCOMPARE(focusedControl(*window), focus == "measurecb" ? focus : QStringLiteral("typenb"));

        // With the box closed, Escape does nothing.
        const RenderCounts before = model->renders();
        press(Qt::Key_Escape);
        // Equal render counts show that the key caused no drawing, which the hidden box alone
        // would not prove.
        QCOMPARE(model->renders(), before);
        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
    }

    void ctrlCCopiesThePictureThatCopyWould_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("side view") << 0 << "csim";
        QTest::newRow("top view") << 1 << "basecolorim";
        QTest::newRow("soap film") << 2 << "soapbdim";
    }

    void ctrlCCopiesThePictureThatCopyWould()
    {
        QFETCH(int, page);
        QFETCH(QString, picture);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text makes it visible below whether the first Ctrl+C left the clipboard alone.
        clipboard->setText("before");
        widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(page);

        // No picture has been under the pointer yet: nothing to copy.
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        // The picture has to be on the page chosen above, or the pointer would not come over it.
        QTest::mouseMove(widgetNamed(*window, picture.toLatin1().constData()), QPoint(200, 60));
        // The pointer moves on; the picture it was over is still the one copied.
        QTest::mouseMove(window->centralWidget(), QPoint(500, 470));
        press(Qt::Key_C, Qt::ControlModifier);
        const auto* copied = static_cast<const Picture*>(model->findControl(picture.toStdString()));
        // QImages of different pixel formats compare as unequal, and the clipboard may return
        // another format than the one put in.
        QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), toImage(*copied));
    }

    void ctrlCInTheCommentCopiesItsText()
    {
        // Puts a picture under the pointer first, so that Ctrl+C would have one to copy. The test
        // then shows that the comment's text goes first while the comment has the focus.
        QTest::mouseMove(widgetNamed(*window, "basecolorim"), QPoint(200, 60));
        window->findChild<QAction*>("SaveExperiment1")->trigger();
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "fringes");
        // Ctrl+C in a text box copies the selection, so the whole text is selected beforehand.
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("fringes"));
    }

    void focusShowsOnEachControlOnlyWhileItHasIt_data()
    {
        QTest::addColumn<int>("page"); // -1: the save box, open
        QTest::newRow("wedge page") << 0;
        QTest::newRow("rings page") << 1;
        QTest::newRow("soap film page") << 2;
        QTest::newRow("save box") << -1;
    }

    void focusShowsOnEachControlOnlyWhileItHasIt()
    {
        QFETCH(int, page);
        if (page < 0) {
            window->findChild<QAction*>("SaveExperiment1")->trigger();
        } else {
            widgetNamed<QTabWidget>(*window, "typenb")->setCurrentIndex(page);
            // Gives the three pages the same starting point; the save box takes the focus by
            // itself as it opens.
            widgetNamed(*window, "exitbt")->setFocus(Qt::TabFocusReason);
        }
        // The soap film would change under the check.
        model->drainTimer.enabled = false;
        QWidget* first = QApplication::focusWidget();
        QList<QWidget*> cycle{first};
        // Tab is pressed before each test of the condition, so the body sees each new stop once
        // and the loop ends when the first comes round again. It relies on Tab leading back there.
        for (press(Qt::Key_Tab); QApplication::focusWidget() != first; press(Qt::Key_Tab))
            cycle << QApplication::focusWidget();

        // Steps back to the stop before the first. Each pass of the loop below starts this way,
        // with the focus one stop before the widget it examines.
        press(Qt::Key_Backtab);
        for (QWidget* widget : cycle) {
            // A text box shows the focus by its caret, which blinks.
            if (widget->objectName() == "Memo1") {
                // A single Tab puts the focus on the text box, which is the stop before the next
                // widget, so the following pass starts as it should.
                press(Qt::Key_Tab);
                continue;
            }
            QVERIFY(!widget->hasFocus());
            const QImage atRest = widget->grab().toImage();
            // Tab moves onto the widget and a second Tab past it, with a grab compared after each.
            // Backtab then returns to the widget, which is the stop before the next one in the
            // list.
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), widget);
            QVERIFY2(widget->grab().toImage() != atRest, qPrintable(widget->objectName() + " shows no focus"));
            press(Qt::Key_Tab);
            QVERIFY2(widget->grab().toImage() == atRest, qPrintable(widget->objectName() + " keeps a mark"));
            press(Qt::Key_Backtab);
        }
    }

private:
    // Owns the window; model is only a view into it.
    std::unique_ptr<MainWindow> window;
    MainWindowModel* model = nullptr;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
