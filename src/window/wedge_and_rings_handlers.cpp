#include "window/main_window.h"

#include <string>

namespace fringolab {

void Twedgefrm::objectcbChange()
{
    const int material = objectcb.itemIndex();
    if (material == 0) {
        thicknesssb.visible = true;
        thicknesssb.setPosition(500);
    } else {
        thicknesssb.visible = false;
    }
    wlsb.setPosition(250 * material + 200);
    Thicknesslb.visible = thicknesssb.visible;
    wedgebt.click();
}

void Twedgefrm::thicknesssbChange()
{
    Thicknesslb.caption = "Thickness (T): " + std::to_string(thicknesssb.position()) + " \u00B5m";
    state.thicknessTable[0] = thicknesssb.position();
    wedgebt.click();
}

void Twedgefrm::radiussbChange()
{
    Curvelb.caption = "Curvature: " + std::to_string(radiussb.position());
    newtonbt.click();
}

void Twedgefrm::curvecbChange()
{
    // The rings renderer reads the lens shape from the Tag, not the list.
    curvecb.Tag = curvecb.itemIndex();
    newtonbt.click();
}

} // namespace fringolab
