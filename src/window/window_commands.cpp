#include "window/main_window.h"

namespace fringolab {

void Twedgefrm::Copy1Click()
{
    // Before the pointer has passed over any picture there is nothing to copy.
    if (state.activeImage)
        requests_.clipboard = state.activeImage->snapshot();
}

void Twedgefrm::PhysicsGuide1Click()
{
    requests_.physicsGuidePage = typenb.Tag;
}

void Twedgefrm::About1Click()
{
    ++requests_.aboutDialogs;
}

void Twedgefrm::exitbtClick()
{
    requests_.closeWindow = true;
}

void Twedgefrm::CExit1Click()
{
    requests_.endProgram = true;
}

} // namespace fringolab
