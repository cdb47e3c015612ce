#include "shown_window.h"

#include "language/languages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace fringolab;

namespace {

// The text as drawn: an access key's marker takes no room.
QString shownText(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

qreal widthOf(const QWidget* widget, const QString& text)
{
    const QFontMetricsF metrics(widget->font());
    qreal widest = 0;
    for (const QString& line : shownText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Each caption that does not fit its control in the window as it stands,
// with the room it needs and the room it has: a button's text with a margin
// on each side, a check box's after its box, a group's title inset from its
// frame, a list's widest item beside its arrow, the notebook's tabs and the
// menu bar's titles side by side.
QStringList captionsThatDoNotFit(const MainWindow& window)
{
    QStringList tight;
    const auto check = [&](const QWidget* widget, const QString& text, qreal extra, qreal room) {
        const qreal needed = widthOf(widget, text) + extra;
        if (needed > room)
            tight << QStringLiteral("%1 \"%2\": needs %3, has %4")
                         .arg(widget->objectName(), text)
                         .arg(needed, 0, 'f', 1)
                         .arg(room);
    };
    for (const auto* button : window.findChildren<QPushButton*>())
        if (button->isVisibleTo(&window))
            check(button, button->text(), 8, button->width());
    for (const auto* box : window.findChildren<QCheckBox*>())
        check(box, box->text(), 20, box->width());
    for (const auto* radio : window.findChildren<QRadioButton*>())
        check(radio, radio->text(), 20, radio->width());
    for (const auto* group : window.findChildren<QGroupBox*>())
        check(group, group->title(), 16, group->width());
    for (const auto* list : window.findChildren<QComboBox*>())
        for (int item = 0; item < list->count(); ++item)
            check(list, list->itemText(item), 22, list->width());
    for (const auto* label : window.findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && label->parentWidget())
            check(label, label->text(), 0, label->parentWidget()->width() - label->x());
    for (const auto* notebook : window.findChildren<QTabWidget*>()) {
        QString tabs;
        for (int page = 0; page < notebook->count(); ++page)
            tabs += notebook->tabText(page) + QStringLiteral("    ");
        check(notebook, tabs, 0, notebook->width());
    }
    QString titles;
    for (const QAction* menu : window.menuBar()->actions())
        titles += menu->text() + QStringLiteral("    ");
    check(window.menuBar(), titles, 0, window.width());
    return tight;
}

// The captions that do not fit on each page of the notebook, with the soap
// film paused (its button then reads Resume), and in the save box.
QStringList captionsThatDoNotFitAnywhere(MainWindow& window)
{
    QStringList tight;
    const auto add = [&tight](const QStringList& more) {
        for (const QString& caption : more)
            if (!tight.contains(caption))
                tight << caption;
    };
    auto* notebook = widgetNamed<QTabWidget>(window, "typenb");
    for (int page = 0; page < notebook->count(); ++page) {
        notebook->setCurrentIndex(page);
        add(captionsThatDoNotFit(window));
    }
    QTest::mouseClick(widgetNamed<QPushButton>(window, "Stopbt"), Qt::LeftButton);
    add(captionsThatDoNotFit(window));
    widgetNamed<QAction>(window, "SaveExperiment1")->trigger();
    if (!widgetNamed<QPushButton>(window, "Savebt")->isVisibleTo(&window))
        tight << QStringLiteral("the save box did not show");
    add(captionsThatDoNotFit(window));
    return tight;
}

} // namespace

// Every caption of every language fits its control in the window's fixed
// layout, at the scale QT_SCALE_FACTOR sets (CTest runs it at 1, 2 and 3).
// The pseudo-language, 40 % longer, only shows where the layout is tight.
class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionFitsInEveryLanguage_data()
    {
        QTest::addColumn<QByteArray>("code");
        for (const LanguageInfo& info : languages())
            QTest::newRow(info.code.data()) << QByteArray(info.code.data(), qsizetype(info.code.size()));
    }

    // The window started in the language, as the desktop's LANGUAGE chooses it.
    void everyCaptionFitsInEveryLanguage()
    {
        QFETCH(QByteArray, code);
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "en_US.UTF-8");
        qputenv("LANGUAGE", code);
        auto window = showWindow();
        QCOMPARE(infoOf(window->model().language).code, std::string_view(code.constData()));
        QCOMPARE(window->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        const QStringList tight = captionsThatDoNotFitAnywhere(*window);
        if (QTest::currentDataTag() == QStringLiteral("en-XA")) {
            for (const QString& caption : tight)
                qInfo("tight: %s", qPrintable(caption));
            return;
        }
        QVERIFY2(tight.isEmpty(), qPrintable(tight.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
