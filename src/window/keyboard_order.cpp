#include "window/keyboard_order.h"

#include "window/main_window.h"

namespace fringolab {

std::vector<const Control*> keyboardOrder(const Twedgefrm& form)
{
    return {
        &form.Showcb,    &form.Memo1,     &form.Savebt,    &form.Cancelbt,                       // save box
        &form.typenb,                                                                           // tabs
        &form.objectcb,  &form.thicknesssb,                                                     // wedge page
        &form.curvecb,   &form.radiussb,                                                        // rings page
        &form.dipbt,     &form.reflectrb, &form.refractrb, &form.Stopbt,   &form.Crosscb,       // soap film page
        &form.wcb,       &form.wlsb,                                                            // light
        &form.measurecb, &form.bwcb,      &form.exitbt,                                         // right column
    };
}

} // namespace fringolab
