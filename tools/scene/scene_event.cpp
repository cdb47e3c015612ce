/*
 * Turns one argument of a scene into a SceneEvent, checked against the window's controls but not
 * played. EventReader splits the text into words, and its methods look them up, convert them and
 * throw a SceneError quoting the whole event when one does not fit. parseEvent finds the type from
 * the first word, and its switch checks the number of words before it reads them by index. Events
 * that end in free text take it from the unsplit string instead, so that its spaces survive.
 */
#include "scene_event.h"

#include "session/reachability.h"
#include "window/main_window_model.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace fringolab {

namespace {

// The first word must match a key exactly, case included. A type added here also needs a case in
// parseEvent's switch, or its event would come back with nothing but its text and type set.
const std::map<std::string, EventType, std::less<>> eventTypes{
    {"scroll", EventType::Scroll},     {"step", EventType::Step},
    {"select", EventType::Select},     {"click", EventType::Click},
    {"tab", EventType::Tab},           {"tick", EventType::Tick},
    {"move", EventType::Move},         {"release", EventType::Release},
    {"focus", EventType::Focus},       {"type", EventType::Type},
    {"savefile", EventType::SaveFile}, {"savepicture", EventType::SavePicture},
    {"openfile", EventType::OpenFile},
    {"openlink", EventType::OpenLink},
    {"canceldialog", EventType::CancelDialog}, {"chart", EventType::Chart},
    {"profile", EventType::Profile},   {"addreading", EventType::AddReading},
    {"editreading", EventType::EditReading}, {"deletereading", EventType::DeleteReading},
    {"findradius", EventType::FindRadius}, {"readings", EventType::Readings},
    {"challenge", EventType::JoinChallenge}, {"answer", EventType::Answer},
    {"teacherkey", EventType::TeacherKey}, {"language", EventType::ChooseLanguage},
};

// Enough for any chart worth reading; more would only fill the disk.
constexpr int maxChartRows = 1'000'000;

// Only spaces separate words, and a run of them yields no empty word: "tick  3" gives "tick" and
// "3".
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // After the last word find returns npos, which min turns into the text's length; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// What follows the first `count` words and the space after them.
std::string restAfterWords(const std::string& text, int count)
{
    // Each round skips to the start of a word and then to the space after it. For "type memo a  b"
    // and a count of 2, position stops at 4, then at 9, and the rest is "a  b". Just one space is
    // dropped after the counted words, so further ones belong to the result. Text that ends with
    // the counted words gives an empty string.
    std::size_t position = 0;
    for (int word = 0; word < count; ++word) {
        position = text.find_first_not_of(' ', position);
        position = text.find(' ', position);
        if (position == std::string::npos)
            return {};
    }
    return text.substr(position + 1);
}

// A backslash before any other character, or at the end, stays as it is. There is no way to write
// a literal backslash followed by n: two backslashes and an n become one backslash and a line
// break.
std::string replaceEnterMarks(const std::string& text)
{
    std::string typed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            typed += '\n';
            ++i;
        } else {
            typed += text[i];
        }
    }
    return typed;
}

// Keeps references to the text and the window, so both must outlive the reader; the words are its
// own copies.
class EventReader {
public:
    EventReader(const std::string& text, const MainWindowModel& window)
        : text_(text), window_(window), words_(splitWords(text))
    {
    }

    // Being noreturn, it lets the checks below carry on without an else, and lets controlOfKind
    // end without returning a value.
    [[noreturn]] void fail(const std::string& why) const { throw SceneError("event \"" + text_ + "\": " + why); }

    // The count includes the event's name. For "tick 3 4" with a count of 2, the message names
    // "4", the first word too many.
    void expectWords(std::size_t count) const
    {
        if (words_.size() < count)
            fail("missing " + std::string(count - words_.size() == 1 ? "a word" : "words") + " (expected " +
                 std::to_string(count) + ")");
        if (words_.size() > count)
            fail("unexpected \"" + words_[count] + "\"");
    }

    // The index is not checked, here or in the methods below; callers first make sure that there
    // are enough words.
    const std::string& word(std::size_t index) const { return words_[index]; }

    int number(std::size_t index) const
    {
        const std::string& word = words_[index];
        int value = 0;
        // The whole word must be used up, so "12x" is refused, as is a value too large for an int.
        // from_chars takes no leading plus sign, so "+5" is refused too.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            fail("\"" + word + "\" is not a whole number");
        return value;
    }

    double realNumber(std::size_t index) const
    {
        const std::string& word = words_[index];
        // strtod rather than from_chars, which the WebAssembly C++ library
        // lacks for doubles; the driver leaves LC_NUMERIC at "C", so the
        // decimal point is always a point.
        char* end = nullptr;
        // strtod by itself would also accept "inf", "nan" and leading white space. The first
        // character rules these out, and isfinite catches what still gets through, such as "-inf"
        // or "1e999". A lone "-" fails because strtod then consumes nothing.
        const bool plainStart =
            !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '.');
        const double value = plainStart ? std::strtod(word.c_str(), &end) : 0.0;
        if (!plainStart || end != word.c_str() + word.size() || !std::isfinite(value))
            fail("\"" + word + "\" is not a number");
        return value;
    }

    Control& control(std::size_t index) const
    {
        Control* control = window_.findControl(words_[index]);
        if (!control)
            fail("there is no control named \"" + words_[index] + "\"");
        return *control;
    }

    // The words in what complete the message "NAME is not ...". The static_casts in parseEvent
    // rely on this check of the kind.
    Control& controlOfKind(std::size_t index, std::initializer_list<ControlKind> kinds, const char* what) const
    {
        Control& found = control(index);
        for (ControlKind kind : kinds)
            if (found.kind() == kind)
                return found;
        fail(found.name() + " is not " + what);
    }

private:
    const std::string& text_;
    const MainWindowModel& window_;
    std::vector<std::string> words_;
};

// Coordinates count from 0 within the picture or the client area, so a picture 100 wide takes x
// from 0 to 99. For "form" the control stays nullptr, which stands for the window's background.
void readPointerEvent(const EventReader& reader, SceneEvent& event)
{
    reader.expectWords(4);
    event.x = reader.number(2);
    event.y = reader.number(3);
    if (reader.word(1) == "form") {
        const WindowAppearance& appearance = MainWindowModel::appearance;
        if (event.x < 0 || event.y < 0 || event.x >= appearance.clientWidth || event.y >= appearance.clientHeight)
            reader.fail("the point lies outside the window");
        return;
    }
    event.control = &reader.controlOfKind(1, {ControlKind::Picture}, "a picture (nor \"form\")");
    if (event.x < 0 || event.y < 0 || event.x >= event.control->width || event.y >= event.control->height)
        reader.fail("the point lies outside " + event.control->name());
}

// Only the entries that carry out a command can be clicked.
void requireCommand(const EventReader& reader, const MainWindowModel& window, const MenuItem& item)
{
    if (item.isSeparator())
        reader.fail(item.name() + " is a separator line, not a menu command");
    if (!isMenuCommand(window, item))
        reader.fail(item.name() + " opens a menu; click one of its entries");
}

} // namespace

// The event keeps a plain pointer to a control of the window, so the window must outlive it.
SceneEvent parseEvent(const std::string& text, MainWindowModel& window)
{
    const EventReader reader(text, window);
    SceneEvent event;
    event.text = text;
    // Text that is empty or all spaces has no words, so this has to come before word(0) is read.
    if (text.find_first_not_of(' ') == std::string::npos)
        reader.fail("empty event");
    const auto type = eventTypes.find(reader.word(0));
    if (type == eventTypes.end())
        reader.fail("unknown event \"" + reader.word(0) + "\"");
    event.type = type->second;

    switch (event.type) {
    case EventType::Scroll:
        reader.expectWords(3);
        event.control = &reader.controlOfKind(1, {ControlKind::ScrollBar}, "a scroll bar");
        // Any whole number is accepted here; the position is not compared with the bar's range.
        event.number = reader.number(2);
        break;
    case EventType::Step:
        reader.expectWords(3);
        event.control = &reader.controlOfKind(1, {ControlKind::ScrollBar}, "a scroll bar");
        // Compared as text because number() would refuse the plus sign.
        if (reader.word(2) == "+1" || reader.word(2) == "1")
            event.number = 1;
        else if (reader.word(2) == "-1")
            event.number = -1;
        else
            reader.fail("a step goes +1 or -1, not " + reader.word(2));
        break;
    case EventType::Select: {
        reader.expectWords(3);
        auto& list = static_cast<ComboBox&>(reader.controlOfKind(1, {ControlKind::ComboBox}, "a drop-down list"));
        event.control = &list;
        event.number = reader.number(2);
        // Items count from 0, so a list of three takes 0 to 2. The list is measured as it stands
        // when the event is read, not when it is played.
        if (event.number < 0 || event.number >= static_cast<int>(list.items.size()))
            reader.fail(list.name() + " has no item " + reader.word(2));
        break;
    }
    case EventType::Click:
        reader.expectWords(2);
        event.control = &reader.controlOfKind(1,
                                              {ControlKind::CheckBox, ControlKind::RadioButton, ControlKind::Button,
                                               ControlKind::SpeedButton, ControlKind::MenuItem},
                                              "a check box, radio button, button or menu item");
        // Menu items need a further check, since separators and entries that open a menu are of
        // the same kind as commands.
        if (event.control->kind() == ControlKind::MenuItem)
            requireCommand(reader, window, static_cast<const MenuItem&>(*event.control));
        break;
    case EventType::Tab:
        reader.expectWords(2);
        // The event names no control, so the notebook is filled in here.
        event.control = &window.experimentNotebook;
        event.number = reader.number(1);
        if (event.number < 0 || event.number >= static_cast<int>(window.experimentNotebook.pages.size()))
            reader.fail("the notebook has no page " + reader.word(1));
        break;
    case EventType::Tick:
        reader.expectWords(2);
        event.number = reader.number(1);
        if (event.number < 0)
            reader.fail("a tick count cannot be negative");
        break;
    case EventType::Move:
    case EventType::Release:
        readPointerEvent(reader, event);
        break;
    case EventType::Focus:
        reader.expectWords(2);
        event.control = &reader.controlOfKind(1,
                                              {ControlKind::Memo, ControlKind::Button, ControlKind::CheckBox,
                                               ControlKind::RadioButton, ControlKind::ComboBox,
                                               ControlKind::ScrollBar, ControlKind::Notebook},
                                              "a control that takes the input focus");
        break;
    case EventType::Type:
        // Only a minimum is checked, since the text may itself contain spaces. Text made of spaces
        // alone counts as missing.
        if (splitWords(text).size() < 3)
            reader.fail("missing the text to type");
        event.control = &reader.controlOfKind(1, {ControlKind::Memo}, "a text box");
        event.words = replaceEnterMarks(restAfterWords(text, 2));
        break;
    case EventType::SaveFile:
    case EventType::OpenFile:
        if (splitWords(text).size() < 2)
            reader.fail("missing the file name");
        // Everything after the event's name is the path, so a file name with spaces needs no
        // quotes within the event.
        event.words = restAfterWords(text, 1);
        break;
    case EventType::SavePicture:
        if (splitWords(text).size() < 3)
            reader.fail("missing the enlargement or the file name");
        event.number = reader.number(1);
        if (event.number < 1)
            reader.fail("a picture is saved at its own size (1) or enlarged, not " + reader.word(1));
        // "savepicture 3 my film.png" gives the number 3 and the path "my film.png".
        event.words = restAfterWords(text, 2);
        break;
    case EventType::OpenLink:
        if (splitWords(text).size() < 2)
            reader.fail("missing the link");
        event.words = restAfterWords(text, 1);
        break;
    case EventType::JoinChallenge:
    case EventType::Answer:
    case EventType::TeacherKey:
    case EventType::ChooseLanguage:
        // Only the presence of some text is checked here, not whether it is a known language or a
        // valid code.
        if (splitWords(text).size() < 2)
            reader.fail("missing the text typed");
        event.words = restAfterWords(text, 1);
        break;
    case EventType::CancelDialog:
        reader.expectWords(1);
        break;
    case EventType::Chart:
        reader.expectWords(4);
        event.firstGap = reader.realNumber(1);
        event.lastGap = reader.realNumber(2);
        event.number = reader.number(3);
        // The row count is limited to 1 to 1,000,000. The two gaps need only be finite numbers;
        // their order is not compared here.
        if (event.number < 1 || event.number > maxChartRows)
            reader.fail("a chart has from 1 to " + std::to_string(maxChartRows) + " rows");
        break;
    case EventType::Profile:
    case EventType::Readings:
        reader.expectWords(1);
        break;
    case EventType::AddReading:
    case EventType::DeleteReading:
        reader.expectWords(2);
        // For addreading this is the fringe or ring, for deletereading a position counted from 0.
        // Whether that reading exists is not checked here, as readings can still be added by
        // events played earlier in the scene.
        event.number = reader.number(1);
        break;
    case EventType::EditReading:
        reader.expectWords(4);
        event.number = reader.number(1);
        // Kept as typed: the window judges them as it does the table's cells.
        event.firstWord = reader.word(2);
        event.words = reader.word(3);
        break;
    case EventType::FindRadius:
        reader.expectWords(2);
        event.number = reader.number(1);
        if (event.number != 0 && event.number != 1)
            reader.fail("findradius takes 0 (the wavelength) or 1 (the radius)");
        break;
    }
    // Fields that the type does not use keep their defaults, such as a null control for a chart.
    return event;
}

} // namespace fringolab
