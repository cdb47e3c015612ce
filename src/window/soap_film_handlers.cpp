#include "window/main_window_model.h"
#include "language/phrasebook.h"

// The soap film drains through state.drainStep, from 100 (freshly dipped)
// down to 1 (drained). With the timer's enabled flag and pauseButton it is the whole
// state of the animation: running, paused or drained.

namespace fringolab {

void MainWindowModel::lightSideClicked()
{
    drawSoapFilmButton.click();
}

void MainWindowModel::dipClicked()
{
    state.drainStep = 100;
    drainTimer.enabled = true;
    pauseButton.visible = true;
    pauseButton.caption = phrase("&Pause");
}

void MainWindowModel::pauseClicked()
{
    drainTimer.enabled = !drainTimer.enabled;
    pauseButton.caption = drainTimer.enabled ? phrase("&Pause") : phrase("&Resume");
}

void MainWindowModel::drainTimerTicked()
{
    --state.drainStep;
    if (state.drainStep == 1) {
        drainTimer.enabled = false;
        // Nothing could resume a drained film but a new dip.
        pauseButton.visible = false;
    }
    drawSoapFilmButton.click();
}

void MainWindowModel::showCrossSectionClicked()
{
    soapFilmCrossSection.visible = showCrossSectionCheckBox.checked();
    // While the film drains the next tick fills the cross-section in; a paused
    // or drained film would leave it empty or stale until some other redraw,
    // so it is drawn at once.
    if (showCrossSectionCheckBox.checked() && !drainTimer.enabled)
        drawSoapFilmButton.click();
}

} // namespace fringolab
