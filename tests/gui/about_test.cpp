#include "control_look.h"
#include "shown_window.h"

#include "window/about_box.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace fringolab;

namespace {

struct ShownAbout {
    QString title;
    QString text;
};

// Help > About as the window shows it, closed again.
ShownAbout openAbout(const MainWindow& window)
{
    ShownAbout shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = {box->windowTitle(), box->text()};
            box->close();
        }
    });
    widgetNamed<QAction>(window, "About1")->trigger();
    return shown;
}

} // namespace

// The About box names the version the project was built as, and the licence
// that the LICENSE file and the package name, in the window's language.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void namesVersionAndLicence()
    {
        const auto window = showWindow();
        const QString shown = openAbout(*window).text;

        QVERIFY2(shown.contains(QStringLiteral("Fringolab " FRINGOLAB_PROJECT_VERSION)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("GNU General Public License, version 3 or later")), qPrintable(shown));
        QVERIFY(window->isVisible());
    }

    void speaksTheWindowsLanguage()
    {
        const auto window = showWindow();
        window->model().language = Language::German;
        QCOMPARE(openAbout(*window).title, toQString(Language::German, aboutTitle));
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
