#include "window/main_window_model.h"

namespace fringolab {

void MainWindowModel::startUp()
{
    state.whiteLightWavelengths = {670.0, 535.0, 340.0};
    // Runs the wavelength handler and an air-wedge render while the geometry
    // is still zero and no material is selected.
    wavelengthSlider.setPosition(wavelengthSlider.maximum / 2);

    state.originX = 5;
    state.baseY = sideView.height - 25;
    state.plateLength = sideView.width - 40;
    state.plateThickness = 10;
    state.thicknessTable = {0.0, 1135.0, 835.0};

    // The rings render here leaves the top view's pen 2 pixels wide for good.
    curvatureSlider.setPosition(40);
    spacerThicknessSlider.setPosition(500);
    clearTopView();
    experimentNotebook.selectPage(0);
    wavelengthSlider.setPosition(600);
    // Silently: choosing "User defined" by hand would move the wavelength slider.
    spacerMaterialList.setItemIndex(0);

    if (state.currentExperiment == 1)
        drawNewtonRingsButton.click();
    else
        drawAirWedgeButton.click();
}

void MainWindowModel::experimentPageChanging(int newTab, bool&)
{
    state.currentExperiment = newTab;
    soapFilmBox.visible = false;
    clearTopView();
    if (newTab == 0) {
        drawAirWedgeButton.click();
    } else if (newTab == 1) {
        drawNewtonRingsButton.click();
    } else {
        soapFilmBox.visible = true;
        drawSoapFilmButton.click();
    }
}

void MainWindowModel::clearTopView()
{
    // Drawn with whatever pen the last drawing left on this canvas.
    Canvas& topViewCanvas = topView.canvas();
    topViewCanvas.brush.colour = whiteColour;
    topViewCanvas.rectangle(0, 0, topView.width, topView.height);
}

void MainWindowModel::redrawExperiment(int experiment)
{
    if (experiment == 0)
        drawAirWedgeButton.click();
    else if (experiment == 1)
        drawNewtonRingsButton.click();
    else
        drawSoapFilmButton.click();
}

void MainWindowModel::redrawWedgeOrRings(int experiment)
{
    if (experiment == 0)
        drawAirWedgeButton.click();
    else if (experiment == 1)
        drawNewtonRingsButton.click();
}

} // namespace fringolab
