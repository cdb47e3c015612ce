#include "shown_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace fringolab;

namespace {

// Answers the modal dialogs that a save opens: types `fileName` into the file
// dialog and closes every message box, keeping its text.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QString fileName) : fileName_(std::move(fileName))
    {
        connect(&poll_, &QTimer::timeout, this, &DialogAnswerer::answer);
        poll_.start(20);
    }

    QStringList messages;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
            nameEdit->setText(fileName_);
            QTest::keyClick(nameEdit, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->close();
        }
    }

    QString fileName_;
    QTimer poll_;
};

} // namespace

// The "Save Options" box: when the comment counts as entered, and what a
// save writes or reports.
class SaveBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = showWindow();
        form = &window->form();
        memo = widgetNamed<QPlainTextEdit>(*window, "Memo1");
        window->findChild<QAction*>("SaveExperiment1")->trigger();
    }
    void cleanup() { window.reset(); }

    void openingTheBoxShowsItOverThePicturesAndLocksThePanel()
    {
        QWidget* box = widgetNamed(*window, "Savegb");
        QVERIFY(box->isVisible());
        QVERIFY(!widgetNamed(*window, "Panel1")->isEnabled());
        QCOMPARE(memo->toPlainText(), QStringLiteral("*Insert Comment Here*"));
        QCOMPARE(form->Memo1.Tag, 0);

        // Opened on the soap film page, it lies above the film's box.
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Cancelbt"), Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(widgetNamed(*window, "soapbg")->isVisible());
        window->findChild<QAction*>("SaveExperiment1")->trigger();
        const QWidget* atMiddle = window->centralWidget()->childAt(onClientArea(*window, box, box->rect().center()));
        QVERIFY(atMiddle == box || box->isAncestorOf(atMiddle));
    }

    void enteringTheBoxStartsTheComment_data()
    {
        QTest::addColumn<bool>("byTab");
        QTest::newRow("pointer") << false;
        QTest::newRow("Tab key") << true;
    }

    void enteringTheBoxStartsTheComment()
    {
        QFETCH(bool, byTab);
        if (byTab) {
            QWidget* list = widgetNamed(*window, "Showcb");
            list->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(list, Qt::Key_Tab);
        } else {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        }
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(form->Memo1.Tag, 1);
        QCOMPARE(memo->toPlainText(), QString());

        QTest::keyClicks(memo, "first line");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "second");
        QCOMPARE(form->Memo1.text(), "first line\nsecond");
    }

    void comingBackToTheWindowKeepsTheComment()
    {
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::keyClicks(memo, "kept");

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(form->Memo1.text(), "kept");
        QCOMPARE(form->Memo1.Tag, 1);
    }

    void savedCommentHasTheLinesAsTheBoxWrapsThem()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("experiment");
        const QString typed = "a comment long enough to wrap at the width of the box, twice or more";
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::keyClicks(memo, typed);

        DialogAnswerer answerer(fileName);
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Savebt"), Qt::LeftButton);

        QVERIFY(answerer.messages.isEmpty());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const qsizetype startData = lines.indexOf("Start Data\r");
        QVERIFY(startData >= 2);
        QByteArray joined;
        const QFontMetrics metrics(memo->font());
        for (qsizetype i = 0; i < startData; ++i) {
            QVERIFY(lines[i].endsWith('\r'));
            const QByteArray line = lines[i].chopped(1);
            QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(line).trimmed()) <= memo->viewport()->width(),
                     line.constData());
            joined += line;
        }
        QCOMPARE(QString::fromUtf8(joined), typed);
        QCOMPARE(lines.back(), QByteArray("0 500 600"));

        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
        QVERIFY(widgetNamed(*window, "Panel1")->isEnabled());
    }

    void failedSaveShowsWhyAndKeepsTheBoxOpen()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("no such folder/experiment.txt");
        DialogAnswerer answerer(fileName);

        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Savebt"), Qt::LeftButton);

        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(answerer.messages.front(),
                 QStringLiteral("Cannot write file %1:\nNo such file or directory.").arg(fileName));
        QVERIFY(widgetNamed(*window, "Savegb")->isVisible());
        QVERIFY(!widgetNamed(*window, "Panel1")->isEnabled());
    }

    void cancelClosesTheBox()
    {
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Cancelbt"), Qt::LeftButton);
        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
        QVERIFY(widgetNamed(*window, "Panel1")->isEnabled());
    }

private:
    std::unique_ptr<MainWindow> window;
    Twedgefrm* form = nullptr;
    QPlainTextEdit* memo = nullptr;
};

QTEST_MAIN(SaveBoxTest)
#include "save_box_test.moc"
