#include "window/main_window_model.h"

#include "measure/length_label.h"

// The pointer over the pictures: which picture Copy and the ruler act on, and
// the phases of a measurement (0 the anchor follows the pointer, 1 the free end
// follows it, 2 the ruler stands still).

namespace fringolab {

void MainWindowModel::measureClicked()
{
    lengthLabel.visible = measureCheckBox.checked();
    // The redraw also wipes any ruler off the pictures.
    redrawWedgeOrRings(state.currentExperiment);
}

void MainWindowModel::experimentPicturePointerMoved(const Picture& sender, int x, int y)
{
    state.activeImage = &sender == &topView ? &topView : &sideView;
    state.topViewPointer.reset();
    if (&sender == &topView)
        state.topViewPointer = std::array<int, 2>{x, y};
    if (!measureCheckBox.checked())
        return;

    if (state.rulerPhase == 0) {
        state.rulerStartX = x;
        state.rulerStartY = y;
        state.rulerEndX = x;
        state.rulerEndY = y;
    } else if (state.rulerPhase == 1) {
        state.rulerEndX = x;
        state.rulerEndY = state.rulerStartY; // the ruler stays horizontal
    }
    const RulerPicture picture = rulerPictureOf(*state.activeImage);
    lengthLabel.caption = lengthLabelText(
        picture, rulerLength(picture, state.plateLength, state.rulerStartX, state.rulerEndX));
    restoreFromCleanCopy(*state.activeImage);
    drawRulerButton.click();
}

void MainWindowModel::experimentPictureButtonReleased(const Picture&, int x, int y)
{
    // Measuring need not be on: a release always advances the phase.
    state.rulerPhase = (state.rulerPhase + 1) % 3;
    if (state.rulerPhase == 1) {
        state.rulerEndX = x;
        state.rulerEndY = state.rulerStartY;
    } else if (state.rulerPhase == 0) {
        state.rulerStartX = x;
        state.rulerStartY = y;
        state.rulerEndX = x;
        state.rulerEndY = y;
    }
}

void MainWindowModel::backgroundPointerMoved(int, int)
{
    state.topViewPointer.reset();
    // Leaving the pictures ends a measurement; the redraw removes the ruler.
    if (state.rulerPhase != 0)
        redrawWedgeOrRings(state.currentExperiment);
    state.rulerPhase = 0;
}

void MainWindowModel::soapFilmPointerMoved(int, int)
{
    state.activeImage = &soapFilmView;
}

void MainWindowModel::restoreFromCleanCopy(Picture& picture)
{
    Picture& cleanCopy = &picture == &sideView ? sideViewCleanCopy : topViewCleanCopy;
    const Rect whole{0, 0, cleanCopy.width, cleanCopy.height};
    picture.canvas().copyRect(whole, cleanCopy.canvas(), whole);
}

} // namespace fringolab
