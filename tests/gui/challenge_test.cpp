/*
 * Plays one challenge from joining to ending through the menu actions and checks the window at
 * each stage. A DialogAnswerer polls for the modal dialogs an action opens, so it must exist
 * before trigger() is called.
 */
#include "dialog_answerer.h"
#include "shown_window.h"

#include "window/challenge.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace fringolab;

// The Challenge menu on the desktop: a challenge joined by its code through
// the program's text dialog, answered, and ended.
class ChallengeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    void aChallengeJoinedByItsCodeHidesTheWavelengthUntilItEnds()
    {
        auto* label = widgetNamed<QLabel>(*window, "Wavelengthlb");
        auto* slider = widgetNamed<QScrollBar>(*window, "wlsb");
        // Saved now because joining overwrites both, and ending has to bring them back.
        const QString shownBefore = label->text();
        const int positionBefore = slider->value();
        {
            // The braces end this answerer before the next starts; two polling at once could act
            // on the same dialog.
            DialogAnswerer answerer(QStringLiteral("W-0042"));
            window->findChild<QAction*>("JoinChallenge1")->trigger();
            QCOMPARE(answerer.messages.size(), 1);
            QVERIFY(answerer.messages[0].startsWith("Challenge W-0042: find the wavelength"));
        }
        QCOMPARE(label->text(), QStringLiteral("Wavelength= ? nm"));
        // At its minimum, the thumb gives no hint of the wavelength.
        QCOMPARE(slider->value(), slider->minimum());
        QVERIFY(!slider->isEnabled());
        QVERIFY(!window->findChild<QAction*>("SaveExperiment1")->isEnabled());

        {
            // The answer has a decimal comma, and no measurement precedes it, which the reply must
            // mention.
            DialogAnswerer answerer(QStringLiteral("512,5"));
            window->findChild<QAction*>("Answer1")->trigger();
            QCOMPARE(answerer.messages.size(), 1);
            QVERIFY2(answerer.messages[0].contains("your readings give none yet"), qPrintable(answerer.messages[0]));
        }

        window->findChild<QAction*>("EndChallenge1")->trigger();
        QCOMPARE(label->text(), shownBefore);
        QCOMPARE(slider->value(), positionBefore);
        QVERIFY(slider->isEnabled());
        QVERIFY(!window->findChild<QAction*>("Answer1")->isEnabled());
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(ChallengeTest)
#include "challenge_test.moc"
