#include "session/view_commands.h"

#include "window/main_window_model.h"

#include <algorithm>

namespace fringolab {

const ViewCommandText& viewCommandText(ViewCommand command)
{
    return *std::find_if(viewCommandTexts.begin(), viewCommandTexts.end(),
                         [command](const ViewCommandText& text) { return text.command == command; });
}

bool canZoom(ViewCommand command, int factor, int largestFactor)
{
    switch (command) {
    case ViewCommand::ZoomIn:
        return factor < largestFactor;
    case ViewCommand::ZoomOut:
        return factor > 1;
    case ViewCommand::ActualSize:
        return factor != 1;
    default:
        return true;
    }
}

const Picture& pictureToPresent(const MainWindowModel& window, const Picture* pointed)
{
    if (pointed && isShowing(*pointed))
        return *pointed;
    return isShowing(window.soapFilmView) ? window.soapFilmView : window.topView;
}

} // namespace fringolab
