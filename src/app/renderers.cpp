#include "app/main_window.h"

// The four drawing routines. Each takes no arguments and reads every input
// afresh from the controls and the shared state. Their pictures are drawn by
// the experiment and ruler modules; until those are wired in here, each
// routine only records that it ran.

namespace fringolab {

void Twedgefrm::wedgebtClick()
{
    ++renders_.wedgebtClick;
    rendered(Renderer::Wedge);
}

void Twedgefrm::newtonbtClick()
{
    ++renders_.newtonbtClick;
    rendered(Renderer::Newton);
}

void Twedgefrm::soapbtClick()
{
    ++renders_.soapbtClick;
    rendered(Renderer::Soap);
}

void Twedgefrm::probtClick()
{
    ++renders_.probtClick;
    rendered(Renderer::Ruler);
}

} // namespace fringolab
