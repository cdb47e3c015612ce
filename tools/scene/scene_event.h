#pragma once

#include <stdexcept>
#include <string>

namespace fringolab {

class Control;
class MainWindowModel;

// A scene that cannot be played: a malformed event, or one that a user could
// not perform at that moment. The message names the event.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EventType {
    Scroll, Step, Select, Click, Tab, Tick, Move, Release, Focus, Type, SaveFile, SavePicture, OpenFile, OpenLink,
    CancelDialog,
    Chart, Profile, AddReading, EditReading, DeleteReading, FindRadius, Readings, JoinChallenge, Answer,
    TeacherKey, ChooseLanguage
};

// One user event of a scene, checked against the window's controls.
struct SceneEvent {
    std::string text;           // as given, for messages
    EventType type = EventType::Click;
    Control* control = nullptr; // nullptr for events without a control and for the window background
    int number = 0;             // scroll position, step direction, item or page index, tick count, enlargement
    int x = 0;
    int y = 0;
    std::string words;          // the text typed, the file name or link a dialog answers, or a reading's length
    std::string firstWord;      // editreading: the fringe number as typed
    double firstGap = 0.0;      // chart: the gaps from and to, nm
    double lastGap = 0.0;
};

// Reads one event: "scroll NAME POS", "step NAME +1|-1" (one whole unit of
// the slider's value, as Ctrl or Shift with an arrow key moves it),
// "select NAME INDEX", "click NAME",
// "tab INDEX", "tick N", "move NAME X Y", "release NAME X Y" (NAME a picture or
// "form"), "focus NAME", "type NAME TEXT" (\n for Enter), "savefile PATH",
// "savepicture N PATH" (the picture's save dialog, enlarged N times),
// "openfile PATH", "openlink LINK", "canceldialog", "chart D0 D1 N" (N ≥ 1 gaps from D0 to
// D1 nm, written to chart.txt), "profile" (the intensity profile, written to
// profile.txt and profile.csv), "addreading M" (the ruler's reading as fringe or ring M),
// "editreading I M LENGTH" (reading I, from 0, as the user types it),
// "deletereading I", "findradius 0|1" (the rings' readings find the
// wavelength or the lens's radius), "readings" (the readings window's
// contents to readings.txt and its CSV file to readings.csv), "challenge
// CODE", "answer TEXT" and "teacherkey TEXT" (typed into the Challenge
// menu's dialogs), "language NAME" (chosen in View > Language…). Throws
// SceneError for anything else.
SceneEvent parseEvent(const std::string& text, MainWindowModel& window);

} // namespace fringolab
