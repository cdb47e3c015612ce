#pragma once

#include "window/requests.h"

#include <string>
#include <variant>

namespace fringolab {

class ComboBox;
class Control;
class Memo;
class Notebook;
class Picture;
class ScrollBar;
class Timer;

// What a user can do to the window, each on the control it happens on. Every
// front end turns its native events into these and hands them to the session.

// A click on a button, check box or radio button, or the choice of a menu entry.
struct Click {
    Control& control;
};

// The slider moved to a position, by dragging, an arrow, a click in the trough or a key.
struct Scroll {
    ScrollBar& bar;
    int position = 0;
};

// The slider moved by one whole unit of the value its label shows (Ctrl or
// Shift with an arrow key): direction +1 or -1.
struct StepWholeUnit {
    ScrollBar& bar;
    int direction = 1;
};

// An item chosen from a drop-down list, the one shown included.
struct Choose {
    ComboBox& list;
    int item = 0;
};

// A tab of the notebook chosen, by a click or a key.
struct SwitchPage {
    Notebook& notebook;
    int page = 0;
};

enum class FocusCause {
    User,    // the pointer or the Tab key
    Program, // the window moved it, or it came back with the window
};

// The control took the input focus. Only the user's entering a control runs
// its handler.
struct Focus {
    Control& control;
    FocusCause cause = FocusCause::User;
};

// Characters typed at the end of a text box's text ('\n' for Enter).
struct TypeText {
    Memo& box;
    std::string characters;
};

// A text box's text as the user's editing leaves it.
struct ReplaceText {
    Memo& box;
    std::string text;
};

// The pointer moved to (x, y) of a picture, or of the window's bare background
// (no picture). Captured: a button went down there and is still held, so the
// pointer stays with it wherever it goes, over other controls or outside.
struct PointerMove {
    Picture* picture = nullptr;
    int x = 0;
    int y = 0;
    bool captured = false;
};

// A mouse button let go at (x, y) of a picture or of the bare background.
struct PointerRelease {
    Picture* picture = nullptr;
    int x = 0;
    int y = 0;
    bool captured = false;
};

// One tick of a running timer.
struct TimerTick {
    Timer& timer;
};

// A link to an experiment opened: pasted into File > Open Link…, given to the
// program when it starts, or the page's own address.
struct OpenLink {
    std::string link;
};

// The measurement lab's readings window: the ruler's reading added with the
// number of the fringe or ring it measures; a reading (counted from 0) as the
// user typed it into the table; one deleted; and, on the rings, whether the
// readings find the lens's radius rather than the wavelength.
struct AddReading {
    int fringe = 0;
};

struct EditReading {
    int index = 0;
    std::string fringe;
    std::string length; // mm
};

struct DeleteReading {
    int index = 0;
};

struct FindRadius {
    bool radius = false;
};

// What the user typed into the dialog of an AskForText request.
struct AnswerText {
    TextQuestion question = TextQuestion::ChallengeCode;
    std::string text;
};

using UserEvent = std::variant<Click, Scroll, StepWholeUnit, Choose, SwitchPage, Focus, TypeText, ReplaceText,
                               PointerMove, PointerRelease, TimerTick, OpenLink, AddReading, EditReading,
                               DeleteReading, FindRadius, AnswerText>;

} // namespace fringolab
