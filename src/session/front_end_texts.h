#pragma once

#include <string>

namespace fringolab {

// What a front end says around the model's own windows, where its platform
// has no text of its own: the web page's buttons and messages. (The desktop
// takes its toolkit's buttons.)
struct FrontEndTexts {
    std::string ok = "OK";
    std::string close = "Close";
    std::string programEnded = "Fringolab has ended.";
    std::string startAgain = "Start again";
    std::string needsScripts = "Fringolab needs JavaScript and WebAssembly.";
    std::string cannotStart = "Fringolab could not start: ";
    std::string cannotCopyPicture = "Cannot copy the picture: ";
    std::string noPictureClipboard = "This browser cannot put pictures on the clipboard.";
};

inline const FrontEndTexts frontEndTexts{};

} // namespace fringolab
