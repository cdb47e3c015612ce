/*
 * Draws a stored copy of a profile as three line series over one position axis. show() takes in a
 * new profile, and it, the unit box and the tick box all end in redraw(), which rebuilds the
 * points, ranges and titles from that copy. Copying and exporting read the same copy, so they give
 * the profile last shown. The constructor sets up what stays fixed, and leaves to redraw()
 * whatever depends on the profile.
 */
#include "intensity_profile_window.h"

#include "chart_numbers.h"
#include "control_look.h"
#include "whole_file.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace fringolab {

IntensityProfileWindow::IntensityProfileWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language)
{
    setWindowTitle(toQString(language_, intensityProfileTexts.title));

    picture_ = new QLineSeries(this);
    picture_->setName(toQString(language_, intensityProfileTexts.picture));
    twoBeam_ = new QLineSeries(this);
    twoBeam_->setName(toQString(language_, intensityProfileTexts.twoBeam));
    // Named in redraw(), because its name depends on the profile.
    multipleReflections_ = new QLineSeries(this);
    // Made without a parent: the chart view below takes ownership of it.
    chart_ = new QChart;
    setNumbersOf(*chart_, language_);
    for (QLineSeries* series : {picture_, twoBeam_, multipleReflections_})
        chart_->addSeries(series);
    positionAxis_ = new QValueAxis(this);
    intensityAxis_ = new QValueAxis(this);
    intensityAxis_->setRange(0.0, intensityAxisTop);
    multipleReflectionsAxis_ = new QValueAxis(this);
    multipleReflectionsAxis_->setTitleText(toQString(language_, intensityProfileTexts.multipleReflectionsAxis));
    // Labelled at round values, multiples of the step, whatever the range.
    for (QValueAxis* axis : {positionAxis_, intensityAxis_, multipleReflectionsAxis_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
        axis->setLabelFormat(QStringLiteral("%g"));
    }
    intensityAxis_->setTickInterval(axisTickStep(intensityAxisTop));
    chart_->addAxis(positionAxis_, Qt::AlignBottom);
    chart_->addAxis(intensityAxis_, Qt::AlignLeft);
    chart_->addAxis(multipleReflectionsAxis_, Qt::AlignRight);
    // A series can be attached only to an axis of its own chart, so the series and the axes are
    // added first.
    for (QLineSeries* series : {picture_, twoBeam_, multipleReflections_})
        series->attachAxis(positionAxis_);
    picture_->attachAxis(intensityAxis_);
    twoBeam_->attachAxis(intensityAxis_);
    // At the realistic contrast its axis has the intensity axis's range, hidden.
    multipleReflections_->attachAxis(multipleReflectionsAxis_);
    auto* view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(560, 320);

    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("unit"));
    // The order matters: show() and redraw() take index 0 for millimetres and 1 for pixels.
    unit_->addItems({toQString(language_, intensityProfileTexts.millimetres), toQString(language_, intensityProfileTexts.pixels)});
    airy_ = new QCheckBox(toQString(language_, intensityProfileTexts.multipleReflections), this);
    airy_->setObjectName(QStringLiteral("multipleReflections"));
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("line"));
    auto* copyButton = new QPushButton(toQString(language_, intensityProfileTexts.copy), this);
    copyButton->setObjectName(QStringLiteral("copy"));
    auto* exportButton = new QPushButton(toQString(language_, intensityProfileTexts.exportCsv), this);
    exportButton->setObjectName(QStringLiteral("export"));

    auto* controls = new QHBoxLayout;
    auto* unitLabel = new QLabel(toQString(language_, intensityProfileTexts.axisIn), this);
    unitLabel->setBuddy(unit_);
    controls->addWidget(unitLabel);
    controls->addWidget(unit_);
    controls->addWidget(airy_);
    controls->addStretch();
    controls->addWidget(copyButton);
    controls->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line_);
    layout->addWidget(view, 1);
    layout->addLayout(controls);

    // Connected only after the box is filled: adding the first item changes the index, and
    // redraw() would then use a tick box and a label not yet made.
    connect(unit_, &QComboBox::currentIndexChanged, this, &IntensityProfileWindow::redraw);
    connect(airy_, &QCheckBox::toggled, this, &IntensityProfileWindow::redraw);
    connect(copyButton, &QPushButton::clicked, this, [this] {
        // Only the profile is passed on, so the chosen unit and the tick box do not affect the
        // copied text.
        QGuiApplication::clipboard()->setText(QString::fromStdString(intensityProfileTabSeparated(profile_)));
    });
    connect(exportButton, &QPushButton::clicked, this, &IntensityProfileWindow::exportCsv);
}

void IntensityProfileWindow::exportCsv()
{
    // The button's text serves as the dialog's title, without the '&' that marks its shortcut key.
    // A cancelled dialog returns an empty name, and nothing is written.
    const QString name = QFileDialog::getSaveFileName(this, toQString(language_, intensityProfileTexts.exportCsv).remove('&'),
                                                      toQString(language_, intensityProfileTexts.csvFileName),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!name.isEmpty())
        writeWholeFile(this, name, intensityProfileCsv(profile_));
}

void IntensityProfileWindow::takeChoicesOf(const IntensityProfileWindow& other)
{
    // A value that differs sends the same signal as a user's choice, so the chart redraws itself.
    unit_->setCurrentIndex(other.unit_->currentIndex());
    airy_->setChecked(other.airy_->isChecked());
}

void IntensityProfileWindow::show(const IntensityProfile& profile)
{
    // Copied, because the controls and the export need it after the caller's profile is gone.
    profile_ = profile;
    // The soap film has no scale of its own: pixels only.
    const bool hasScale = profile_.millimetresPerPixel > 0.0;
    unit_->setEnabled(hasScale);
    if (!hasScale)
        unit_->setCurrentIndex(1);
    // Called in any case, since the box signals only when its index changes.
    redraw();
    // Qualified, because the show() of this class hides the one it inherits.
    QWidget::show();
}

void IntensityProfileWindow::redraw()
{
    // The scale is tested too, as takeChoicesOf() can select millimetres whatever the profile; a
    // scale of 0 would put every point at position 0.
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
    multipleReflections_->setName(toQString(language_, multipleReflectionsName(profile_)));
    intensityAxis_->setTitleText(toQString(language_, intensityAxisTitle(profile_)));
    // Qualified, because the member function of the same name would be found first.
    const ProfileAxis airyRange = fringolab::multipleReflectionsAxis(profile_);
    multipleReflectionsAxis_->setRange(airyRange.bottom, airyRange.top);
    multipleReflectionsAxis_->setTickInterval(axisTickStep(airyRange.top - airyRange.bottom));
    multipleReflectionsAxis_->setVisible(airy_->isChecked() && !profile_.realisticContrast);

    // Each sample counts as one pixel wide, so the axis ends one past the last offset: with a last
    // offset of 299 and 0.02 mm per pixel it runs from 0 to 300 pixels, or 0 to 6 mm. An empty
    // profile gets a length of 1, which keeps the range and the tick step from being worked out
    // for a length of zero.
    const int length = profile_.samples.empty() ? 1 : profile_.samples.back().offset + 1;
    positionAxis_->setRange(0.0, length * scale);
    positionAxis_->setTickInterval(axisTickStep(length * scale));
    positionAxis_->setTitleText(toQString(language_, positionAxisTitle(millimetres)));

    line_->setText(toQString(language_, profileLineText(profile_)));
}

} // namespace fringolab
