/*
 * Works the save box as a user would, through keys, clicks and the menu, and then checks the
 * widgets, the model and the bytes of the saved file. Every test starts with the box already open,
 * because init triggers the save command. The wrapping tests set two results side by side: the
 * lines Qt laid out in the comment box, read by shownLines, and the lines the model's wrapText
 * makes of the same text. They have to agree because a save writes the comment with its wrapped
 * lines as separate lines.
 */
#include "dialog_answerer.h"
#include "shown_window.h"

#include "controls/text_wrapping.h"
#include "records/system_encoding.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

using namespace fringolab;

namespace {

// Types the text into the box key by key, with Return between its lines.
void typeInto(QPlainTextEdit* box, const QString& text)
{
    // The text goes in one UTF-16 unit at a time, so a character outside the basic plane would
    // arrive as two halves. The texts used here stay within Latin-1. Typing, unlike setting the
    // text at once, sends each change through the box's own key handling.
    for (const QChar character : text) {
        if (character == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else if (character.unicode() < 0x80)
            QTest::keyClick(box, character.toLatin1());
        else // as a keyboard sends a letter that has no key code of its own
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

struct ShownLine {
    QString text;
    qreal width; // the room the layout gave the line
};

// The box's lines as it has laid them out, wrapped lines included.
QList<ShownLine> shownLines(const QPlainTextEdit* box)
{
    // The box lays out only the blocks it has needed so far.
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    QList<ShownLine> lines;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        // A wrapped paragraph has several layout lines and an empty one still has one, so blank
        // lines are kept in the list.
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // textStart counts from the start of the block. textLength includes the spaces at the
            // end of a line, so the pieces of a block put together give its whole text.
            lines.append({block.text().mid(line.textStart(), line.textLength()), line.width()});
        }
    }
    return lines;
}

QStringList shownTexts(const QPlainTextEdit* box)
{
    QStringList texts;
    for (const ShownLine& line : shownLines(box))
        texts << line.text;
    return texts;
}

// Gives the expected side of the comparison: the model's own wrapping of a UTF-8 text, turned into
// QStrings to match shownTexts.
QStringList modelLines(const std::string& text, int wrapWidth)
{
    QStringList lines;
    for (const std::string& line : wrapText(text, wrapWidth))
        lines << QString::fromStdString(line);
    return lines;
}

} // namespace

// The "Save Options" box: when the comment counts as entered, and what a
// save writes or reports.
class SaveBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = showWindow();
        model = &window->model();
        memo = widgetNamed<QPlainTextEdit>(*window, "Memo1");
        // Triggered last, once the pointers are set. From here on the panel is locked until the
        // box closes.
        window->findChild<QAction*>("SaveExperiment1")->trigger();
    }
    void cleanup() { window.reset(); }

    void openingTheBoxShowsItOverThePicturesAndLocksThePanel()
    {
        QWidget* box = widgetNamed(*window, "Savegb");
        QVERIFY(box->isVisible());
        QVERIFY(!widgetNamed(*window, "Panel1")->isEnabled());
        // The placeholder is still there and doesn't count as a comment until the user enters the
        // box.
        QCOMPARE(memo->toPlainText(), QStringLiteral("*Insert Comment Here*"));
        QVERIFY(!model->state.commentEntered);

        // Opened on the soap film page, it lies above the film's box.
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Cancelbt"), Qt::LeftButton);
        // The shortcut comes after Cancel because the panel stays disabled as long as the box is
        // open.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(widgetNamed(*window, "soapbg")->isVisible());
        window->findChild<QAction*>("SaveExperiment1")->trigger();
        const QWidget* atMiddle = window->centralWidget()->childAt(onClientArea(*window, box, box->rect().center()));
        // childAt returns the innermost widget at the point, which may be the box or a control in
        // it, so both answers count. A null result fails both halves.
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
            // The list comes just before the comment box in the tab order, so a single Tab from it
            // must land there.
            list->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(list, Qt::Key_Tab);
        } else {
            // A scroll area takes its mouse events on the viewport, so the click goes there and
            // not to the box itself.
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        }
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(model->state.commentEntered);
        // Entering the box for the first time clears the placeholder.
        QCOMPARE(memo->toPlainText(), QString());

        QTest::keyClicks(memo, "first line");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "second");
        // The line end typed with Return is a bare "\n" in the model; the "\r\n" appears only in
        // the saved file.
        QCOMPARE(model->commentBox.text(), "first line\nsecond");
    }

    void comingBackToTheWindowKeepsTheComment()
    {
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::keyClicks(memo, "kept");

        // A second window takes the activation away, so the comment box loses the focus and later
        // regains it. That return is a focus event like any other, and it must not clear the
        // comment as the first entry does.
        QWidget other;
        other.show();
        other.activateWindow();
        // Window systems activate a window with some delay; going on too early would send events
        // while the wrong window is active.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(model->commentBox.text(), "kept");
        QVERIFY(model->state.commentEntered);
    }

    // Four ways back into the box after leaving it. Each must keep the typed text, so clearing may
    // happen on the first entry only.
    void comingBackIntoTheBoxKeepsTheComment_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Shift+Tab") << "Shift+Tab";
        QTest::newRow("Tab round the window") << "Tab";
        QTest::newRow("pointer") << "pointer";
        QTest::newRow("Save Experiment again") << "menu";
    }

    void comingBackIntoTheBoxKeepsTheComment()
    {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("experiment");
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::keyClicks(memo, "kept");
        QTest::keyClick(memo, Qt::Key_Tab);
        // Tab has to move the focus on to the button and not put a tab character into the comment.
        QCOMPARE(QApplication::focusWidget(), widgetNamed(*window, "Savebt"));

        if (how == "Shift+Tab") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (how == "Tab") {
            // Goes round the whole tab order. The loop ends because the chain of controls is a
            // ring that includes the comment box.
            while (QApplication::focusWidget() != memo)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (how == "pointer") {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        } else {
            // Here the save command runs while its box is already open, which must not bring the
            // placeholder back.
            window->findChild<QAction*>("SaveExperiment1")->trigger();
        }
        QCOMPARE(memo->toPlainText(), QStringLiteral("kept"));
        QVERIFY(model->state.commentEntered);

        // Must exist before the click, since the file dialog opens and has to be answered while
        // the click is still being handled.
        DialogAnswerer answerer(fileName);
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Savebt"), Qt::LeftButton);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The comment line and the marker end in "\r\n", but the last line doesn't. The numbers
        // are the first page, thickness 500 and wavelength 600, the starting values.
        QCOMPARE(file.readAll(), QByteArray("kept\r\nStart Data\r\n0 500 600"));
    }

    void boxLaysItsTextOutAtTheModelsWidth()
    {
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        typeInto(memo, "a comment long enough to take several lines in the box\nand a second paragraph");

        const QFontInfo font(memo->font());
        // Here the exact family matters, since another font has other advances and would break the
        // lines elsewhere than the model.
        QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(font.bold());
        // Kerning or hinting would move glyphs off the advances the model adds up.
        QVERIFY(!memo->font().kerning());
        QCOMPARE(memo->font().hintingPreference(), QFont::PreferNoHinting);

        const QList<ShownLine> lines = shownLines(memo);
        // Two paragraphs give two lines in any case; a third proves that something wrapped.
        QVERIFY(lines.size() >= 3);
        // The widths must be exactly equal: a single pixel more or less could move a word to
        // another line.
        for (const ShownLine& line : lines)
            QCOMPARE(line.width, qreal(model->commentBox.wrapWidth));

        // The text keeps clear of the scroll bar.
        const QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->isVisible());
        // Both rectangles are in the comment box's coordinates, the bar's through mapTo. If they
        // overlapped, the bar would cover the ends of the lines.
        QVERIFY(!memo->viewport()->geometry().intersects(QRect(bar->mapTo(memo, QPoint()), bar->size())));
    }

    void boxWrapsWhereTheModelDoes_data()
    {
        // Each text meets its case where a line of the box ends.
        QTest::addColumn<QString>("typed");
        QTest::newRow("long sentences")
            << "An air wedge between two glass plates, lit with sodium light. The fringes run parallel to the "
               "edge where the plates touch; their spacing shrinks as the wedge grows thicker.";
        // No break between words can help here, so the word has to be split inside, and both sides
        // must split it at the same letter.
        QTest::newRow("a word wider than the box")
            << "Fringe spacing: Interferenzstreifenabstandsmessungsprotokollzusammenfassungen, twice over.";
        // The spaces in front offer a place to break before the word, yet the word still doesn't
        // fit on a line of its own.
        QTest::newRow("an indented word wider than the box") << "      Interferenzstreifenabstandsmessungsprotokoll";
        QTest::newRow("spaces in a row")
            << "Spaces     between    words:                                          they hang at the edge "
               "of the box    and    never    start    a    line.";
        // Two line ends in a row make an empty paragraph, and the one at the very end makes
        // another.
        QTest::newRow("empty lines")
            << "A first paragraph that is long enough to wrap once at least.\n\nThe third one, after an empty "
               "line.\n";
        // Some letters reach a little past their advance. On a nearly full line that decides
        // whether the last word still fits.
        QTest::newRow("ink past the last letter") << "In sodium light they are fairly faint and in white light they "
                                                      "show colours at the thin end.";
        // A line may end after a hyphen inside a word, not only at a space.
        QTest::newRow("a hyphen") << "Sodium light shows sharp fringes; the thickness-to-wavelength ratio sets "
                                     "their spacing.";
        QTest::newRow("slashes") << "Sodium light shows fringes across the wedge; see "
                                    "http://example.org/fringes/air-wedge/notes for more.";
        // Points, commas and slashes between digits follow other break rules than between letters:
        // a figure like 1.25/0.589 stays in one piece.
        QTest::newRow("numbers") << "Sodium light shows rather faint and narrow fringes, about 1.25/0.589 mm apart, "
                                    "at 589 nm.\nSodium light shows fringes at 12.5% contrast and 3,600.25 per metre.";
        QTest::newRow("accented Latin-1 letters")
            << QString::fromUtf8("Gr\u00f6\u00dfe der Ringe \u00bd mm; fa\u00e7ade, na\u00efve, se\u00f1or, "
                                 "\u00c6r\u00f8, \u00fej\u00f3\u00f0, d\u00e9j\u00e0 vu, \u00e9l\u00e8ve \u00e0 "
                                 "l'\u00e9cole, \u00abtr\u00e8s\u00bb \u00bfqu\u00e9?");
        // A soft hyphen allows a break inside a word and shows a hyphen only where the line really
        // ends there.
        QTest::newRow("soft hyphens")
            << QString::fromUtf8("In German: Interferenz\u00adstreifen\u00adabstands\u00admessung and "
                                 "Newton\u00adsche Ringe.");
        // A no-break space joins its neighbours, so a chain of them behaves like one long word.
        QTest::newRow("no-break spaces")
            << QString::fromUtf8("Sodium light at 589\u00a0nm and mercury light at 546\u00a0nm, the "
                                 "thickness\u00a0of\u00a0the\u00a0spacer\u00a0kept\u00a0together\u00a0on\u00a0one "
                                 "line.");
    }

    void boxWrapsWhereTheModelDoes()
    {
        QFETCH(QString, typed);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        typeInto(memo, typed);

        // The model must hold the text just as typed; wrapping adds no line ends to it.
        QCOMPARE(QString::fromStdString(model->commentBox.text()), typed);
        const QStringList lines = shownTexts(memo);
        // The count of line ends plus one is the number of paragraphs, so a larger number of lines
        // proves a wrap. The text with empty lines has three line ends, hence four paragraphs, and
        // needs at least five lines. Without this check a text that fits would prove nothing.
        QVERIFY2(lines.size() > typed.count(QLatin1Char('\n')) + 1, "the text should wrap");
        QCOMPARE(lines, modelLines(model->commentBox.text(), model->commentBox.wrapWidth));
    }

    void savedCommentHasTheLinesAsTheBoxShowsThem()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("experiment");
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        typeInto(memo, QString::fromUtf8("Newton's rings under the lens, seen from above: the \u00e9tude of "
                                         "fringe spacing goes on.\n\nThicker films give closer fringes."));
        // Read before the save, while the box is still open with the comment in it.
        const QStringList shown = shownTexts(memo);
        // The text has three paragraphs, one of them empty, so a fourth line means that one
        // wrapped.
        QVERIFY(shown.size() >= 4);

        DialogAnswerer answerer(fileName);
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Savebt"), Qt::LeftButton);

        QVERIFY(answerer.messages.isEmpty());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected;
        // Each line on the screen becomes a line of the file, so breaks made by wrapping turn into
        // real ones. The bytes are in the system's encoding, which matters for the accented
        // letter.
        for (const QString& line : shown)
            expected += QByteArray::fromStdString(toSystemEncoding(line.toStdString())) + "\r\n";
        expected += "Start Data\r\n0 500 600";
        QCOMPARE(file.readAll(), expected);

        // A save that succeeds closes the box and unlocks the panel.
        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
        QVERIFY(widgetNamed(*window, "Panel1")->isEnabled());
    }

    void failedSaveShowsWhyAndKeepsTheBoxOpen()
    {
        QTemporaryDir folder;
        // The temporary folder exists but the one below it doesn't, so the file can't be created.
        const QString fileName = folder.filePath("no such folder/experiment.txt");
        DialogAnswerer answerer(fileName);

        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Savebt"), Qt::LeftButton);

        // The size is checked first, as front() needs a list that isn't empty. One failure must
        // also give exactly one message.
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(answerer.messages.front(),
                 QStringLiteral("Cannot write file %1:\nNo such file or directory.").arg(fileName));
        QVERIFY(widgetNamed(*window, "Savegb")->isVisible());
        // The panel stays locked because the box is still open, so the user can try another name
        // or cancel.
        QVERIFY(!widgetNamed(*window, "Panel1")->isEnabled());
    }

    void cancelClosesTheBox()
    {
        // Cancel must leave the same state as a successful save: box hidden, panel enabled.
        QTest::mouseClick(widgetNamed<QPushButton>(*window, "Cancelbt"), Qt::LeftButton);
        QVERIFY(widgetNamed(*window, "Savegb")->isHidden());
        QVERIFY(widgetNamed(*window, "Panel1")->isEnabled());
    }

private:
    std::unique_ptr<MainWindow> window;
    // This pointer and the next are borrowed from the window and are valid only between init and
    // cleanup.
    MainWindowModel* model = nullptr;
    QPlainTextEdit* memo = nullptr;
};

QTEST_MAIN(SaveBoxTest)
#include "save_box_test.moc"
