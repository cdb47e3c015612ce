/*
 * Passes changes of the spacer and lens controls on to the pictures: labels and shared state are
 * updated first, then a draw button is clicked, since a click carries no values of its own.
 */
#include "window/main_window_model.h"
#include "language/phrasebook.h"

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
    // Each choice brings its own wavelength position: 200 for index 0, 450 for 1 and 700 for 2.
    wavelengthSlider.setPosition(250 * material + 200);
    spacerThicknessLabel.visible = spacerThicknessSlider.visible;
    drawAirWedgeButton.click();
}

void MainWindowModel::spacerThicknessChanged()
{
    spacerThicknessLabel.caption = compose("Thickness (T): {0} \u00B5m", {spacerThicknessSlider.position()});
    // Entry 0 belongs to the user-defined spacer; the entries of the two materials stay untouched.
    state.thicknessTable[0] = spacerThicknessSlider.position();
    drawAirWedgeButton.click();
}

void MainWindowModel::curvatureChanged()
{
    curvatureLabel.caption = compose("Curvature: {0}", {curvatureSlider.position()});
    drawNewtonRingsButton.click();
}

void MainWindowModel::lensShapeChosen()
{
    // The rings renderer reads the lens shape kept here, not the list.
    state.lensShape = lensShapeList.itemIndex();
    drawNewtonRingsButton.click();
}

} // namespace fringolab
