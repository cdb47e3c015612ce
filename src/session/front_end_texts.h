#pragma once

#include <string_view>

namespace fringolab {

// What a front end says around the model's own windows, where its platform
// has no text of its own: the web page's buttons and messages. (The desktop
// takes its toolkit's buttons.)
struct FrontEndTexts {
    std::string_view summary = "Thin-film interference for the classroom";
    std::string_view ok = "OK";
    std::string_view close = "Close";
    std::string_view save = "Save";
    std::string_view cancel = "Cancel";
    std::string_view fileType = "Save as:";
    std::string_view programEnded = "Fringolab has ended.";
    std::string_view startAgain = "Start again";
    std::string_view needsScripts = "Fringolab needs JavaScript and WebAssembly.";
    std::string_view cannotStart = "Fringolab could not start: ";
    std::string_view cannotCopyPicture = "Cannot copy the picture: ";
    std::string_view noPictureClipboard = "This browser cannot put pictures on the clipboard.";
    std::string_view cannotCopyLink = "Cannot copy the link: ";
    std::string_view noClipboard = "This browser does not let the page use the clipboard.";
};

inline constexpr FrontEndTexts frontEndTexts{};

} // namespace fringolab
