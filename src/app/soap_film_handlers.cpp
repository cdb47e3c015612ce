#include "app/main_window.h"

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
    // The next redraw fills it in; until then it shows what it showed before.
    crossim.visible = Crosscb.checked();
}

} // namespace fringolab
