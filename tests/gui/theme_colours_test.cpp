/*
 * Measures the contrast of the window's text under a light and a dark desktop palette, in two
 * ways. The first walks the widgets, pairs each caption's palette colour with the background found
 * beneath it, and requires 4.5:1 of each pair. The second grabs chosen widgets under the dark
 * palette and looks for that contrast in the pixels themselves, which also catches a style that
 * ignores the palette. The palette belongs to the whole application, so it is set before the
 * window is built and put back after each test.
 */
#include "shown_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtTest>

#include <cmath>

using namespace fringolab;

namespace {

// Relative luminance and contrast ratio as accessibility guidelines define
// them; text needs at least 4.5:1.
double luminance(QColor colour)
{
    // Undoes the sRGB curve: a straight line for very dark values and a power above them, since
    // the weights below hold for linear light.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the colours does not matter. The result runs from 1 for equal luminance to (1 +
// 0.05) / (0 + 0.05) = 21 for black and white; the 0.05 also keeps black from dividing by zero.
// The dark palette's text, 0xF0 grey on 0x35 grey, comes to about 10.8.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), text(0xF0, 0xF0, 0xF0), base(0x23, 0x23, 0x23);
    // Active and inactive get the same colours, so a window that fails to become active is still
    // drawn in the dark ones.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Light, window.lighter(150));
        dark.setColor(group, QPalette::Midlight, window.lighter(120));
        dark.setColor(group, QPalette::Mid, window.darker(120));
        dark.setColor(group, QPalette::Dark, window.darker(150));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // Disabled text is grey; the other disabled roles keep the colours a default QPalette has.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7F, 0x7F, 0x7F));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7F, 0x7F, 0x7F));
    return dark;
}

// The colour a widget's text is drawn on: its own background if it paints
// one, else that of the nearest widget beneath that does.
QColor backgroundUnder(const QWidget* widget)
{
    // A window ends the walk even when it does not fill its background, so a colour is found for
    // any widget that exists; a null widget gives an invalid colour.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Active, w->backgroundRole());
    return {};
}

// One caption with the two colours to compare; the text is kept to name the caption when a check
// fails.
struct TextOnBackground {
    QString text;
    QColor foreground;
    QColor background;
};

// Every caption in the window with the colours it is drawn in.
std::vector<TextOnBackground> captions(const MainWindow& window)
{
    std::vector<TextOnBackground> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QPalette& palette = widget->palette();
        // Tested before the general button case below, because a QPushButton is a QAbstractButton
        // too: it draws its text on its own button colour, while check boxes and the like show
        // what lies beneath them.
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            const QString text = qobject_cast<QPushButton*>(widget) ? static_cast<QPushButton*>(widget)->text()
                                                                    : static_cast<QComboBox*>(widget)->currentText();
            found.push_back({text, palette.color(QPalette::Active, QPalette::ButtonText),
                             palette.color(QPalette::Active, QPalette::Button)});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            found.push_back({button->text(), palette.color(QPalette::Active, widget->foregroundRole()), backgroundUnder(widget)});
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            found.push_back({label->text(), palette.color(QPalette::Active, widget->foregroundRole()), backgroundUnder(widget)});
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            found.push_back({box->title(), palette.color(QPalette::Active, QPalette::WindowText), backgroundUnder(widget)});
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // The first tab's caption stands for the whole bar, since the colours are the widget's
            // and not the tab's.
            found.push_back({tabs->tabText(0), palette.color(QPalette::Active, QPalette::WindowText), backgroundUnder(widget)});
        }
    }
    return found;
}

} // namespace

// Text stays readable whatever the desktop's colours: on the program's own
// backgrounds it is the program's own colour, and controls that take the
// desktop's colours take them all.
class ThemeColoursTest : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionIsReadable_data()
    {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }

    void everyCaptionIsReadable()
    {
        QFETCH(QPalette, desktop);
        QApplication::setPalette(desktop);
        const auto window = showWindow();
        const auto found = captions(*window);
        // A walk that found nothing would pass the loop below without checking anything, so a fair
        // number of captions is required first.
        QVERIFY(found.size() > 20);
        for (const TextOnBackground& caption : found)
            QVERIFY2(contrast(caption.foreground, caption.background) >= 4.5,
                     qPrintable(QStringLiteral("\"%1\": %2 on %3, %4:1")
                                    .arg(caption.text, caption.foreground.name(), caption.background.name())
                                    .arg(contrast(caption.foreground, caption.background), 0, 'f', 1)));
    }

    void textOnTheWindowIsDrawnDarkUnderADarkTheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Measure") << "measurecb";
        QTest::newRow("Length") << "lengthlb";
        QTest::newRow("Black and white") << "bwcb";
        QTest::newRow("White Light") << "wcb";
    }

    void textOnTheWindowIsDrawnDarkUnderADarkTheme()
    {
        QFETCH(QString, name);
        QApplication::setPalette(darkPalette());
        const auto window = showWindow();
        QWidget* widget = widgetNamed(*window, name.toLatin1().constData());
        // The caption alone, without a check box's square.
        QRect textArea = widget->rect();
        // The square's outline or tick could supply the contrast by itself and hide unreadable
        // text, so the style is asked for the part that holds the label.
        if (auto* box = qobject_cast<const QCheckBox*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            textArea = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        }
        const QImage shown = widget->grab(textArea).toImage();
        const QColor background = backgroundUnder(widget);
        // Smoothed glyph edges are blends of text and background, so the strongest pixel is taken
        // as the text's real colour. Starting at 1, the lowest possible contrast, makes an empty
        // or blank grab fail.
        double best = 1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                best = std::max(best, contrast(shown.pixelColor(x, y), background));
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("best contrast %1:1").arg(best, 0, 'f', 1)));
    }

    // Runs after each data row, failed ones included, so a dark palette does not carry over to the
    // next.
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

QTEST_MAIN(ThemeColoursTest)

#include "theme_colours_test.moc"
