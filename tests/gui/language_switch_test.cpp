/*
 * Opens the intensity profile, readings and physics guide windows, changes the language through
 * the dialog and checks that they are shown in German with their place and settings kept. It then
 * makes a new main window to see that the choice was remembered, and switches back to English. The
 * settings folder and environment are prepared before the first window exists, because the
 * starting language depends on them.
 */
#include "control_look.h"
#include "intensity_profile_window.h"
#include "readings_window.h"
#include "physics_guide.h"
#include "shown_window.h"

#include "language/phrasebook.h"
#include "session/view_commands.h"
#include "window/intensity_profile.h"
#include "window/measurement_lab.h"
#include "window/physics_guide.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QInputDialog>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace fringolab;

// View > Language reaches every window of the desktop while it runs, and the
// window starts in the language it remembered.
class LanguageSwitchTest : public QObject {
    Q_OBJECT

    // The language chosen in View > Language's dialog, by its own name.
    static void chooseLanguage(MainWindow& window, const QString& name)
    {
        // Queued before the trigger, which does not return until the dialog is closed. The
        // callback runs in the dialog's own event loop, fills in the name and accepts. The name is
        // captured by value.
        QTimer::singleShot(0, [name] {
            if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                dialog->setTextValue(name);
                dialog->accept();
            }
        });
        widgetNamed<QAction>(window, "Language1")->trigger();
    }

    // Takes the expected text from the phrasebook, so rewording a translation does not break the
    // test.
    static QString german(std::string_view english) { return toQString(localise(Language::German, english)); }

private slots:
    // The remembered language goes to a folder of the test's own.
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toUtf8());
        // Makes the first start English whatever the machine's own language is.
        qputenv("LANGUAGE", "en");
    }

    void reachesTheOpenWindowsAndIsRemembered()
    {
        auto window = showWindow();
        widgetNamed<QAction>(*window, "IntensityProfile1")->trigger();
        widgetNamed<QAction>(*window, "PhysicsGuide1")->trigger();
        widgetNamed<QAction>(*window, "Readings1")->trigger();
        // This value, the guide's page and the profile's unit are set so that they can be
        // recognised after the switch.
        window->readings()->findChild<QSpinBox*>(QStringLiteral("fringe"))->setValue(4);
        IntensityProfileWindow* profile = window->intensityProfile();
        QVERIFY(profile && profile->isVisible());
        QCOMPARE(profile->windowTitle(), toQString(intensityProfileTexts.title));
        auto* guide = window->findChild<PhysicsGuide*>(QStringLiteral("PhysicsGuide"));
        QVERIFY(guide);
        guide->showPage("rings.html");
        const QRect place = profile->geometry();
        profile->findChild<QComboBox*>(QStringLiteral("unit"))->setCurrentIndex(1);

        // profile and guide are fetched again after this, as the earlier pointers belong to the
        // windows being replaced.
        chooseLanguage(*window, QStringLiteral("Deutsch"));
        QCOMPARE(window->model().language, Language::German);

        // Made again in German, where and as it was.
        profile = window->intensityProfile();
        QVERIFY(profile && profile->isVisible());
        QCOMPARE(profile->geometry(), place);
        QCOMPARE(profile->findChild<QComboBox*>(QStringLiteral("unit"))->currentIndex(), 1);
        QVERIFY(window->readings() && window->readings()->isVisible());
        QCOMPARE(window->readings()->windowTitle(), german(readingsTexts.title));
        QCOMPARE(window->readings()->findChild<QSpinBox*>(QStringLiteral("fringe"))->value(), 4);
        QCOMPARE(profile->windowTitle(), german(intensityProfileTexts.title));
        // The chart formats its numbers with its own locale, so translated texts alone would not
        // give a decimal comma.
        QCOMPARE(profile->chart()->locale().decimalPoint(), QStringLiteral(","));
        guide = window->findChild<PhysicsGuide*>(QStringLiteral("PhysicsGuide"));
        QVERIFY(guide && guide->isVisible());
        // The page that was open is kept, but comes from the German folder.
        QCOMPARE(guide->browser()->source(), QUrl(QStringLiteral("qrc:/guide/de/rings.html")));
        QCOMPARE(guide->windowTitle(), german(physicsGuideTexts.title));
        // Qt's own dialog buttons, from Qt's translations.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        // The View menu's own commands too.
        QCOMPARE(widgetNamed<QAction>(*window, "ZoomIn")->text(),
                 german(viewCommandText(ViewCommand::ZoomIn).caption));

        // The next start is in German, whatever the environment says.
        window.reset();
        // The old window is destroyed first, so the new one can only go by what was stored.
        // LANGUAGE still says "en", so German cannot come from there.
        window = showWindow();
        QCOMPARE(window->model().language, Language::German);
        QCOMPARE(window->menuBar()->actions().first()->text(), german("&File"));
        chooseLanguage(*window, QStringLiteral("English"));
        QCOMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
        // With Qt's German translation gone, translate returns the English source text.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

private:
    // A member, so the folder outlives the windows of the test; QTemporaryDir deletes it when the
    // test object is destroyed.
    QTemporaryDir settingsFolder;
};

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
