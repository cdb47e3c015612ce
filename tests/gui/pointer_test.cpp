/*
 * Sends mouse moves, clicks and key presses to the shown window and reads the effect from the
 * model behind it. A move over a picture makes it the active one, a click starts a measurement,
 * and a right click opens the menu whose Copy takes the active picture. That is why the tests move
 * the pointer before they click. The model belongs to the window, so init fetches it anew for each
 * test.
 */
#include "bitmap_image.h"
#include "shown_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

using namespace fringolab;

// The pointer over the pictures and over the window's bare background, and
// the pictures' Copy menu.
class PointerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = showWindow();
        model = &window->model();
    }
    void cleanup() { window.reset(); }

    void moveOverAPictureMakesItTheActiveOne()
    {
        QTest::mouseMove(widgetNamed(*window, "basecolorim"), QPoint(50, 50));
        // The addresses are compared: activeImage must point at the model's own picture object.
        QCOMPARE(model->state.activeImage, &model->topView);
        QTest::mouseMove(widgetNamed(*window, "csim"), QPoint(50, 50));
        QCOMPARE(model->state.activeImage, &model->sideView);
    }

    // A release over a picture starts a measurement (phase 1); only a move over
    // the bare window ends it, with a redraw.
    void onlyTheBareBackgroundEndsAMeasurement_data()
    {
        QTest::addColumn<QPoint>("at"); // on the client area
        QTest::addColumn<bool>("ends");
        QTest::newRow("bare corner") << QPoint(2, 2) << true;
        // The upper box ends at y 160 and the lower one starts at 176, so y 170 falls in the gap.
        QTest::newRow("between the group boxes") << QPoint(300, 170) << true;
        QTest::newRow("right of the panel") << QPoint(440, 460) << true;
        // The box's left edge is at x 8, so this point is on the box itself, just outside the
        // picture in it.
        QTest::newRow("group box frame") << QPoint(9, 100) << false;
        QTest::newRow("group box caption") << QPoint(30, 12) << false;
        QTest::newRow("panel bevel") << QPoint(10, 400) << false;
        QTest::newRow("label") << QPoint(470, 375) << false;
        QTest::newRow("check box") << QPoint(470, 352) << false;
    }

    void onlyTheBareBackgroundEndsAMeasurement()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, ends);
        QWidget* picture = widgetNamed(*window, "csim");
        QTest::mouseMove(picture, QPoint(100, 40));
        // The click includes the release that brings the ruler to phase 1, the state each row
        // starts from.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(model->state.rulerPhase, 1);
        // A copy of the counts, taken after the click, so that the difference below holds just the
        // redraws caused by the next move.
        const RenderCounts before = model->renders();

        QTest::mouseMove(window->centralWidget(), at);

        QCOMPARE(model->state.rulerPhase, ends ? 0 : 1);
        // The window starts with the air wedge, so its count is the one that shows the redraw.
        QCOMPARE((model->renders() - before).airWedge, ends ? 1 : 0);
    }

    // A label passes a move made with a button held on to the window; it still
    // happened over the label.
    void draggingOverALabelIsNotTheBareBackground()
    {
        QWidget* picture = widgetNamed(*window, "csim");
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 40));
        QWidget* label = widgetNamed(*window, "lengthlb");
        // The press has to land on the label first; without a button held down the label would
        // have nothing to pass on.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(label, QPoint(20, 6));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 6));
        QCOMPARE(model->state.rulerPhase, 1);
    }

    void measuringDrawsTheRulerOnTheScreen()
    {
        QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
        // A shortcut presses a check box with a short animation, so the tick comes only after the
        // event loop has run for a while. Hence the waiting form of the check.
        QTRY_VERIFY(model->measureCheckBox.checked());
        QWidget* picture = widgetNamed(*window, "basecolorim");
        QTest::mouseMove(picture, QPoint(100, 60));
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(picture, QPoint(300, 90));

        QCOMPARE(model->state.rulerEndX, 300);
        // QImages of different formats never compare as equal, so the grab is converted first.
        // Then the whole widget, ruler included, must match the model's picture pixel by pixel.
        QCOMPARE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32), toImage(model->topView));
        QVERIFY(widgetNamed(*window, "lengthlb")->isVisible());
    }

    void copyFromThePictureMenuPutsThePictureOnTheClipboard_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("cross section") << "csim";
        QTest::newRow("top view") << "basecolorim";
    }

    void copyFromThePictureMenuPutsThePictureOnTheClipboard()
    {
        QFETCH(QString, picture);
        QWidget* view = widgetNamed(*window, picture.toLatin1().constData());
        // Without this, a picture left by the row before could satisfy the final check.
        QGuiApplication::clipboard()->clear();

        QTest::mouseMove(view, QPoint(200, 70));
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(200, 70));
        // The menu is open but doesn't block the test, so it can be found as the active popup;
        // with no popup the cast gives null.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Copy, and below it the command that shows the picture alone.
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Copy"));
        QCOMPARE(menu->actions().back()->text(), QStringLiteral("&Present"));
        menu->actions().front()->trigger();
        // Triggering the action from code doesn't close the menu, and an open one would still be
        // the active popup later.
        menu->close();

        const Picture* active = model->state.activeImage;
        // The picture's name equals the widget's, which proves that the copy below is compared
        // with the right picture.
        QCOMPARE(QString::fromStdString(active->name()), picture);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), toImage(*active));
    }

    void copyOfTheSoapFilm()
    {
        QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
        QWidget* film = widgetNamed(*window, "soapbdim");
        // The film must be on the screen first, since the pointer events below are meant for a
        // shown widget.
        QVERIFY(film->isVisible());
        QTest::mouseMove(film, QPoint(280, 150));
        QCOMPARE(model->state.activeImage, &model->soapFilmView);
        QTest::mouseClick(film, Qt::RightButton, {}, QPoint(280, 150));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->actions().front()->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), toImage(model->soapFilmView));
    }

private:
    std::unique_ptr<MainWindow> window;
    // Borrowed from the window: it dangles after cleanup until the next init sets it.
    MainWindowModel* model = nullptr;
};

QTEST_MAIN(PointerTest)
#include "pointer_test.moc"
