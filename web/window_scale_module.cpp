// The window's scale rule on its own, as a tiny WebAssembly module that the
// page instantiates at once from bytes written into it: the page scales the
// window by the program's own rule from its first frame, well before the
// program's module has loaded.

#include "session/window_scale.h"

extern "C" int largestFittingScale(int contentWidth, int contentHeight, int frameWidth, int frameHeight,
                                   int availableWidth, int availableHeight)
{
    return fringolab::largestFittingScale({contentWidth, contentHeight}, {frameWidth, frameHeight},
                                          {availableWidth, availableHeight});
}

extern "C" double pageScale(int contentWidth, int contentHeight, int availableWidth, int availableHeight, int chosen)
{
    return fringolab::pageScale({contentWidth, contentHeight}, {availableWidth, availableHeight}, chosen);
}

extern "C" double presentationScale(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight)
{
    return fringolab::presentationScale({pictureWidth, pictureHeight}, {screenWidth, screenHeight});
}
