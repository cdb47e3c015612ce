#include "window/main_window.h"

namespace fringolab {

void Twedgefrm::FormCreate()
{
    state.whiteLightWavelengths = {670.0, 535.0, 340.0};
    // Runs the wavelength handler and an air-wedge render while the geometry
    // is still zero and no material is selected.
    wlsb.setPosition(wlsb.maximum / 2);

    state.originX = 5;
    state.baseY = csim.height - 25;
    state.plateLength = csim.width - 40;
    state.plateThickness = 10;
    state.thicknessTable = {0.0, 1135.0, 835.0};

    // The rings render here leaves the top view's pen 2 pixels wide for good.
    radiussb.setPosition(40);
    thicknesssb.setPosition(500);
    clearTopView();
    typenb.selectPage(0);
    wlsb.setPosition(600);
    // Silently: choosing "User defined" by hand would move the wavelength slider.
    objectcb.setItemIndex(0);

    if (typenb.Tag == 1)
        newtonbt.click();
    else
        wedgebt.click();
}

void Twedgefrm::typenbChange(int newTab, bool&)
{
    typenb.Tag = newTab;
    soapbg.visible = false;
    clearTopView();
    if (newTab == 0) {
        wedgebt.click();
    } else if (newTab == 1) {
        newtonbt.click();
    } else {
        soapbg.visible = true;
        soapbt.click();
    }
}

void Twedgefrm::clearTopView()
{
    // Drawn with whatever pen the last drawing left on this canvas.
    Canvas& topView = basecolorim.canvas();
    topView.brush.colour = clWhite;
    topView.Rectangle(0, 0, basecolorim.width, basecolorim.height);
}

void Twedgefrm::redrawExperiment(int experiment)
{
    if (experiment == 0)
        wedgebt.click();
    else if (experiment == 1)
        newtonbt.click();
    else
        soapbt.click();
}

void Twedgefrm::redrawWedgeOrRings(int experiment)
{
    if (experiment == 0)
        wedgebt.click();
    else if (experiment == 1)
        newtonbt.click();
}

} // namespace fringolab
