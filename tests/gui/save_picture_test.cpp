/*
 * Runs the main window's save command with a DialogAnswerer standing ready, then compares what the
 * dialog was offered with the model, and the saved file with a grab of the widget. The pop-up
 * menu's entry is an action of its own, checked for its presence and text. A new window is built
 * before each test and destroyed after it.
 */
#include "dialog_answerer.h"
#include "shown_window.h"

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace fringolab;

// File > Save Picture… and the pictures' pop-up menu: the native file dialog
// offers the model's sizes, and the file holds the picture at the size chosen.
class SavePictureTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    void savesThePictureAtTheSizeChosenInTheDialog()
    {
        const QImage shown = widgetNamed(*window, "basecolorim")->grab().toImage();
        QTemporaryDir folder;
        const QString fileName = folder.filePath("wedge");
        const std::vector<std::string>& sizes = window->model().savePictureDialog.fileTypes;
        // Has to exist before the trigger: the checks below read its results without waiting, so
        // the dialog must be over when trigger() returns.
        DialogAnswerer answerer(fileName, 1);
        window->findChild<QAction*>("SavePicture1")->trigger();

        QCOMPARE(answerer.offeredTitle, QStringLiteral("Save Picture"));
        QCOMPARE(answerer.offeredName, QStringLiteral("air-wedge-top-view.png"));
        QCOMPARE(answerer.offeredFilters.size(), qsizetype(sizes.size()));
        QCOMPARE(answerer.offeredFilters.at(1), QString::fromStdString(sizes[1]));

        const QImage saved(fileName + ".png");
        QCOMPARE(saved.size(), 2 * shown.size());
        // At the doubled size a shown pixel becomes a 2x2 block, and the sample is the block's far
        // corner: (100, 57) is looked up at (201, 115).
        for (const QPoint at : {QPoint(0, 0), QPoint(100, 57), QPoint(shown.width() - 1, shown.height() - 1)})
            QCOMPARE(saved.pixel(2 * at + QPoint(1, 1)), shown.pixel(at));
        QVERIFY(answerer.messages.isEmpty());
    }

    void thePopUpMenuOffersItToo()
    {
        QAction* save = window->findChild<QAction*>("SavePicture2");
        QVERIFY(save);
        QCOMPARE(save->text(), QStringLiteral("Save Picture\u2026"));
    }

private:
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(SavePictureTest)
#include "save_picture_test.moc"
