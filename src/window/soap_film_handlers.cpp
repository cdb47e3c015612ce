#include "window/main_window.h"

// The soap film drains through the Tag of Soaptr, from 100 (freshly dipped)
// down to 1 (drained). With the timer's enabled flag and Stopbt it is the whole
// state of the animation: running, paused or drained.

namespace fringolab {

void Twedgefrm::reflectrbClick()
{
    soapbt.click();
}

void Twedgefrm::dipbtClick()
{
    Soaptr.Tag = 100;
    Soaptr.enabled = true;
    Stopbt.visible = true;
    Stopbt.caption = "&Pause";
}

void Twedgefrm::StopbtClick()
{
    Soaptr.enabled = !Soaptr.enabled;
    Stopbt.caption = Soaptr.enabled ? "&Pause" : "&Resume";
}

void Twedgefrm::SoaptrTimer()
{
    --Soaptr.Tag;
    if (Soaptr.Tag == 1) {
        Soaptr.enabled = false;
        // Nothing could resume a drained film but a new dip.
        Stopbt.visible = false;
    }
    soapbt.click();
}

void Twedgefrm::CrosscbClick()
{
    crossim.visible = Crosscb.checked();
    // While the film drains the next tick fills the cross-section in; a paused
    // or drained film would leave it empty or stale until some other redraw,
    // so it is drawn at once.
    if (Crosscb.checked() && !Soaptr.enabled)
        soapbt.click();
}

} // namespace fringolab
