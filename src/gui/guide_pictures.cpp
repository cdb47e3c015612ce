#include "guide_pictures.h"

#include "window/main_window.h"
#include "bitmap_image.h"

namespace fringolab {

QImage guidePicture(const QString& name)
{
    // A window of its own, never shown: the guide's pictures do not depend on
    // what the user has set in the real one.
    Twedgefrm form;
    form.FormCreate();
    if (name == QLatin1String("wedge-top"))
        return toImage(form.basecolorim);
    if (name == QLatin1String("rings-top")) {
        form.typenb.selectPage(1);
        return toImage(form.basecolorim);
    }
    if (name == QLatin1String("soap-film")) {
        // Half drained, in white light: the colours of a soap bubble.
        form.typenb.selectPage(2);
        form.wcb.userClick();
        for (int tick = 0; tick < 50; ++tick)
            form.Soaptr.tick();
        return toImage(form.soapbdim);
    }
    return {};
}

} // namespace fringolab
