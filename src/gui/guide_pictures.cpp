#include "guide_pictures.h"

#include "window/main_window_model.h"
#include "bitmap_image.h"

namespace fringolab {

QImage guidePicture(const QString& name)
{
    // A window of its own, never shown: the guide's pictures do not depend on
    // what the user has set in the real one.
    MainWindowModel model;
    model.startUp();
    if (name == QLatin1String("wedge-top"))
        return toImage(model.topView);
    if (name == QLatin1String("rings-top")) {
        model.experimentNotebook.selectPage(1);
        return toImage(model.topView);
    }
    if (name == QLatin1String("soap-film")) {
        // Half drained, in white light: the colours of a soap bubble.
        model.experimentNotebook.selectPage(2);
        model.whiteLightCheckBox.userClick();
        for (int tick = 0; tick < 50; ++tick)
            model.drainTimer.tick();
        return toImage(model.soapFilmView);
    }
    return {};
}

} // namespace fringolab
