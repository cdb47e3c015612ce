#pragma once

#include "measure/ruler_scale.h"

#include <string>

namespace fringolab {

// The text of `lengthLabel` for a measured length: centimetres with one decimal on
// the cross-section, millimetres with three on the top view.
std::string lengthLabelText(RulerPicture picture, Extended length);

} // namespace fringolab
