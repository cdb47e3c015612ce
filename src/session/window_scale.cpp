/*
 * Computes the factors for drawing the window, a web page and a presented picture. The others
 * build on largestFittingScale or take its result, and fall back to a fraction only in pageScale
 * and presentationScale.
 */
#include "session/window_scale.h"

#include <algorithm>
#include <cmath>

namespace fringolab {

int wholeScale(double desktopScale)
{
    return std::max(1, static_cast<int>(std::floor(desktopScale + 0.5)));
}

int largestFittingScale(PixelSize content, PixelSize frame, PixelSize available)
{
    if (content.width <= 0 || content.height <= 0)
        return 1;
    const int width = available.width - frame.width;
    const int height = available.height - frame.height;
    // Integer division rounds down: 1900 by 1000 pixels of room for 800 by 600 of content gives
    // min(2, 1) = 1.
    return std::max(1, std::min(width / content.width, height / content.height));
}

int fittedScale(double desktopScale, int largestFitting)
{
    return std::max(1, std::min(wholeScale(desktopScale), largestFitting));
}

double pageScale(PixelSize content, PixelSize available, int chosen)
{
    const int largest = largestFittingScale(content, {0, 0}, available);
    if (chosen > 0)
        return std::min(chosen, largest);
    if (content.width > available.width && available.width > 0)
        return static_cast<double>(available.width) / content.width;
    return largest;
}

double presentationScale(PixelSize picture, PixelSize screen)
{
    const int whole = largestFittingScale(picture, {0, 0}, screen);
    // On a screen 1024 wide at factor 1, a picture 800 wide keeps it (3200 >= 3072), while one of
    // 600 by 300 grows to about 1.71.
    if (picture.width <= 0 || picture.height <= 0 || 4 * whole * picture.width >= 3 * screen.width)
        return whole;
    return std::max(static_cast<double>(whole), std::min(static_cast<double>(screen.width) / picture.width,
                                                         static_cast<double>(screen.height) / picture.height));
}

} // namespace fringolab
