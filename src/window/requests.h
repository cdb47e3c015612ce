#pragma once

#include "raster/bitmap.h"

#include <string>
#include <variant>
#include <vector>

namespace fringolab {

// What the window's handlers ask of the platform it runs on. The handlers only
// record these; each front end carries them out, in the order they were made,
// once the event that made them has been handled.

struct CopyToClipboard {
    Bitmap picture;
    friend bool operator==(const CopyToClipboard&, const CopyToClipboard&) = default;
};

// The about box, shown modally.
struct ShowAbout {
    friend bool operator==(const ShowAbout&, const ShowAbout&) = default;
};

// Close the main window the ordinary way.
struct CloseWindow {
    friend bool operator==(const CloseWindow&, const CloseWindow&) = default;
};

// End at once with exit code 0.
struct EndProgram {
    friend bool operator==(const EndProgram&, const EndProgram&) = default;
};

// A message box with an error.
struct ShowError {
    std::string message;
    friend bool operator==(const ShowError&, const ShowError&) = default;
};

// An information box.
struct ShowNote {
    std::string text;
    friend bool operator==(const ShowNote&, const ShowNote&) = default;
};

// The physics guide, opened (or raised) at one experiment's page.
struct OpenPhysicsGuide {
    int experiment = 0; // 0 air wedge, 1 Newton's rings, 2 soap film
    friend bool operator==(const OpenPhysicsGuide&, const OpenPhysicsGuide&) = default;
};

// The interference colour chart, opened or raised.
struct ShowColourChart {
    friend bool operator==(const ShowColourChart&, const ShowColourChart&) = default;
};

// The intensity profile, opened or raised; it follows the window from then on.
struct ShowIntensityProfile {
    friend bool operator==(const ShowIntensityProfile&, const ShowIntensityProfile&) = default;
};

// The measurement lab's readings window, opened or raised.
struct ShowReadings {
    friend bool operator==(const ShowReadings&, const ShowReadings&) = default;
};

// A link to the experiment as the window has it, on the clipboard: the front
// end puts the fragment after its own address.
struct CopyLink {
    std::string fragment; // "#Start%20Data%0D%0A..."
    friend bool operator==(const CopyLink&, const CopyLink&) = default;
};

// Ask the user for a link to open (File > Open Link…), and open what they
// give as an OpenLink event.
struct AskForLink {
    friend bool operator==(const AskForLink&, const AskForLink&) = default;
};

// What the user is asked to type or choose.
enum class TextQuestion {
    ChallengeCode,   // the code of a challenge to join
    ChallengeAnswer, // the pupil's result
    TeacherKey,      // the key that shows the answer
    Language,        // the window's language, one of the choices
};

// Ask the user for a line of text in a dialog with this title and prompt, or,
// where there are choices, for one of them (the one `chosen` at first), and
// hand what they give to the session as an AnswerText event.
struct AskForText {
    TextQuestion question = TextQuestion::ChallengeCode;
    std::string title;
    std::string prompt;
    std::vector<std::string> choices{};
    int chosen = 0;
    friend bool operator==(const AskForText&, const AskForText&) = default;
};

// Keep the language the user chose, by its code ("de"), for the program's
// next start.
struct RememberLanguage {
    std::string code;
    friend bool operator==(const RememberLanguage&, const RememberLanguage&) = default;
};

using Request = std::variant<CopyToClipboard, ShowAbout, CloseWindow, EndProgram, ShowError, ShowNote,
                             OpenPhysicsGuide, ShowColourChart, ShowIntensityProfile, ShowReadings, CopyLink,
                             AskForLink, AskForText, RememberLanguage>;

using Requests = std::vector<Request>;

} // namespace fringolab
