/*
 * Reads a live window through Qt's accessibility interfaces, as an assistive tool would, and
 * compares roles, names, values, descriptions and visibility with fixed texts or with what the
 * model gives. A fresh window is built before each test and each data row, so the expected texts
 * can rely on the starting state: the wedge page, wavelength position 600 and a spacer of 500.
 * Later tests drive the window by keys and read the interfaces again, which shows that names and
 * states follow a change.
 */
#include "shown_window.h"

#include "window/accessible_text.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>


using namespace fringolab;

namespace {

// Qt caches and owns the interface it returns, so callers must not delete it, nor keep it after
// cleanup() has destroyed the widget.
QAccessibleInterface* accessibleOf(const MainWindow& window, const char* name)
{
    return QAccessible::queryAccessibleInterface(widgetNamed(window, name));
}

} // namespace

// What a screen reader finds in the window: names, roles, values and
// descriptions, as the window changes.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each data row too, so no row sees what an earlier one changed.
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    void controlsHaveNamesAndRoles_data()
    {
        // The values streamed into a row must match these columns in order and type; QtTest stores
        // a plain string literal as a QString.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tip"); // a tooltip, for a caption that does not explain the control
        // This is the micro sign U+00B5. The Greek letter mu looks the same but is another
        // character, and the comparison would fail with it.
        const QString micro = QString::fromUtf8("\u00B5m");
        QTest::newRow("exit") << "exitbt" << QAccessible::Button << "Exit" << true;
        // The number is the wavelength in the label, not the slider's position, which starts at
        // 600.
        QTest::newRow("wavelength") << "wlsb" << QAccessible::ScrollBar << "Wavelength 452 nm" << true;
        QTest::newRow("thickness") << "thicknesssb" << QAccessible::ScrollBar << "Thickness 500 " + micro << true;
        QTest::newRow("curvature") << "radiussb" << QAccessible::ScrollBar << "Curvature 40" << true;
        QTest::newRow("Measure") << "measurecb" << QAccessible::CheckBox << "Measure" << true;
        QTest::newRow("Black and white") << "bwcb" << QAccessible::CheckBox << "Black and white" << false;
        QTest::newRow("White Light") << "wcb" << QAccessible::CheckBox << "White Light" << false;
        QTest::newRow("Transmitted") << "refractrb" << QAccessible::RadioButton << "Transmitted" << false;
        QTest::newRow("Dip in Soap") << "dipbt" << QAccessible::Button << "Dip in Soap" << false;
        QTest::newRow("comment") << "Memo1" << QAccessible::EditableText << "Comment" << false;
        QTest::newRow("Cancel") << "Cancelbt" << QAccessible::Button << "Cancel" << false;
        QTest::newRow("side view") << "csim" << QAccessible::Graphic << "Cross section: air wedge, spacer 500 " + micro
                                   << false;
        QTest::newRow("top view") << "basecolorim" << QAccessible::Graphic
                                  << "Top view: air wedge, spacer 500 " + micro + ", 452 nm" << false;
        // No page is turned before the reading, so the soap film's picture must have its full name
        // while the wedge page is the current one.
        QTest::newRow("soap film") << "soapbdim" << QAccessible::Graphic << "Soap film, reflected light, draining"
                                   << false;
    }

    void controlsHaveNamesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(bool, tip);
        // Kept in a variable because constData() points into it, and the pointer is used in
        // several calls below.
        const QByteArray objectName = control.toLatin1();
        QAccessibleInterface* accessible = accessibleOf(*window, objectName.constData());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(widgetNamed(*window, objectName.constData())->toolTip().isEmpty(), !tip);
        // The widget and its model control share one object name, so a new row must name something
        // that exists on both sides.
        const Control& model = *window->model().findControl(control.toStdString());
        // The expected text comes from the same model function, so this checks that the
        // description reaches Qt, not how it is worded.
        QCOMPARE(accessible->text(QAccessible::Description),
                 QString::fromStdString(fringolab::accessibleDescription(window->model(), model)));
    }

    void tabsAreNamedByTheirCaptions()
    {
        QTabBar* tabs = widgetNamed<QTabWidget>(*window, "typenb")->tabBar();
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(tabs);
        QCOMPARE(row->role(), QAccessible::PageTabList);
        QStringList names;
        // A tab bar can have children that are not pages, such as its scroll buttons, so they are
        // picked out by role.
        for (int i = 0; i < row->childCount(); ++i)
            if (row->child(i)->role() == QAccessible::PageTab)
                names << row->child(i)->text(QAccessible::Name);
        // The names carry no & access-key marker. The extra parentheses keep the commas in the
        // braces from splitting the macro's arguments.
        QCOMPARE(names, (QStringList{"Wedge", "Newtons Rings", "Soap Film"}));
    }

    // Lists name themselves by their selected item, as is usual on this
    // platform; the label beside one says what it is for.
    void listsAreLabelled()
    {
        QAccessibleInterface* lens = accessibleOf(*window, "curvecb");
        QCOMPARE(lens->role(), QAccessible::ComboBox);
        QCOMPARE(lens->text(QAccessible::Value), QStringLiteral("Parabola"));
        // Each relation pairs an interface with the kind of relation; first is the label widget's
        // interface.
        const auto labels = lens->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Type of Lens"));

        QWidget* spacer = widgetNamed(*window, "objectcb");
        QCOMPARE(QAccessible::queryAccessibleInterface(spacer)->role(), QAccessible::ComboBox);
        QVERIFY(!spacer->toolTip().isEmpty());
        QVERIFY(!QAccessible::queryAccessibleInterface(spacer)->text(QAccessible::Description).isEmpty());
    }

    void sliderValueAndNameFollowTheKeys()
    {
        QWidget* slider = widgetNamed(*window, "wlsb");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
        // The interface reads the slider at each call, so the same pointer serves before and after
        // the key press.
        QAccessibleValueInterface* value = accessible->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 1536);
        QCOMPARE(value->currentValue().toInt(), 600);

        slider->setFocus(Qt::TabFocusReason);
        // One position is enough to change the name: the slider's 1536 positions span 296 to 696
        // nm, so 600 gives 452.25, shown as 452, and 601 gives 452.51, shown as 453.
        QTest::keyClick(slider, Qt::Key_Right, Qt::ControlModifier);

        QCOMPARE(value->currentValue().toInt(), 601);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Wavelength 453 nm"));
        // The top view shows the new wavelength, and says so.
        QCOMPARE(accessibleOf(*window, "basecolorim")->text(QAccessible::Name),
                 QString::fromUtf8("Top view: air wedge, spacer 500 \u00B5m, 453 nm"));
    }

    void picturesSayWhatTheyShowAndWhetherTheyAreOnTheScreen()
    {
        const auto name = [this](const char* picture) {
            return accessibleOf(*window, picture)->text(QAccessible::Name);
        };
        // A picture that another one covers has to count as invisible here too.
        const auto offScreen = [this](const char* picture) {
            return accessibleOf(*window, picture)->state().invisible;
        };
        // The clean copies lie under the pictures.
        QVERIFY(offScreen("buim"));
        QVERIFY(offScreen("buim1"));
        QVERIFY(!offScreen("csim"));
        QVERIFY(!offScreen("basecolorim"));

        QTabBar* tabs = widgetNamed<QTabWidget>(*window, "typenb")->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Right);
        // The wedge and the rings share this picture, so its name has to change with the page.
        QCOMPARE(name("basecolorim"), QStringLiteral("Top view: Newton's rings, parabola, curvature 40, 452 nm"));

        QTest::keyClick(tabs, Qt::Key_Right);
        QVERIFY(!offScreen("soapbdim"));
        QVERIFY(offScreen("Soapim"));
        // The film's box lies over the wedge and rings pictures.
        QVERIFY(offScreen("csim"));
        QVERIFY(offScreen("basecolorim"));

        // The key goes to the window, not to a button, and the click it causes may come a moment
        // later, so the name is polled.
        QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(name("soapbdim"), QStringLiteral("Soap film, transmitted light, draining"));
        QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
        // Pausing changes the last part of the name and must leave the chosen light as it was.
        QTRY_COMPARE(name("soapbdim"), QStringLiteral("Soap film, transmitted light, paused"));

        tabs->setFocus(Qt::TabFocusReason);
        // One step left of the soap film is the rings page, so the shared top view comes back into
        // sight.
        QTest::keyClick(tabs, Qt::Key_Left);
        QVERIFY(!offScreen("basecolorim"));
        QVERIFY(offScreen("soapbdim"));
    }

private:
    std::unique_ptr<MainWindow> window;
};

// The class is declared in this source file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
