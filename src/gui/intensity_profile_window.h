#pragma once

#include "language/languages.h"
#include "window/intensity_profile.h"

#include <QWidget>

class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace fringolab {

// Plots an intensity profile of the model: the picture's light and the
// theory along the line, against millimetres or pixels.
class IntensityProfileWindow : public QWidget {
    Q_OBJECT
public:
    explicit IntensityProfileWindow(Language language, QWidget* parent = nullptr);

    void show(const IntensityProfile& profile);
    // What the user chose in another profile, one in another language: the
    // axis's unit and the multiple reflections.
    void takeChoicesOf(const IntensityProfileWindow& other);

    QChart* chart() const { return chart_; }
    QLineSeries* pictureSeries() const { return picture_; }
    QLineSeries* twoBeamSeries() const { return twoBeam_; }
    QLineSeries* multipleReflectionsSeries() const { return multipleReflections_; }
    QValueAxis* positionAxis() const { return positionAxis_; }
    QValueAxis* intensityAxis() const { return intensityAxis_; }
    QValueAxis* multipleReflectionsAxis() const { return multipleReflectionsAxis_; }

private:
    void redraw();
    void exportCsv();

    Language language_;
    IntensityProfile profile_;
    QChart* chart_ = nullptr;
    QLineSeries* picture_ = nullptr;
    QLineSeries* twoBeam_ = nullptr;
    QLineSeries* multipleReflections_ = nullptr;
    QValueAxis* positionAxis_ = nullptr;
    QValueAxis* intensityAxis_ = nullptr;
    QValueAxis* multipleReflectionsAxis_ = nullptr; // the multiple reflections' own, on the right
    QComboBox* unit_ = nullptr;
    QCheckBox* airy_ = nullptr;
    QLabel* line_ = nullptr;
};

} // namespace fringolab
