/*
 * Replays the same user actions twice, as synthetic mouse and key events on a real window and as
 * text events run by the scene driver, then compares the two end states. Each data row pairs an
 * act on the window with the matching event list. The driver's state file is read into a map from
 * "control.property" to text, the window's model is described in the same form, and a third map is
 * built from the widgets. Model and driver must match in full, while the widget map only has to
 * agree on the entries it has.
 */
#include "shown_window.h"

#include "session/state_facts.h"
#include "support/scene_process.h"
#include "support/scratch_folder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

using namespace fringolab;

namespace {

using Facts = std::map<std::string, std::string>;

// What the driver adds of its own to the window's state: what it was asked.
Facts withoutPlatformRecord(Facts facts)
{
    // The model's description has no such keys, so leaving them in would fail both the lookup of
    // each driver key and the comparison of sizes.
    for (const char* key : {"aboutShown", "physicsGuidePage", "exitRequest"})
        facts.erase(key);
    return facts;
}

std::string flag(bool value)
{
    // Facts are compared as text, so a flag has to be spelt exactly as in the driver's state file.
    return value ? "1" : "0";
}

// What the widgets show, in the driver's terms: each control's caption,
// whether it is visible and enabled itself, and its value.
Facts shownFacts(const MainWindow& window)
{
    Facts facts;
    // Walks the model's controls rather than the widget tree. A control and its Qt object are
    // matched by name: the object name must equal the control's name.
    for (const Control* control : window.model().controls()) {
        const std::string prefix = control->name() + ".";
        if (control->kind() == ControlKind::MenuItem) {
            // Menu items are QActions, not widgets, so they need a lookup of their own and never
            // reach the casts further down.
            const auto* action = window.findChild<QAction*>(QString::fromStdString(control->name()));
            if (!action)
                continue; // a separator
            facts[prefix + "caption"] = action->text().toStdString();
            facts[prefix + "visible"] = flag(action->isVisible());
            facts[prefix + "enabled"] = flag(action->isEnabled());
            if (action->isCheckable())
                facts[prefix + "checked"] = flag(action->isChecked());
            continue;
        }
        // Each kind that passes here needs a widget of the same name, because the result of the
        // lookup is dereferenced at once.
        if (!hasPlace(control->kind()))
            continue;
        const QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(control->name()));
        // isHidden reads the widget's own setting. isVisible would also be false for a control on
        // a tab page that is not selected, although the control itself was never hidden.
        facts[prefix + "visible"] = flag(!widget->isHidden());
        // This attribute is set when the widget itself was disabled. isEnabled would also report a
        // widget as disabled merely because its parent is.
        facts[prefix + "enabled"] = flag(!widget->testAttribute(Qt::WA_ForceDisabled));
        // A widget of a class not listed here contributes only the two flags above.
        if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
            facts[prefix + "caption"] = box->text().toStdString();
            facts[prefix + "checked"] = flag(box->isChecked());
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            facts[prefix + "caption"] = radio->text().toStdString();
            facts[prefix + "checked"] = flag(radio->isChecked());
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            facts[prefix + "caption"] = button->text().toStdString();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            facts[prefix + "caption"] = label->text().toStdString();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            facts[prefix + "caption"] = group->title().toStdString();
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            facts[prefix + "itemindex"] = std::to_string(list->currentIndex());
        } else if (const auto* bar = qobject_cast<const QScrollBar*>(widget)) {
            facts[prefix + "position"] = std::to_string(bar->value());
        } else if (const auto* notebook = qobject_cast<const QTabWidget*>(widget)) {
            facts[prefix + "page"] = std::to_string(notebook->currentIndex());
        }
    }
    return facts;
}

void clickWidget(MainWindow& window, const char* name)
{
    QWidget* widget = widgetNamed(window, name);
    // Aims near the left edge at half height, where a check box or radio button has its indicator.
    // Its clickable part can be narrower than the widget, so a click in the centre might miss.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
}

// Item by item with the arrow keys, each one a choice.
void chooseItem(MainWindow& window, const char* name, int item)
{
    auto* list = widgetNamed<QComboBox>(window, name);
    list->setFocus(Qt::MouseFocusReason);
    // The item must exist in the list, or the loop never ends. Going from 0 to 2 passes through 1,
    // which is why the rows name "select objectcb 1" before "select objectcb 2".
    while (list->currentIndex() != item)
        QTest::keyClick(list, list->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
}

void clickTab(MainWindow& window, int page)
{
    // The tab bar is a child of the notebook, and tabRect is in the bar's own coordinates, so the
    // click has to go to the bar.
    QTabBar* tabs = widgetNamed<QTabWidget>(window, "typenb")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

void pressKeys(MainWindow& window, const char* name, const std::vector<QKeyCombination>& keys)
{
    QWidget* widget = widgetNamed(window, name);
    widget->setFocus(Qt::TabFocusReason);
    for (const QKeyCombination key : keys)
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
}

} // namespace

using Action = std::function<void(MainWindow&)>;
// The test table keeps its cells as QVariants, so addColumn and QFETCH need Action as a meta type.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

// The same user events in the window and in the scene driver leave the same
// state: the window's model holds the driver's facts, and every widget shows
// what the facts say.
class FrontEndStatesTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheDriversState_data()
    {
        QTest::addColumn<Action>("act");
        QTest::addColumn<QStringList>("events");
        // With nothing done on either side, a failure in this row points to the start-up values
        // and not to the handling of an event.
        QTest::newRow("at start-up") << Action([](MainWindow&) {}) << QStringList{};
        QTest::newRow("material Y in white light") << Action([](MainWindow& window) {
            chooseItem(window, "objectcb", 2);
            clickWidget(window, "wcb");
        }) << QStringList{"select objectcb 1", "select objectcb 2", "click wcb"};
        QTest::newRow("cone lens by keyboard in black and white") << Action([](MainWindow& window) {
            clickTab(window, 1);
            chooseItem(window, "curvecb", 2);
            // From 40, two Right keys give 41 and 42, and Page Down adds 20 to give 62. The driver
            // is told each position on the way, not just the last.
            pressKeys(window, "radiussb", {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown});
            clickWidget(window, "bwcb");
        }) << QStringList{"tab 1", "select curvecb 1", "select curvecb 2", "scroll radiussb 41", "scroll radiussb 42",
                          "scroll radiussb 62", "click bwcb"};
        QTest::newRow("wavelength a whole nanometre up and down") << Action([](MainWindow& window) {
            // Ctrl and Shift both turn an arrow key into a whole-nanometre step. The driver gets a
            // direction here instead of a position, and the three steps leave the slider one
            // nanometre up.
            pressKeys(window, "wlsb", {Qt::ControlModifier | Qt::Key_Right, Qt::ControlModifier | Qt::Key_Right,
                                       Qt::ShiftModifier | Qt::Key_Left});
        }) << QStringList{"step wlsb +1", "step wlsb +1", "step wlsb -1"};
        QTest::newRow("soap film in transmitted light with its cross-section") << Action([](MainWindow& window) {
            clickTab(window, 2);
            clickWidget(window, "refractrb");
            clickWidget(window, "Crosscb");
            clickWidget(window, "Stopbt");
        }) << QStringList{"tab 2", "click refractrb", "click Crosscb", "click Stopbt"};
        QTest::newRow("black and white, undone by white light") << Action([](MainWindow& window) {
            clickWidget(window, "bwcb");
            clickWidget(window, "wcb");
        }) << QStringList{"click bwcb", "click wcb"};
        QTest::newRow("everything set back by View, Reset") << Action([](MainWindow& window) {
            clickWidget(window, "measurecb");
            clickTab(window, 2);
            clickWidget(window, "Crosscb");
            // Menu commands are triggered without opening the menu; the driver's word for the same
            // thing is "click".
            window.findChild<QAction*>(QStringLiteral("SpectralColours1"))->trigger();
            window.findChild<QAction*>(QStringLiteral("Reset1"))->trigger();
        }) << QStringList{"click measurecb", "tab 2", "click Crosscb", "click SpectralColours1", "click Reset1"};
        QTest::newRow("save box with a comment typed") << Action([](MainWindow& window) {
            window.findChild<QAction*>(QStringLiteral("SaveExperiment1"))->trigger();
            QWidget* comment = widgetNamed(window, "Memo1");
            // The click stands for the driver's "focus" event, and the five key clicks after it
            // for its single "type" event.
            QTest::mouseClick(comment, Qt::LeftButton);
            QTest::keyClicks(comment, "Rings");
        }) << QStringList{"click SaveExperiment1", "focus Memo1", "type Memo1 Rings"};
    }

    void windowShowsTheDriversState()
    {
        QFETCH(Action, act);
        QFETCH(QStringList, events);
        // The soap film drains by the clock in the window; the driver's
        // scenes hold no ticks, so the clock is held off from the start.
        auto window = std::make_unique<MainWindow>();
        // Must come before events are processed, or a tick could get through. Blocking the signals
        // leaves the timer itself running, so only its effect on the window is held off.
        window->findChild<QTimer*>(QStringLiteral("Soaptr"))->blockSignals(true);
        window->showCentred();
        window->activateWindow();
        // Widgets get the keyboard focus only in an active window, so the actions have to wait for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        act(*window);

        testing::ScratchFolder scratch;
        std::vector<std::string> scene;
        for (const QString& event : events)
            scene.push_back(event.toStdString());
        const testing::SceneRun run = testing::runScene(scratch.path() / "out", scene, scratch.path());
        // Checked before the state file is read, so that a failed run is reported with its own
        // messages and not as a list of missing facts.
        QVERIFY2(run.exitCode == 0, run.errors.c_str());
        const Facts driver = withoutPlatformRecord(testing::readStateFile(scratch.path() / "out" / "state.txt"));

        // The model holds the driver's state...
        const Facts model = describeStateFacts(window->model());
        for (const auto& [key, value] : driver) {
            const auto held = model.find(key);
            QVERIFY2(held != model.end() && held->second == value,
                     (key + ": the window's model holds " + (held == model.end() ? "nothing" : held->second) +
                      ", the driver " + value).c_str());
        }
        // Each driver key was found in the model above, so equal sizes mean that the model has no
        // keys of its own.
        QCOMPARE(model.size(), driver.size());
        // ...and the widgets show it.
        for (const auto& [key, shown] : shownFacts(*window)) {
            // Sizes are not compared here, as the driver may record facts that shownFacts does not
            // collect. A fact shown by a widget but unknown to the driver still fails.
            const auto expected = driver.find(key);
            QVERIFY2(expected != driver.end(), key.c_str());
            QVERIFY2(shown == expected->second, (key + ": the window shows " + shown + ", the driver " +
                                                 expected->second).c_str());
        }
    }
};

QTEST_MAIN(FrontEndStatesTest)

#include "front_end_states_test.moc"
