/*
 * Drives the open and reset commands through their menu actions and compares the scroll bars, the
 * notebook and the messages with what is expected. A test writes an experiment file into a
 * temporary folder, sets up a DialogAnswerer with its name and then triggers the action. The
 * answerer has to exist before the trigger, because the command runs its dialogs before trigger
 * returns. It also collects the messages for checking afterwards.
 */
#include "dialog_answerer.h"
#include "shown_window.h"

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace fringolab;

// File > Open Experiment and View > Reset as the user meets them: the file
// dialog, the messages, and the widgets brought up to date.
class OpenAndResetTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    void openingAFileSetsTheWidgetsAndShowsTheComment()
    {
        // The text before the "Start Data" line is the comment, and the numbers follow it: 1 picks
        // the second notebook page, 72 goes to the radius and 900 to the wavelength.
        const QString fileName = writeFile("lesson.exp", "<b>Count</b> the rings\r\nStart Data\r\n1 2 72 900");
        DialogAnswerer answerer(fileName);
        trigger("OpenExperiment1");

        QCOMPARE(widgetNamed<QTabWidget>(*window, "typenb")->currentIndex(), 1);
        QCOMPARE(widgetNamed<QScrollBar>(*window, "radiussb")->value(), 72);
        QCOMPARE(widgetNamed<QScrollBar>(*window, "wlsb")->value(), 900);
        // The comment is shown as it stands, not as markup.
        QCOMPARE(answerer.messages, QStringList{
                                        QStringLiteral("The comment saved with %1:\n\n<b>Count</b> the rings").arg(fileName)});
        QVERIFY(answerer.allPlainText);
    }

    void aBadFileLeavesTheWidgetsAsTheyWere()
    {
        // Only the third number is out of range, so the message must name the wavelength, and the
        // scroll bar must stay at its starting 600.
        const QString fileName = writeFile("bad.exp", "Start Data\r\n0 500 99999");
        DialogAnswerer answerer(fileName);
        trigger("OpenExperiment1");

        QCOMPARE(answerer.messages,
                 QStringList{QStringLiteral("Cannot open file %1:\nThe wavelength setting 99999 lies outside its "
                                            "range, 0 to 1536.")
                                 .arg(fileName)});
        QVERIFY(answerer.allPlainText);
        QCOMPARE(widgetNamed<QScrollBar>(*window, "wlsb")->value(), 600);
        QCOMPARE(widgetNamed<QScrollBar>(*window, "thicknesssb")->value(), 500);
    }

    void resetBringsBackTheStartingWindow()
    {
        QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        // A radius other than 40 and an open save box give the reset something to undo.
        widgetNamed<QScrollBar>(*window, "radiussb")->setValue(150);
        trigger("SaveExperiment1");
        QVERIFY(widgetNamed(*window, "Savegb")->isVisible());

        trigger("Reset1");
        QCOMPARE(widgetNamed<QTabWidget>(*window, "typenb")->currentIndex(), 0);
        QCOMPARE(widgetNamed<QScrollBar>(*window, "radiussb")->value(), 40);
        QCOMPARE(widgetNamed<QScrollBar>(*window, "wlsb")->value(), 600);
        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
        QVERIFY(widgetNamed(*window, "Panel1")->isEnabled());

        // The window still answers the user afterwards.
        widgetNamed<QScrollBar>(*window, "thicknesssb")->setValue(700);
        // The scroll bar's new value must arrive in the model, which shows that the reset left the
        // two connected.
        QCOMPARE(window->model().state.thicknessTable[0], 700.0);
    }

private:
    // The name must belong to an action of the window, since findChild returns null for an unknown
    // one.
    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        // The file closes as it goes out of scope, so its bytes are on disk before the caller uses
        // the name.
        return file.fileName();
    }

    // Shared by all the tests of this object and deleted with it; a second file of the same name
    // would replace the first.
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(OpenAndResetTest)
#include "open_and_reset_test.moc"
