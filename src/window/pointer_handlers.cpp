#include "window/main_window.h"

#include "measure/length_label.h"

// The pointer over the pictures: which picture Copy and the ruler act on, and
// the phases of a measurement (0 the anchor follows the pointer, 1 the free end
// follows it, 2 the ruler stands still).

namespace fringolab {

void Twedgefrm::measurecbClick()
{
    lengthlb.visible = measurecb.checked();
    // The redraw also wipes any ruler off the pictures.
    redrawWedgeOrRings(typenb.Tag);
}

void Twedgefrm::TVimMouseMove(const Picture& sender, int x, int y)
{
    state.activeImage = sender.Tag == 2 ? &basecolorim : &csim;
    if (!measurecb.checked())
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
    lengthlb.caption = lengthLabelText(
        picture, rulerLength(picture, state.plateLength, state.rulerStartX, state.rulerEndX));
    restoreFromCleanCopy(*state.activeImage);
    probt.click();
}

void Twedgefrm::TVimMouseUp(const Picture&, int x, int y)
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

void Twedgefrm::FormMouseMove(int, int)
{
    // Leaving the pictures ends a measurement; the redraw removes the ruler.
    if (state.rulerPhase != 0)
        redrawWedgeOrRings(typenb.Tag);
    state.rulerPhase = 0;
}

void Twedgefrm::soapbdimMouseMove(int, int)
{
    state.activeImage = &soapbdim;
}

void Twedgefrm::restoreFromCleanCopy(Picture& picture)
{
    Picture& cleanCopy = &picture == &csim ? buim1 : buim;
    const Rect whole{0, 0, cleanCopy.width, cleanCopy.height};
    picture.canvas().CopyRect(whole, cleanCopy.canvas(), whole);
}

} // namespace fringolab
