#include "window/main_window_model.h"

namespace fringolab {

void MainWindowModel::copyChosen()
{
    // Before the pointer has passed over any picture there is nothing to copy.
    if (state.activeImage)
        requests_.clipboard = state.activeImage->snapshot();
}

void MainWindowModel::physicsGuideChosen()
{
    requests_.physicsGuidePage = state.currentExperiment;
}

void MainWindowModel::aboutChosen()
{
    ++requests_.aboutDialogs;
}

void MainWindowModel::exitClicked()
{
    requests_.closeWindow = true;
}

void MainWindowModel::exitChosen()
{
    requests_.endProgram = true;
}

} // namespace fringolab
