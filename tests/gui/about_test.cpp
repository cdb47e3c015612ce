#include "shown_window.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace fringolab;

// The About box names the version the project was built as, and the licence
// that the LICENSE file and the package name.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void namesVersionAndLicence()
    {
        const auto window = showWindow();
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->close();
            }
        });
        widgetNamed<QAction>(*window, "About1")->trigger();

        QVERIFY2(shown.contains(QStringLiteral("Fringolab " FRINGOLAB_PROJECT_VERSION)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("GNU General Public License, version 3 or later")), qPrintable(shown));
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
