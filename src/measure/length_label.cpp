/*
 * Writes a measured length in the picture's unit, padded to five characters. Nothing is converted:
 * the length must already be in that unit.
 */
#include "measure/length_label.h"

#include "measure/fixed_point_text.h"
#include "language/phrasebook.h"

namespace fringolab {

std::string lengthLabelText(RulerPicture picture, Extended length)
{
    if (picture == RulerPicture::CrossSection)
        return compose("Length: {0} cm", {TextPart::decimal(fixedPointText(length, 1, 5))});
    return compose("Length: {0} mm", {TextPart::decimal(fixedPointText(length, 3, 5))});
}

} // namespace fringolab
