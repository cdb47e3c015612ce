#include "window/main_window_model.h"
#include "window/physics_guide.h"

// Apart from the guide's pages: drawing the pictures takes a whole window of
// its own, which the web page's module need not carry (the build draws them).

namespace fringolab {

std::optional<Bitmap> guidePicture(std::string_view name)
{
    // A window of its own: the guide's pictures do not depend on what the
    // user has set in the real one.
    MainWindowModel window;
    window.startUp();
    if (name == "wedge-top")
        return window.topView.snapshot();
    if (name == "rings-top") {
        window.experimentNotebook.selectPage(1);
        return window.topView.snapshot();
    }
    if (name == "soap-film") {
        // Half drained, in white light: the colours of a soap bubble.
        window.experimentNotebook.selectPage(2);
        window.whiteLightCheckBox.userClick();
        for (int tick = 0; tick < 50; ++tick)
            window.drainTimer.tick();
        return window.soapFilmView.snapshot();
    }
    return std::nullopt;
}

} // namespace fringolab
