/*
 * Builds the window and ties its controls to the event handlers. The constructor creates the
 * controls first and wires them last; from then on an event on a control calls one member
 * function. Work meant for the platform gathers in requests_ until takeRequests hands it over.
 */
#include "window/main_window.h"

#include <algorithm>
#include <utility>

namespace fringolab {

Twedgefrm::Twedgefrm()
{
    // The boxes and the panel come before what lies inside them, because controls() lists each
    // parent before its children.
    createWindowControls();
    createPictures();
    createPanel();
    createNotebookPages();
    createSaveBox();
    createComponents();
    // Last, so that nothing runs while the stored properties load.
    wireHandlers();
}

Control* Twedgefrm::findControl(std::string_view name) const
{
    // The first control with this name wins; an unknown name gives null, so callers must check.
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [name](const Control* control) { return control->name() == name; });
    return found == controls_.end() ? nullptr : *found;
}

PlatformRequests Twedgefrm::takeRequests()
{
    // Leaves an empty set behind, so that no request is handed over twice.
    return std::exchange(requests_, {});
}

TColor Twedgefrm::swatchColour() const
{
    // Reading the colour must not create the canvas; until something has drawn on the swatch, the
    // default brush answers.
    const Canvas* swatch = colourim.canvasIfCreated();
    return swatch ? swatch->brush.colour : Brush{}.colour;
}

void Twedgefrm::rendered(Renderer renderer)
{
    // Calling an empty std::function would throw, so the hook may stay unset.
    if (afterRender)
        afterRender(renderer);
}

void Twedgefrm::wireHandlers()
{
    // Each lambda holds this window's address. A copied window's controls would still call the old
    // one, which the deleted copy constructor rules out.
    typenb.onChange = [this](int newTab, bool& allowChange) { typenbChange(newTab, allowChange); };

    wedgebt.onClick = [this] { wedgebtClick(); };
    newtonbt.onClick = [this] { newtonbtClick(); };
    soapbt.onClick = [this] { soapbtClick(); };
    probt.onClick = [this] { probtClick(); };

    wlsb.onChange = [this] { wlsbChange(); };
    bwcb.onClick = [this] { bwcbClick(); };
    wcb.onClick = [this] { wcbClick(); };

    objectcb.onChange = [this] { objectcbChange(); };
    thicknesssb.onChange = [this] { thicknesssbChange(); };
    radiussb.onChange = [this] { radiussbChange(); };
    curvecb.onChange = [this] { curvecbChange(); };

    reflectrb.onClick = [this] { reflectrbClick(); };
    // Both radio buttons share one handler, which gets no argument and has to read the choice from
    // the controls.
    refractrb.onClick = [this] { reflectrbClick(); };
    dipbt.onClick = [this] { dipbtClick(); };
    Stopbt.onClick = [this] { StopbtClick(); };
    Soaptr.onTimer = [this] { SoaptrTimer(); };
    Crosscb.onClick = [this] { CrosscbClick(); };

    measurecb.onClick = [this] { measurecbClick(); };
    // One handler serves both views, so the lambda passes along the picture the pointer is on.
    csim.onMouseMove = [this](int x, int y) { TVimMouseMove(csim, x, y); };
    basecolorim.onMouseMove = [this](int x, int y) { TVimMouseMove(basecolorim, x, y); };
    csim.onMouseUp = [this](int x, int y) { TVimMouseUp(csim, x, y); };
    basecolorim.onMouseUp = [this](int x, int y) { TVimMouseUp(basecolorim, x, y); };
    soapbdim.onMouseMove = [this](int x, int y) { soapbdimMouseMove(x, y); };

    SaveExperiment1.onClick = [this] { SaveExperiment1Click(); };
    Memo1.onEnter = [this] { Memo1Enter(); };
    Savebt.onClick = [this] { SavebtClick(); };
    Cancelbt.onClick = [this] { CancelbtClick(); };

    OpenExperiment1.onClick = [this] { OpenExperiment1Click(); };
    Reset1.onClick = [this] { Reset1Click(); };

    Copy1.onClick = [this] { Copy1Click(); };
    PhysicsGuide1.onClick = [this] { PhysicsGuide1Click(); };
    About1.onClick = [this] { About1Click(); };
    exitbt.onClick = [this] { exitbtClick(); };
    CExit1.onClick = [this] { CExit1Click(); };

    SpectralColours1.onClick = [this] { SpectralColours1Click(); };
    ColourChart1.onClick = [this] { ColourChart1Click(); };
    IntensityProfile1.onClick = [this] { IntensityProfile1Click(); };
}

} // namespace fringolab
