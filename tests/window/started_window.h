#pragma once

#include "window/main_window.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fringolab {

inline void PrintTo(const RenderCounts& counts, std::ostream* out)
{
    *out << "{wedge " << counts.wedgebtClick << ", rings " << counts.newtonbtClick << ", soap "
         << counts.soapbtClick << ", ruler " << counts.probtClick << "}";
}

// The main window as the user first sees it: constructed and started up.
class StartedWindow : public ::testing::Test {
protected:
    StartedWindow() { form.FormCreate(); }

    Twedgefrm form;
};

} // namespace fringolab
