#pragma once

#include "language/languages.h"
#include "window/colour_chart_view.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QSpinBox;

namespace fringolab {

// The two colour strips of the chart with their axis: gaps in nm below, the
// order numbers for the chosen wavelength above, and a marker where the user
// points or clicks.
class ColourChartStrips : public QWidget {
    Q_OBJECT
public:
    explicit ColourChartStrips(Language language, QWidget* parent = nullptr);

    void setOrderWavelength(double wavelength);
    void setRealisticContrast(bool realistic);
    std::optional<double> markedGap() const { return markedGap_; }
    void markGap(double gap);

    QSize sizeHint() const override;

signals:
    void gapMarked(double gap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect stripArea() const;
    double gapAtX(int x) const;
    int xOfGap(double gap) const;
    void markAt(int x);
    void computeStrips();

    Language language_;
    QImage strips_; // reflected above transmitted, one column per pixel of the area
    bool realisticContrast_ = false;
    double orderWavelength_ = chartFirstWavelength;
    std::optional<double> markedGap_;
};

// The interference colour chart window: the strips, a wavelength for the order
// numbers, and the name of the marked colour.
class ColourChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ColourChartWindow(Language language, QWidget* parent = nullptr);

    ColourChartStrips* strips() const { return strips_; }
    // The strips follow View > Realistic contrast.
    void setRealisticContrast(bool realistic) { strips_->setRealisticContrast(realistic); }
    // What the user chose in another chart, one in another language: the
    // order's wavelength and the gap marked.
    void takeChoicesOf(const ColourChartWindow& other);

private:
    void showGap(double gap);

    Language language_;
    ColourChartStrips* strips_ = nullptr;
    QSpinBox* wavelength_ = nullptr;
    QLabel* reading_ = nullptr;
};

} // namespace fringolab
