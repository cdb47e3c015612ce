// The binding between the main window model and the web page's script: the
// controls described as JSON, the page's user events forwarded to the
// controls they happened on, picture pixels and the model's requests handed
// over. Like the Qt front end, it decides nothing itself.

#include "control_description.h"
#include "language/phrasebook.h"
#include "records/safe_file_write.h"
#include "session/request_handling.h"
#include "session/session.h"
#include "session/view_commands.h"
#include "web_windows.h"
#include "window/colour_chart_view.h"
#include "window/intensity_profile.h"
#include "window/measurement_lab.h"
#include "window/physics_guide.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fringolab {

namespace {

using emscripten::val;

constexpr const char* filesFolder = "/files";

// Pixels as a canvas takes them: red, green, blue and opaque alpha, which in
// the module's little-endian memory is a colour with its top byte set.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint32_t opaque = 0xFF000000;

// Copies pixels into `canvasPixels` as a canvas takes them; false when they
// were there already. Only what follows the first changed pixel is written.
bool copyToCanvasPixels(const std::vector<Colour>& pixels, std::vector<std::uint32_t>& canvasPixels)
{
    const auto canvasPixel = [](Colour colour) { return std::uint32_t(colour | opaque); };
    if (canvasPixels.size() != pixels.size())
        canvasPixels.assign(pixels.size(), 0);
    const auto [changed, into] =
        std::mismatch(pixels.begin(), pixels.end(), canvasPixels.begin(),
                      [&](Colour colour, std::uint32_t was) { return canvasPixel(colour) == was; });
    if (changed == pixels.end())
        return false;
    std::transform(changed, pixels.end(), into, canvasPixel);
    return true;
}

// The pixels in a view of the module's memory, valid until the next call
// into the module.
val pictureView(int width, int height, const std::vector<std::uint32_t>& rgba)
{
    val result = val::object();
    result.set("width", width);
    result.set("height", height);
    result.set("pixels", val(emscripten::typed_memory_view(rgba.size() * 4,
                                                          reinterpret_cast<const std::uint8_t*>(rgba.data()))));
    return result;
}

// The zoom commands by their names, at the page's whole zoom factor (0 below
// the window's own size): whether each can be chosen, and the factor it
// chooses. A name of no zoom command is never enabled.
const ViewCommandText* viewCommandNamed(const std::string& name)
{
    const auto found = std::find_if(viewCommandTexts.begin(), viewCommandTexts.end(),
                                    [&name](const ViewCommandText& text) { return text.name == name; });
    return found == viewCommandTexts.end() ? nullptr : &*found;
}

bool canChooseViewCommand(const std::string& name, int factor, int largestFactor)
{
    const ViewCommandText* command = viewCommandNamed(name);
    return command && canZoom(command->command, factor, largestFactor);
}

int factorAfterViewCommand(const std::string& name, int factor, int largestFactor)
{
    const ViewCommandText* command = viewCommandNamed(name);
    return command ? zoomedFactor(command->command, factor, largestFactor) : factor;
}

} // namespace

// The names by which the page knows each kind of request.
template <class Kind>
constexpr const char* requestKindName();
template <> constexpr const char* requestKindName<CopyToClipboard>() { return "copyToClipboard"; }
template <> constexpr const char* requestKindName<ShowAbout>() { return "showAbout"; }
template <> constexpr const char* requestKindName<CloseWindow>() { return "closeWindow"; }
template <> constexpr const char* requestKindName<EndProgram>() { return "endProgram"; }
template <> constexpr const char* requestKindName<ShowError>() { return "showError"; }
template <> constexpr const char* requestKindName<ShowNote>() { return "showNote"; }
template <> constexpr const char* requestKindName<OpenPhysicsGuide>() { return "openPhysicsGuide"; }
template <> constexpr const char* requestKindName<ShowColourChart>() { return "showColourChart"; }
template <> constexpr const char* requestKindName<ShowIntensityProfile>() { return "showIntensityProfile"; }
template <> constexpr const char* requestKindName<ShowReadings>() { return "showReadings"; }
template <> constexpr const char* requestKindName<CopyLink>() { return "copyLink"; }
template <> constexpr const char* requestKindName<AskForLink>() { return "askForLink"; }
template <> constexpr const char* requestKindName<AskForText>() { return "askForText"; }
template <> constexpr const char* requestKindName<RememberLanguage>() { return "rememberLanguage"; }

template <class... Kinds>
val namesOfKinds(std::variant<Kinds...>*)
{
    val names = val::array();
    (names.call<void>("push", std::string(requestKindName<Kinds>())), ...);
    return names;
}

val arrayOfTexts(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

template <class Kind>
val requestObject()
{
    val object = val::object();
    object.set("kind", requestKindName<Kind>());
    return object;
}

// One main window and what the page needs of it.
class WebWindow {
public:
    WebWindow()
    {
        // The experiment file is written in the page's character set, UTF-8.
        std::setlocale(LC_ALL, "C.UTF-8");
        // Files pass through a folder of the module's memory under the names
        // the user gave them, so that messages show those names.
        std::filesystem::create_directories(filesFolder);
        std::filesystem::current_path(filesFolder);
        session_.askFileNamesWith([this](const FileDialog& dialog) { return takeAnswer(dialog); });
    }

    void start() { session_.start(); }
    // The first language the model speaks of those the page prefers, given
    // as codes with commas between them; English when it speaks none.
    void setLanguage(const std::string& codes)
    {
        window().language = firstLanguageSpoken(codes, ',').value_or(Language::English);
    }

    std::string appearance() const { return describeAppearance(session_.window().language); }
    std::string texts() const { return describeTexts(session_.window().language); }
    std::string languageCode() const { return std::string(infoOf(session_.window().language).code); }
    // The colour chart's reading at a gap, with the order at the wavelength.
    std::string colourChartReading(double gap, int wavelength) const
    {
        return localise(session_.window().language, chartReading(gap, wavelength));
    }
    // Where the guide's page about the experiment is, in the window's language.
    std::string physicsGuidePage(int experiment) const
    {
        return guidePagePath(session_.window().language, guidePageOf(experiment));
    }
    std::string cannotWriteMessage(const std::string& fileName, const std::string& reason) const
    {
        return localise(session_.window().language, fringolab::cannotWriteMessage({fileName, reason}));
    }
    std::string controls() const { return describeFixedControls(session_.window()); }
    // The controls whose state changed since the last call; all the first time.
    std::string stateChanges() { return states_.changes(session_.window()); }
    std::string intensityProfile() const { return describeIntensityProfile(session_.window()); }
    std::string readings() const { return describeReadings(session_.window()); }
    bool realisticContrast() const { return session_.window().realisticContrast(); }
    std::string predictedFringes() const { return describePredictedFringes(session_.window()); }

    // The user's actions, each on the control it happened on. Each returns
    // why a user could not do it now, or "" when it was done.
    std::string click(const std::string& name)
    {
        Control* control = window().findControl(name);
        return control ? apply(Click{*control}) : noControl(name);
    }
    std::string scroll(const std::string& name, int position)
    {
        auto* bar = find<ScrollBar>(name);
        return bar ? apply(Scroll{*bar, position}) : noControl(name);
    }
    std::string stepWholeUnit(const std::string& name, int direction)
    {
        auto* bar = find<ScrollBar>(name);
        return bar ? apply(StepWholeUnit{*bar, direction}) : noControl(name);
    }
    std::string choose(const std::string& name, int index)
    {
        auto* list = find<ComboBox>(name);
        return list ? apply(Choose{*list, index}) : noControl(name);
    }
    std::string selectPage(const std::string& name, int page)
    {
        auto* notebook = find<Notebook>(name);
        return notebook ? apply(SwitchPage{*notebook, page}) : noControl(name);
    }
    std::string focus(const std::string& name)
    {
        Control* control = window().findControl(name);
        return control ? apply(Focus{*control}) : noControl(name);
    }
    std::string edit(const std::string& name, const std::string& text)
    {
        auto* box = find<Memo>(name);
        return box ? apply(ReplaceText{*box, text}) : noControl(name);
    }
    // "form" is the bare window background. Captured: a button went down
    // there and is still held.
    std::string pointerMove(const std::string& name, int x, int y, bool captured)
    {
        if (name == "form")
            return apply(PointerMove{nullptr, x, y, captured});
        auto* picture = find<Picture>(name);
        return picture ? apply(PointerMove{picture, x, y, captured}) : noControl(name);
    }
    std::string pointerUp(const std::string& name, int x, int y, bool captured)
    {
        auto* picture = find<Picture>(name);
        return picture ? apply(PointerRelease{picture, x, y, captured}) : noControl(name);
    }
    std::string tick(const std::string& name)
    {
        auto* timer = find<Timer>(name);
        return timer ? apply(TimerTick{*timer}) : noControl(name);
    }
    // A link to an experiment: the page's own address, or one the user gave.
    std::string openLink(const std::string& link) { return apply(OpenLink{link}); }
    // What the user typed when a request asked for text.
    std::string answerText(int question, const std::string& text)
    {
        return apply(AnswerText{static_cast<TextQuestion>(question), text});
    }

    // The readings window's actions: the ruler's reading added as fringe or
    // ring `fringe`, reading `index` (from 0) as the user typed it into the
    // table, one deleted, and what the rings' readings find.
    std::string addReading(int fringe) { return apply(AddReading{fringe}); }
    std::string editReading(int index, const std::string& fringe, const std::string& length)
    {
        return apply(EditReading{index, fringe, length});
    }
    std::string deleteReading(int index) { return apply(DeleteReading{index}); }
    std::string findRadius(bool radius) { return apply(FindRadius{radius}); }

    // The readings to take away: the bytes of the CSV file, valid until the
    // next call, and the tab-separated text of the clipboard; nothing on the
    // soap film, which has no readings.
    val readingsCsv()
    {
        readingsCsv_ = readingsCsvOf(window());
        return val(emscripten::typed_memory_view(readingsCsv_.size(),
                                                 reinterpret_cast<const std::uint8_t*>(readingsCsv_.data())));
    }
    // The intensity profile to take away, the same way.
    val profileCsv()
    {
        profileCsv_ = intensityProfileCsv(intensityProfileOf(window()));
        return val(emscripten::typed_memory_view(profileCsv_.size(),
                                                 reinterpret_cast<const std::uint8_t*>(profileCsv_.data())));
    }
    std::string profileTabSeparated() const
    {
        return intensityProfileTabSeparated(intensityProfileOf(session_.window()));
    }

    std::string readingsTabSeparated() const
    {
        const std::optional<LabMeasurement> measurement = labMeasurementOf(session_.window());
        return measurement ? fringolab::readingsTabSeparated(*measurement, currentReadings(session_.window()))
                           : std::string();
    }

    // The picture View > Present Picture shows, by the name of the one the
    // pointer last crossed ("" for none).
    std::string pictureToPresent(const std::string& pointed)
    {
        return fringolab::pictureToPresent(window(), find<Picture>(pointed)).name();
    }

    // The page's file dialogs answer later than the model asks. A dialog
    // asked without an answer counts as cancelled and is reported; the page
    // then asks the user and plays the same event again with the answer, a
    // file name in the files folder.
    void answerDialog(const std::string& fileName, int fileType) { dialogAnswer_.emplace(fileName, fileType); }

    // A picture's pixels, or null when they are still those of the last call:
    // the page then need not paint it again.
    val picture(const std::string& name)
    {
        const Picture* picture = find<Picture>(name);
        if (!picture)
            return val::null();
        const Canvas* canvas = picture->canvasIfCreated();
        std::optional<Bitmap> blank; // white at the control's size until something is drawn
        const Bitmap& bitmap = canvas ? canvas->bitmap() : blank.emplace(picture->snapshot());
        std::vector<std::uint32_t>& shown = shownPictures_[name];
        if (!copyToCanvasPixels(bitmap.pixels(), shown))
            return val::null();
        return pictureView(bitmap.width(), bitmap.height(), shown);
    }

    // The requests in order, each an object with its kind, and the dialog
    // asked without an answer; null when the event asked nothing of the
    // page, as most do.
    val takeRequests()
    {
        Requests requests = session_.takeRequests();
        if (requests.empty() && !askedDialog_)
            return val::null();
        val list = val::array();
        const auto add = [&](val request) { list.call<void>("push", request); };
        carryOut(
            std::move(requests),
            [&](const CopyToClipboard& copy) {
                val request = requestObject<CopyToClipboard>();
                copyToCanvasPixels(copy.picture.pixels(), clipboard_);
                request.set("picture", pictureView(copy.picture.width(), copy.picture.height(), clipboard_));
                add(request);
            },
            [&](const ShowAbout&) { add(requestObject<ShowAbout>()); },
            [&](const CloseWindow&) { add(requestObject<CloseWindow>()); },
            [&](const EndProgram&) { add(requestObject<EndProgram>()); },
            [&](const ShowError& error) {
                val request = requestObject<ShowError>();
                request.set("text", error.message);
                add(request);
            },
            [&](const ShowNote& note) {
                val request = requestObject<ShowNote>();
                request.set("text", note.text);
                add(request);
            },
            [&](const OpenPhysicsGuide& guide) {
                val request = requestObject<OpenPhysicsGuide>();
                request.set("experiment", guide.experiment);
                add(request);
            },
            [&](const ShowColourChart&) { add(requestObject<ShowColourChart>()); },
            [&](const ShowIntensityProfile&) { add(requestObject<ShowIntensityProfile>()); },
            [&](const ShowReadings&) { add(requestObject<ShowReadings>()); },
            [&](const CopyLink& link) {
                val request = requestObject<CopyLink>();
                request.set("fragment", link.fragment);
                add(request);
            },
            [&](const AskForLink&) { add(requestObject<AskForLink>()); },
            [&](const AskForText& question) {
                val request = requestObject<AskForText>();
                request.set("question", static_cast<int>(question.question));
                request.set("title", question.title);
                request.set("prompt", question.prompt);
                request.set("choices", arrayOfTexts(question.choices));
                request.set("chosen", question.chosen);
                add(request);
            },
            [&](const RememberLanguage& language) {
                val request = requestObject<RememberLanguage>();
                request.set("code", language.code);
                add(request);
            });
        val result = val::object();
        result.set("requests", list);
        result.set("dialogAsked", askedDialog_ ? dialogObject(*std::exchange(askedDialog_, nullptr)) : val::null());
        return result;
    }

    // Every kind of request the model can make, for the page to check that
    // it carries out each.
    static val requestKinds() { return namesOfKinds(static_cast<Request*>(nullptr)); }

private:
    MainWindowModel& window() { return session_.window(); }

    std::string apply(const UserEvent& event) { return session_.apply(event).value_or(""); }
    static std::string noControl(const std::string& name) { return "there is no such control: " + name; }

    std::optional<FileAnswer> takeAnswer(const FileDialog& dialog)
    {
        if (!dialogAnswer_)
            askedDialog_ = &dialog;
        return std::exchange(dialogAnswer_, std::nullopt);
    }

    // What the page's own dialog offers: "save" or "open", with the title,
    // the suggested name and the file types of the model's dialog, in the
    // window's language.
    val dialogObject(const FileDialog& dialog) const
    {
        const Language language = session_.window().language;
        std::vector<std::string> fileTypes;
        for (const std::string& fileType : dialog.fileTypes)
            fileTypes.push_back(localise(language, fileType));
        val object = val::object();
        object.set("kind", dialog.kind() == ControlKind::SaveDialog ? "save" : "open");
        object.set("title", localise(language, dialog.title));
        object.set("suggestedName", dialog.suggestedName);
        object.set("fileTypes", arrayOfTexts(fileTypes));
        return object;
    }

    template <class Kind>
    Kind* find(const std::string& name) const
    {
        return dynamic_cast<Kind*>(session_.window().findControl(name));
    }

    Session session_;
    std::optional<FileAnswer> dialogAnswer_;
    const FileDialog* askedDialog_ = nullptr;
    ControlStates states_;
    std::map<std::string, std::vector<std::uint32_t>> shownPictures_;
    std::vector<std::uint32_t> clipboard_;
    std::string readingsCsv_;
    std::string profileCsv_;
};

} // namespace fringolab

EMSCRIPTEN_BINDINGS(fringolab)
{
    using fringolab::WebWindow;
    emscripten::class_<WebWindow>("WebWindow")
        .constructor<>()
        .function("start", &WebWindow::start)
        .function("setLanguage", &WebWindow::setLanguage)
        .function("appearance", &WebWindow::appearance)
        .function("texts", &WebWindow::texts)
        .function("languageCode", &WebWindow::languageCode)
        .function("colourChartReading", &WebWindow::colourChartReading)
        .function("physicsGuidePage", &WebWindow::physicsGuidePage)
        .function("cannotWriteMessage", &WebWindow::cannotWriteMessage)
        .function("controls", &WebWindow::controls)
        .function("stateChanges", &WebWindow::stateChanges)
        .function("intensityProfile", &WebWindow::intensityProfile)
        .function("readings", &WebWindow::readings)
        .function("realisticContrast", &WebWindow::realisticContrast)
        .function("predictedFringes", &WebWindow::predictedFringes)
        .function("click", &WebWindow::click)
        .function("scroll", &WebWindow::scroll)
        .function("stepWholeUnit", &WebWindow::stepWholeUnit)
        .function("choose", &WebWindow::choose)
        .function("selectPage", &WebWindow::selectPage)
        .function("focus", &WebWindow::focus)
        .function("edit", &WebWindow::edit)
        .function("pointerMove", &WebWindow::pointerMove)
        .function("pointerUp", &WebWindow::pointerUp)
        .function("tick", &WebWindow::tick)
        .function("openLink", &WebWindow::openLink)
        .function("answerText", &WebWindow::answerText)
        .function("addReading", &WebWindow::addReading)
        .function("editReading", &WebWindow::editReading)
        .function("deleteReading", &WebWindow::deleteReading)
        .function("findRadius", &WebWindow::findRadius)
        .function("readingsCsv", &WebWindow::readingsCsv)
        .function("readingsTabSeparated", &WebWindow::readingsTabSeparated)
        .function("profileCsv", &WebWindow::profileCsv)
        .function("profileTabSeparated", &WebWindow::profileTabSeparated)
        .function("answerDialog", &WebWindow::answerDialog)
        .function("picture", &WebWindow::picture)
        .function("takeRequests", &WebWindow::takeRequests)
        .function("pictureToPresent", &WebWindow::pictureToPresent)
        .class_function("requestKinds", &WebWindow::requestKinds);
    emscripten::function("canChooseViewCommand", &fringolab::canChooseViewCommand);
    emscripten::function("factorAfterViewCommand", &fringolab::factorAfterViewCommand);
}
