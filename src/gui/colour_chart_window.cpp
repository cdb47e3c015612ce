#include "colour_chart_window.h"

#include "optics/colour_chart.h"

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

QColor toQColor(Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

ColourChartStrips::ColourChartStrips(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(false);
    setMinimumSize(400, orderBand + 2 * stripHeight + axisBand);
    setCursor(Qt::CrossCursor);
}

QSize ColourChartStrips::sizeHint() const
{
    return {2 * margin + 750, orderBand + 2 * stripHeight + axisBand};
}

QRect ColourChartStrips::stripArea() const
{
    return {margin, orderBand, std::max(1, width() - 2 * margin), 2 * stripHeight};
}

double ColourChartStrips::gapAtX(int x) const
{
    const QRect area = stripArea();
    const double share = std::clamp((x - area.left() + 0.5) / area.width(), 0.0, 1.0);
    return share * largestGap;
}

int ColourChartStrips::xOfGap(double gap) const
{
    const QRect area = stripArea();
    return area.left() + static_cast<int>(std::lround(gap / largestGap * area.width()));
}

void ColourChartStrips::resizeEvent(QResizeEvent* event)
{
    // One column of the strips per pixel, each from the full spectrum.
    const QRect area = stripArea();
    strips_ = QImage(area.width(), 2, QImage::Format_RGB32);
    for (int x = 0; x < area.width(); ++x) {
        const FilmColours colours = filmColours(gapAtX(area.left() + x));
        strips_.setPixelColor(x, 0, toQColor(colours.reflected));
        strips_.setPixelColor(x, 1, toQColor(colours.transmitted));
    }
    QWidget::resizeEvent(event);
}

void ColourChartStrips::setOrderWavelength(double wavelength)
{
    orderWavelength_ = wavelength;
    update();
}

void ColourChartStrips::markGap(double gap)
{
    markedGap_ = std::clamp(gap, 0.0, largestGap);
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
    painter.drawImage(QRect(area.left(), area.top(), area.width(), stripHeight), strips_, QRect(0, 0, strips_.width(), 1));
    painter.drawImage(QRect(area.left(), area.top() + stripHeight, area.width(), stripHeight), strips_,
                      QRect(0, 1, strips_.width(), 1));

    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    painter.drawText(QRect(0, area.top(), margin - 4, stripHeight), Qt::AlignRight | Qt::AlignVCenter, tr("R"));
    painter.drawText(QRect(0, area.top() + stripHeight, margin - 4, stripHeight), Qt::AlignRight | Qt::AlignVCenter,
                     tr("T"));

    // The gap axis, every 100 nm, labelled every 250.
    const int axisY = area.bottom() + 1;
    painter.drawLine(area.left(), axisY, area.right(), axisY);
    for (int gap = 0; gap <= largestGap; gap += 50) {
        const int x = xOfGap(gap);
        const bool labelled = gap % 250 == 0;
        painter.drawLine(x, axisY, x, axisY + (labelled ? 6 : 3));
        if (labelled) {
            const QString text = QString::number(gap);
            painter.drawText(x - metrics.horizontalAdvance(text) / 2, axisY + 6 + metrics.ascent(), text);
        }
    }
    const QString unit = tr("gap (nm of air)");
    painter.drawText(area.right() - metrics.horizontalAdvance(unit), axisY + 6 + metrics.height() + metrics.ascent(),
                     unit);

    // Orders: a dark reflected fringe wherever the gap is a whole number of
    // half wavelengths.
    const double halfWave = orderWavelength_ / 2.0;
    for (int order = 0; order * halfWave <= largestGap; ++order) {
        const int x = xOfGap(order * halfWave);
        painter.drawLine(x, area.top() - 5, x, area.top() - 1);
        const QString text = QString::number(order);
        painter.drawText(x - metrics.horizontalAdvance(text) / 2, area.top() - 7, text);
    }

    if (markedGap_) {
        const int x = xOfGap(*markedGap_);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(x, area.top(), x, area.bottom());
    }
}

ColourChartWindow::ColourChartWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Interference Colour Chart"));
    strips_ = new ColourChartStrips(this);
    strips_->setObjectName(QStringLiteral("strips"));
    wavelength_ = new QSpinBox(this);
    wavelength_->setObjectName(QStringLiteral("orderWavelength"));
    wavelength_->setRange(360, 830);
    wavelength_->setValue(550);
    wavelength_->setSuffix(tr(" nm"));
    reading_ = new QLabel(tr("Click the strips to name a colour."), this);
    reading_->setObjectName(QStringLiteral("reading"));
    reading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* form = new QFormLayout;
    form->addRow(tr("Orders (dark reflected fringes) for &wavelength:"), wavelength_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Colours of a thin film in daylight: reflected (R) and transmitted (T)."), this));
    layout->addWidget(strips_, 1);
    layout->addLayout(form);
    layout->addWidget(reading_);

    connect(wavelength_, &QSpinBox::valueChanged, strips_, &ColourChartStrips::setOrderWavelength);
    connect(strips_, &ColourChartStrips::gapMarked, this, &ColourChartWindow::showGap);
    connect(wavelength_, &QSpinBox::valueChanged, this, [this] {
        if (strips_->markedGap())
            showGap(*strips_->markedGap());
    });
}

void ColourChartWindow::showGap(double gap)
{
    const double order = 2.0 * gap / wavelength_->value();
    reading_->setText(tr("Gap %1 nm (order %2 at %3 nm): %4")
                          .arg(gap, 0, 'f', 0)
                          .arg(order, 0, 'f', 2)
                          .arg(wavelength_->value())
                          .arg(QString::fromStdString(interferenceColourName(gap))));
}

} // namespace fringolab
