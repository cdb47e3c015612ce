/*
 * Finds a view command's texts, decides whether a zoom command applies and which factor it gives,
 * and picks the picture to present. Both zoom functions work from the factor and limit passed in
 * and store nothing, so the caller keeps the current factor.
 */
#include "session/view_commands.h"

#include "session/reachability.h"
#include "window/main_window_model.h"

#include <algorithm>

namespace fringolab {

const ViewCommandText& viewCommandText(ViewCommand command)
{
    // Each ViewCommand must have its row in viewCommandTexts, because the search result is
    // dereferenced straight away.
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
        // Factor 0 passes here but not for ZoomOut, so Actual Size leads from it to 1.
        return factor != 1;
    default:
        return true;
    }
}

int zoomedFactor(ViewCommand command, int factor, int largestFactor)
{
    switch (command) {
    case ViewCommand::ZoomIn:
        return std::min(factor + 1, largestFactor);
    case ViewCommand::ZoomOut:
        return std::max(factor - 1, 1);
    case ViewCommand::ActualSize:
        return 1;
    default:
        return factor;
    }
}

bool isPresentable(const MainWindowModel& window, const Control& picture)
{
    return &picture == &window.sideView || &picture == &window.topView || &picture == &window.soapFilmView ||
           &picture == &window.soapFilmCrossSection;
}

const Picture& pictureToPresent(const MainWindowModel& window, const Picture* pointed)
{
    // The soap film covers the wedge's and the rings' pictures but does not
    // hide them.
    const auto seen = [&window](const Picture& picture) {
        // Only the picture's centre is tested: one covered there counts as unseen even if its
        // edges show.
        return isShowing(picture) && !isCoveredAt(window, picture, picture.width / 2, picture.height / 2);
    };
    if (pointed && isPresentable(window, *pointed) && seen(*pointed))
        return *pointed;
    return isShowing(window.soapFilmView) ? window.soapFilmView : window.topView;
}

} // namespace fringolab
