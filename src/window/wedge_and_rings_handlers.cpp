#include "window/main_window_model.h"

#include <string>

namespace fringolab {

void MainWindowModel::spacerMaterialChosen()
{
    const int material = spacerMaterialList.itemIndex();
    if (material == 0) {
        spacerThicknessSlider.visible = true;
        spacerThicknessSlider.setPosition(500);
    } else {
        spacerThicknessSlider.visible = false;
    }
    wavelengthSlider.setPosition(250 * material + 200);
    spacerThicknessLabel.visible = spacerThicknessSlider.visible;
    drawAirWedgeButton.click();
}

void MainWindowModel::spacerThicknessChanged()
{
    spacerThicknessLabel.caption = "Thickness (T): " + std::to_string(spacerThicknessSlider.position()) + " \u00B5m";
    state.thicknessTable[0] = spacerThicknessSlider.position();
    drawAirWedgeButton.click();
}

void MainWindowModel::curvatureChanged()
{
    curvatureLabel.caption = "Curvature: " + std::to_string(curvatureSlider.position());
    drawNewtonRingsButton.click();
}

void MainWindowModel::lensShapeChosen()
{
    // The rings renderer reads the lens shape kept here, not the list.
    state.lensShape = lensShapeList.itemIndex();
    drawNewtonRingsButton.click();
}

} // namespace fringolab
