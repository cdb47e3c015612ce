/*
 * Compares the main window, as it stands after starting, with fixed numbers for geometry,
 * captions, visibility, colours, fonts and painted pixels. Each test gets a window of its own:
 * init builds it and cleanup destroys it, so a change made by one test can't reach the next.
 * Widgets are fetched by name, and their places are compared both inside the parent and on the
 * client area below the menu bar. A test with a _data partner runs once for each row of that
 * table.
 */
#include "shown_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace fringolab;

namespace {

// The casts are tried in turn, and the first that fits decides which property counts as the
// caption. A widget of another kind, such as a scroll bar or a line of tabs, ends in a null
// string.
QString shownText(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    return {};
}

} // namespace

// The window as built from the model and started up: places, captions,
// colours and fonts as the user sees them.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    void windowIsFixedSizeWithItsCaption()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Fringolab"));
        // The central widget's size leaves out the menu bar, so the whole window is taller than
        // 491.
        QCOMPARE(window->centralWidget()->size(), QSize(573, 491));
        // Equal smallest and largest sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->menuBar()->isVisible());
        // The client area starts right under the menu bar; the client positions in the table below
        // count from there.
        QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");      // inside the parent
        QTest::addColumn<QPoint>("onClient");  // top-left on the window's client area
        QTest::addColumn<QString>("text");

        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 8, 559, 153) << QPoint(8, 8) << "Cross Section";
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(8, 176, 559, 153) << QPoint(8, 176) << "Zoomed-In Top View";
        // The two positions check each other: (2, 18) inside a box at (8, 8) gives (10, 26) on the
        // client area. The next row has the same place in a box at (8, 176) and so gives (10,
        // 194).
        QTest::newRow("csim") << "csim" << QRect(2, 18, 555, 133) << QPoint(10, 26) << "";
        QTest::newRow("basecolorim") << "basecolorim" << QRect(2, 18, 555, 133) << QPoint(10, 194) << "";
        QTest::newRow("Panel1") << "Panel1" << QRect(8, 336, 417, 145) << QPoint(8, 336) << "";
        QTest::newRow("typenb") << "typenb" << QRect(8, 13, 401, 97) << QPoint(16, 349) << "";
        QTest::newRow("wlsb") << "wlsb" << QRect(128, 115, 121, 17) << QPoint(136, 451) << "";
        QTest::newRow("wcb") << "wcb" << QRect(16, 115, 97, 17) << QPoint(24, 451) << "&White Light";
        QTest::newRow("measurecb") << "measurecb" << QRect(456, 344, 97, 17) << QPoint(456, 344) << "&Measure";
        QTest::newRow("bwcb") << "bwcb" << QRect(431, 400, 129, 17) << QPoint(431, 400) << " &Black and white";
        QTest::newRow("exitbt") << "exitbt" << QRect(497, 424, 57, 57) << QPoint(497, 424) << "";
        // A null QPoint() switches the client check off for this row and the four after it.
        // QPoint(0, 0) is null too, so a control expected in that very corner could not be checked
        // this way.
        QTest::newRow("Thicknesslb") << "Thicknesslb" << QRect(176, 4, 169, 16) << QPoint() << QString::fromUtf8("Thickness (T): 500 \u00B5m");
        QTest::newRow("objectcb") << "objectcb" << QRect(8, 16, 137, 24) << QPoint() << "";
        QTest::newRow("dipbt") << "dipbt" << QRect(24, 8, 129, 25) << QPoint() << "&Dip in Soap";
        QTest::newRow("refractrb") << "refractrb" << QRect(280, 16, 113, 17) << QPoint() << "Tr&ansmitted";
        QTest::newRow("Crosscb") << "Crosscb" << QRect(192, 40, 161, 17) << QPoint() << "Show &Cross Section";
        // This box and the controls in it are hidden at the start. Their geometry is set all the
        // same, so it can be compared without opening the box.
        QTest::newRow("Savegb") << "Savegb" << QRect(168, 88, 257, 193) << QPoint(168, 88) << "Save Options";
        QTest::newRow("Memo1") << "Memo1" << QRect(8, 64, 241, 81) << QPoint(176, 152) << "";
        QTest::newRow("Cancelbt") << "Cancelbt" << QRect(160, 158, 75, 25) << QPoint(328, 246) << "&Cancel";
    }

    void controlsSitAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QPoint, onClient);
        QFETCH(QString, text);
        // The byte array from toLatin1 lives until the end of this statement, long enough for the
        // lookup; a pointer to its data kept for later would dangle.
        const QWidget* widget = widgetNamed(*window, name.toLatin1().constData());
        QCOMPARE(widget->geometry(), place);
        // Controls on the notebook pages sit inside the page, wherever Qt puts it.
        if (!onClient.isNull())
            QCOMPARE(onClientArea(*window, widget), onClient);
        QCOMPARE(shownText(widget), text);
    }

    void labelsSizedToTheirTextKeepTheirLeftEdge()
    {
        const auto* label = widgetNamed<QLabel>(*window, "Wavelengthlb");
        QCOMPARE(label->text(), QStringLiteral("Wavelength= 452 nm"));
        QCOMPARE(label->x(), 264);
        // Only the left edge is fixed. The width must follow the text in the font in use, so the
        // right edge may move.
        QCOMPARE(label->width(), label->sizeHint().width());
        // Were the size hint 88 by chance, a label stuck at that width would pass the line above
        // unnoticed.
        QVERIFY(label->width() != 88);
    }

    void onlyTheControlsMeantToShowAreShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        for (const char* hidden : {"colourim", "buim1", "wedgebt", "newtonbt", "soapbt", "probt", "soapbg", "Savegb",
                                   "crossim"})
            QTest::newRow(hidden) << hidden << false;
        for (const char* shown : {"csim", "buim", "basecolorim", "lengthlb", "exitbt", "wlsb", "Wavelengthlb"})
            QTest::newRow(shown) << shown << true;
    }

    void onlyTheControlsMeantToShowAreShown()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        // isVisible also asks for every ancestor to be shown, so a control in a hidden box or on a
        // notebook page at the back counts as not shown even if nobody hid the control itself.
        QCOMPARE(widgetNamed(*window, name.toLatin1().constData())->isVisible(), shown);
    }

    void topViewCoversItsCleanCopy()
    {
        const QWidget* top = widgetNamed(*window, "basecolorim");
        const QWidget* box = top->parentWidget();
        // childAt returns the topmost visible child at a point in the box's own coordinates, the
        // same ones geometry uses. For a picture at (2, 18) of 555 by 133 the centre is (279, 84).
        // If the stacking order changed, the sibling lying above would come back instead.
        QCOMPARE(box->childAt(top->geometry().center()), top);
    }

    void coloursAndFonts()
    {
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(254, 254, 199));
        for (const char* name : {"GroupBox1", "GroupBox2", "soapbg", "Panel1", "Savegb"}) {
            const QWidget* widget = widgetNamed(*window, name);
            // The palette colour alone paints nothing on a plain child widget; without this flag
            // the parent's colour would show through.
            QVERIFY2(widget->autoFillBackground(), name);
            QCOMPARE(widget->palette().color(QPalette::Window), QColor(169, 150, 109));
        }

        // QFontInfo tells which font the system really matched, while QFont would only repeat what
        // was asked for.
        const QFontInfo windowFont(widgetNamed(*window, "measurecb")->font());
        QCOMPARE(windowFont.pixelSize(), 13);
        QVERIFY(windowFont.bold());
        // Liberation Sans has the same advances as Arial, so either family keeps the layout.
        QVERIFY2(windowFont.family() == "Arial" || windowFont.family() == "Liberation Sans",
                 qPrintable(windowFont.family()));

        const QFontInfo smallLabel(widgetNamed(*window, "Label2")->font());
        QCOMPARE(smallLabel.pixelSize(), 11);
        QVERIFY(!smallLabel.bold());

        const QFontInfo tabs(widgetNamed<QTabWidget>(*window, "typenb")->tabBar()->font());
        QCOMPARE(tabs.pixelSize(), 11);
        QVERIFY(!tabs.bold());
    }

    void picturesShowTheModelsBitmaps()
    {
        const QImage shown = widgetNamed(*window, "basecolorim")->grab().toImage();
        const Bitmap& drawn = window->model().topView.canvas().bitmap();
        // Equal sizes mean one screen pixel for each bitmap pixel, which the comparison by
        // position below needs.
        QCOMPARE(shown.size(), QSize(drawn.width(), drawn.height()));
        // The first and third points are opposite corners of the 555 by 133 picture, so a shift or
        // a cut edge would show there.
        for (QPoint at : {QPoint(0, 0), QPoint(100, 60), QPoint(554, 132), QPoint(300, 10)}) {
            const Colour colour = drawn.row(at.y())[at.x()];
            // Red sits in the lowest byte, then green, then blue: 0x6D96A9 reads as (169, 150,
            // 109). Blue is taken without a mask, so the byte above it has to be zero.
            QCOMPARE(shown.pixelColor(at), QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
        }
    }

private:
    std::unique_ptr<MainWindow> window;
};

// The class with Q_OBJECT stands in a source file, not a header, so moc's output has to be
// included after it.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
