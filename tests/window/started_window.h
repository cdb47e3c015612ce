#pragma once

#include "window/main_window_model.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fringolab {

inline void PrintTo(const RenderCounts& counts, std::ostream* out)
{
    *out << "{wedge " << counts.airWedge << ", rings " << counts.newtonRings << ", soap "
         << counts.soapFilm << ", ruler " << counts.ruler << "}";
}

// The main window as the user first sees it: constructed and started up.
class StartedWindow : public ::testing::Test {
protected:
    StartedWindow() { window.startUp(); }

    MainWindowModel window;
};

} // namespace fringolab
