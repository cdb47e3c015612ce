/*
 * Splits a number into integer significand and exponent.
 */
#include "numeric/extended.h"

namespace fringolab::extended {

Parts parts(Extended x)
{
#if FRINGOLAB_SOFT_EXTENDED
    return {x.significand(), x.lsbExponent()};
#else
    int exponent = 0;
    const Extended fraction = std::frexp(x, &exponent);
    // For 1.0, frexp gives 0.5 and 1, hence 2^63 and -63.
    return {static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64)), exponent - 64};
#endif
}

} // namespace fringolab::extended
