#include "measure/length_label.h"

#include "measure/fixed_point_text.h"

namespace fringolab {

std::string lengthLabelText(RulerPicture picture, Extended length)
{
    if (picture == RulerPicture::CrossSection)
        return "Length: " + fixedPointText(length, 1, 5) + " cm";
    return "Length: " + fixedPointText(length, 3, 5) + " mm";
}

} // namespace fringolab
