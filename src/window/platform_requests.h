#pragma once

#include "raster/bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace fringolab {

// What the handlers ask of the windowing platform. The window's handlers only
// record these; the windowing layer carries them out once the event that
// raised them has been handled.
struct PlatformRequests {
    std::optional<Bitmap> clipboard;         // put this bitmap on the clipboard
    int aboutDialogs = 0;                    // show the about dialog modally, this often
    bool closeWindow = false;                // close the main window the ordinary way
    bool endProgram = false;                 // end at once with exit code 0
    std::vector<std::string> errorMessages;  // show each in a message box
    std::vector<std::string> notes;          // show each in an information box
    std::optional<int> physicsGuidePage;     // open the physics guide at this experiment's page
    bool showColourChart = false;            // open (or raise) the interference colour chart
    bool showIntensityProfile = false;       // open (or raise) the intensity profile

    friend bool operator==(const PlatformRequests&, const PlatformRequests&) = default;
};

} // namespace fringolab
