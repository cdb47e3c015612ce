#include "window/main_window_model.h"

namespace fringolab {

void MainWindowModel::copyChosen()
{
    // Before the pointer has passed over any picture there is nothing to copy.
    if (state.activeImage)
        request<CopyToClipboard>(state.activeImage->snapshot());
}

void MainWindowModel::physicsGuideChosen()
{
    request<OpenPhysicsGuide>(state.currentExperiment);
}

void MainWindowModel::aboutChosen()
{
    request<ShowAbout>();
}

void MainWindowModel::exitClicked()
{
    request<CloseWindow>();
}

void MainWindowModel::exitChosen()
{
    request<EndProgram>();
}

} // namespace fringolab
