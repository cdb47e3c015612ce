#include "intensity_profile_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace fringolab {

IntensityProfileWindow::IntensityProfileWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Intensity Profile"));

    picture_ = new QLineSeries(this);
    picture_->setName(tr("Picture"));
    twoBeam_ = new QLineSeries(this);
    twoBeam_->setName(tr("Two-beam theory"));
    multipleReflections_ = new QLineSeries(this);
    chart_ = new QChart;
    for (QLineSeries* series : {picture_, twoBeam_, multipleReflections_})
        chart_->addSeries(series);
    positionAxis_ = new QValueAxis(this);
    intensityAxis_ = new QValueAxis(this);
    intensityAxis_->setRange(0.0, 1.05);
    intensityAxis_->setTitleText(tr("Relative intensity"));
    chart_->addAxis(positionAxis_, Qt::AlignBottom);
    chart_->addAxis(intensityAxis_, Qt::AlignLeft);
    for (QLineSeries* series : {picture_, twoBeam_, multipleReflections_}) {
        series->attachAxis(positionAxis_);
        series->attachAxis(intensityAxis_);
    }
    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(560, 320);

    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("unit"));
    unit_->addItems({tr("Millimetres"), tr("Pixels")});
    airy_ = new QCheckBox(tr("&Multiple reflections"), this);
    airy_->setObjectName(QStringLiteral("multipleReflections"));
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("line"));

    auto* controls = new QHBoxLayout;
    auto* unitLabel = new QLabel(tr("&Axis in:"), this);
    unitLabel->setBuddy(unit_);
    controls->addWidget(unitLabel);
    controls->addWidget(unit_);
    controls->addWidget(airy_);
    controls->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line_);
    layout->addWidget(view, 1);
    layout->addLayout(controls);

    connect(unit_, &QComboBox::currentIndexChanged, this, &IntensityProfileWindow::redraw);
    connect(airy_, &QCheckBox::toggled, this, &IntensityProfileWindow::redraw);
}

void IntensityProfileWindow::show(const IntensityProfile& profile)
{
    profile_ = profile;
    // The soap film has no scale of its own: pixels only.
    const bool hasScale = profile_.millimetresPerPixel > 0.0;
    unit_->setEnabled(hasScale);
    if (!hasScale)
        unit_->setCurrentIndex(1);
    redraw();
    QWidget::show();
}

void IntensityProfileWindow::redraw()
{
    const bool millimetres = unit_->currentIndex() == 0 && profile_.millimetresPerPixel > 0.0;
    const double scale = millimetres ? profile_.millimetresPerPixel : 1.0;
    QList<QPointF> picture, twoBeam, airy;
    for (const IntensityProfile::Sample& sample : profile_.samples) {
        const double position = sample.offset * scale;
        picture.append({position, sample.picture});
        twoBeam.append({position, sample.twoBeam});
        airy.append({position, sample.multipleReflections});
    }
    picture_->replace(picture);
    twoBeam_->replace(twoBeam);
    multipleReflections_->replace(airy);
    multipleReflections_->setVisible(airy_->isChecked());
    multipleReflections_->setName(profile_.refractiveIndex < 1.4 ? tr("Multiple reflections, soap film n = 1.33")
                                                                  : tr("Multiple reflections, glass n = 1.5"));

    const int length = profile_.samples.empty() ? 1 : profile_.samples.back().offset + 1;
    positionAxis_->setRange(0.0, length * scale);
    positionAxis_->setTitleText(millimetres ? tr("Distance along the line (mm)") : tr("Distance along the line (pixels)"));

    const QString where = profile_.alongRuler ? tr("along the ruler")
                          : profile_.vertical ? tr("down the film's middle column")
                                              : tr("along the picture's middle row");
    line_->setText(tr("%1 light %2, from (%3, %4)")
                       .arg(profile_.reflection ? tr("Reflected") : tr("Transmitted"), where)
                       .arg(profile_.startX)
                       .arg(profile_.startY));
}

} // namespace fringolab
