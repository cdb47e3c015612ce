/*
 * Stateless whole-number arithmetic that chooses a drawing factor, held to at least 1.
 */
#include "scale_rule.h"

#include <algorithm>
#include <cmath>

namespace fringolab {

int wholeScale(double desktopScale)
{
    return std::max(1, static_cast<int>(std::floor(desktopScale + 0.5)));
}

int largestFittingScale(QSize content, QMargins frame, QSize available)
{
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    // An empty size would divide by zero below.
    if (content.isEmpty())
        return 1;
    // Division rounds down: 1900 by 1000 for content 800 by 300 gives min(2, 3) = 2.
    return std::max(1, std::min(width / content.width(), height / content.height()));
}

int fittedScale(double desktopScale, int largestFitting)
{
    return std::max(1, std::min(wholeScale(desktopScale), largestFitting));
}

} // namespace fringolab
