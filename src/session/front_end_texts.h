#pragma once

#include "language/phrasebook.h"

#include <string_view>

namespace fringolab {

// What a front end says around the model's own windows, where its platform
// has no text of its own: the web page's buttons and messages. (The desktop
// takes its toolkit's buttons.)
struct FrontEndTexts {
    std::string_view summary = phrase("Thin-film interference for the classroom");
    std::string_view ok = phrase("OK");
    std::string_view close = phrase("Close");
    std::string_view save = phrase("Save");
    std::string_view cancel = phrase("Cancel");
    std::string_view fileType = phrase("Save as:");
    std::string_view programEnded = phrase("Fringolab has ended.");
    std::string_view startAgain = phrase("Start again");
    std::string_view needsScripts = phrase("Fringolab needs JavaScript and WebAssembly.");
    // Translators: the page writes the browser's own reason after it.
    std::string_view cannotStart = phrase("Fringolab could not start: ");
    // Translators: the page writes the browser's own reason after it.
    std::string_view cannotCopyPicture = phrase("Cannot copy the picture: ");
    std::string_view noPictureClipboard = phrase("This browser cannot put pictures on the clipboard.");
    // Translators: the page writes the browser's own reason after it.
    std::string_view cannotCopyLink = phrase("Cannot copy the link: ");
    std::string_view noClipboard = phrase("This browser does not let the page use the clipboard.");
};

inline constexpr FrontEndTexts frontEndTexts{};

} // namespace fringolab
