#pragma once

#include "controls/containers.h"

#include <QWidget>

namespace fringolab {

// A panel with an outer and an inner bevel, each bevelWidth pixels, and its
// caption in the middle.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(Bevel outer, Bevel inner, int bevelWidth, QWidget* parent = nullptr);

    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
    int bevelWidth_;
    QString caption_;
};

} // namespace fringolab
