/*
 * Shows reflected and transmitted film colours over a range of gaps as two strips, with a
 * nanometre axis below and order marks above. A click or drag marks a gap, which the strips widget
 * clamps, repaints and signals to the window; the window then writes a reading that also depends
 * on the spin box's wavelength. Changing that wavelength moves the order marks and refreshes the
 * reading. The strip colours are cached in a small image, recomputed only on a resize or a change
 * of contrast.
 */
#include "colour_chart_window.h"

#include "control_look.h"

#include "window/colour_chart_view.h"

#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fringolab {

namespace {

constexpr int margin = 40;        // left and right of the strips, for the labels
constexpr int orderBand = 28;     // above the strips: order numbers
constexpr int stripHeight = 48;   // each strip
constexpr int axisBand = 36;      // below the strips: nm

} // namespace

ColourChartStrips::ColourChartStrips(Language language, QWidget* parent) : QWidget(parent), language_(language)
{
    // With tracking off, move events arrive only while a button is held, so a drag moves the mark
    // and hovering leaves it alone.
    setMouseTracking(false);
    setMinimumSize(400, orderBand + 2 * stripHeight + axisBand);
    setCursor(Qt::CrossCursor);
}

QSize ColourChartStrips::sizeHint() const
{
    // With both margins this comes to 830 by 160 pixels, which leaves 750 columns for the strips.
    return {2 * margin + 750, orderBand + 2 * stripHeight + axisBand};
}

QRect ColourChartStrips::stripArea() const
{
    // The strips keep their height and take the width the margins leave. The minimum of 1 keeps
    // gapAtX and computeStrips from dividing by zero in a very narrow widget.
    return {margin, orderBand, std::max(1, width() - 2 * margin), 2 * stripHeight};
}

double ColourChartStrips::gapAtX(int x) const
{
    const QRect area = stripArea();
    // The half pixel samples the middle of the column, as computeStrips does, so the marked gap
    // belongs to the colour under the pointer. In a strip 750 pixels wide the first column stands
    // for the fraction 0.5 / 750.
    return chartGapAt((x - area.left() + 0.5) / area.width());
}

int ColourChartStrips::xOfGap(double gap) const
{
    const QRect area = stripArea();
    return area.left() + static_cast<int>(std::lround(gap / chartLargestGap * area.width()));
}

void ColourChartStrips::resizeEvent(QResizeEvent* event)
{
    // The cached image has one column per strip pixel, so a new width needs new colours before the
    // next paint.
    computeStrips();
    QWidget::resizeEvent(event);
}

void ColourChartStrips::setRealisticContrast(bool realistic)
{
    if (realistic == realisticContrast_)
        return;
    realisticContrast_ = realistic;
    computeStrips();
    update();
}

// One column of the strips per pixel, each from the full spectrum.
void ColourChartStrips::computeStrips()
{
    const QRect area = stripArea();
    // Two rows are enough, reflected then transmitted, because paintEvent stretches each one to
    // the height of a strip.
    strips_ = QImage(area.width(), 2, QImage::Format_RGB32);
    for (int x = 0; x < area.width(); ++x) {
        const FilmColours colours = chartColoursAt((x + 0.5) / area.width(), realisticContrast_);
        strips_.setPixelColor(x, 0, toQColor(colours.reflected));
        strips_.setPixelColor(x, 1, toQColor(colours.transmitted));
    }
}

void ColourChartStrips::setOrderWavelength(double wavelength)
{
    orderWavelength_ = wavelength;
    update();
}

void ColourChartStrips::markGap(double gap)
{
    // A drag may run past the ends of the strips; clamping holds the mark at the nearer end. The
    // signal carries the clamped value, so the reading and the mark agree.
    markedGap_ = std::clamp(gap, 0.0, chartLargestGap);
    update();
    emit gapMarked(*markedGap_);
}

void ColourChartStrips::markAt(int x)
{
    markGap(gapAtX(x));
}

void ColourChartStrips::mousePressEvent(QMouseEvent* event)
{
    markAt(event->position().toPoint().x());
}

void ColourChartStrips::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        markAt(event->position().toPoint().x());
}

void ColourChartStrips::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = stripArea();
    painter.drawImage(QRect(area.left(), area.top(), area.width(), stripHeight), strips_,
                      QRect(0, 0, strips_.width(), 1));
    painter.drawImage(QRect(area.left(), area.top() + stripHeight, area.width(), stripHeight), strips_,
                      QRect(0, 1, strips_.width(), 1));

    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    painter.drawText(QRect(0, area.top(), margin - 4, stripHeight), Qt::AlignRight | Qt::AlignVCenter,
                     toQString(language_, colourChartTexts.reflected));
    painter.drawText(QRect(0, area.top() + stripHeight, margin - 4, stripHeight), Qt::AlignRight | Qt::AlignVCenter,
                     toQString(language_, colourChartTexts.transmitted));

    // QRect::bottom() is the last row inside the area, so the axis takes the first row below the
    // strips: 28 + 96 = 124.
    const int axisY = area.bottom() + 1;
    painter.drawLine(area.left(), axisY, area.right(), axisY);
    for (const ChartTick& tick : chartGapTicks()) {
        const int x = xOfGap(tick.gap);
        painter.drawLine(x, axisY, x, axisY + (tick.labelled ? 6 : 3));
        if (tick.labelled) {
            const QString text = QString::number(tick.gap);
            painter.drawText(x - metrics.horizontalAdvance(text) / 2, axisY + 6 + metrics.ascent(), text);
        }
    }
    const QString unit = toQString(language_, colourChartTexts.gapAxis);
    // The unit goes one text line below the tick numbers, so that it cannot run into them at the
    // right end.
    painter.drawText(area.right() - metrics.horizontalAdvance(unit), axisY + 6 + metrics.height() + metrics.ascent(),
                     unit);

    const std::vector<double> orders = chartOrderGaps(orderWavelength_);
    // The position in the list is the order number written above the mark, counting from 0.
    for (std::size_t order = 0; order < orders.size(); ++order) {
        const int x = xOfGap(orders[order]);
        painter.drawLine(x, area.top() - 5, x, area.top() - 1);
        const QString text = QString::number(order);
        painter.drawText(x - metrics.horizontalAdvance(text) / 2, area.top() - 7, text);
    }

    if (markedGap_) {
        const int x = xOfGap(*markedGap_);
        // A white line inside a wider black one stays visible on both light and dark colours.
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(x, area.top(), x, area.bottom());
    }
}

// Qt::Window makes this a window of its own even when it has a parent, which still owns and
// deletes it.
ColourChartWindow::ColourChartWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language)
{
    setWindowTitle(toQString(language_, colourChartTexts.title));
    strips_ = new ColourChartStrips(language, this);
    strips_->setObjectName(QStringLiteral("strips"));
    wavelength_ = new QSpinBox(this);
    wavelength_->setObjectName(QStringLiteral("orderWavelength"));
    // The range has to come before the value: a new QSpinBox stops at 99 and would cut a larger
    // value down.
    wavelength_->setRange(chartLowestWavelength, chartHighestWavelength);
    wavelength_->setValue(chartFirstWavelength);
    wavelength_->setSuffix(toQString(language_, colourChartTexts.wavelengthUnit));
    reading_ = new QLabel(toQString(language_, colourChartTexts.prompt), this);
    reading_->setObjectName(QStringLiteral("reading"));
    reading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* form = new QFormLayout;
    form->addRow(toQString(language_, colourChartTexts.wavelength), wavelength_);
    auto* layout = new QVBoxLayout(this);
    auto* introduction = new QLabel(toQString(language_, colourChartTexts.introduction), this);
    introduction->setWordWrap(true);
    layout->addWidget(introduction);
    // The stretch of 1 gives spare height to the strips widget rather than to the texts or the
    // form.
    layout->addWidget(strips_, 1);
    layout->addLayout(form);
    layout->addWidget(reading_);

    connect(wavelength_, &QSpinBox::valueChanged, strips_, &ColourChartStrips::setOrderWavelength);
    connect(strips_, &ColourChartStrips::gapMarked, this, &ColourChartWindow::showGap);
    connect(wavelength_, &QSpinBox::valueChanged, this, [this] {
        // Until a gap is marked there is nothing to recompute, and the prompt stays in place.
        if (strips_->markedGap())
            showGap(*strips_->markedGap());
    });
}

void ColourChartWindow::takeChoicesOf(const ColourChartWindow& other)
{
    // The wavelength is set first because markGap signals showGap, which reads the spin box at
    // once. If the other window has no mark, this one's mark is left as it is.
    wavelength_->setValue(other.wavelength_->value());
    if (const std::optional<double> gap = other.strips_->markedGap())
        strips_->markGap(*gap);
}

void ColourChartWindow::showGap(double gap)
{
    reading_->setText(toQString(language_, chartReading(gap, wavelength_->value())));
}

} // namespace fringolab
