// The binding between the main window model and the web page's script: the
// controls described as JSON, the page's user events forwarded to the
// controls they happened on, picture pixels and the model's requests handed
// over. Like the Qt front end, it decides nothing itself.

#include "window/main_window_model.h"
#include "control_description.h"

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
    const auto [changed, into] = std::mismatch(pixels.begin(), pixels.end(), canvasPixels.begin(),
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

} // namespace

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
        for (Control* control : form_.controls())
            if (auto* dialog = dynamic_cast<FileDialog*>(control)) {
                const bool saving = control->kind() == ControlKind::SaveDialog;
                dialog->ask = [this, saving] { return takeAnswer(saving ? "save" : "open"); };
            }
    }

    void start() { form_.startUp(); }

    std::string appearance() const { return describeAppearance(); }
    std::string controls() const { return describeControls(form_); }
    // The controls whose state changed since the last call; all the first time.
    std::string stateChanges() { return states_.changes(form_); }

    // The user's actions, each on the control it happened on.
    void click(const std::string& name)
    {
        if (auto* button = find<Button>(name))
            button->click();
        else if (auto* item = find<MenuItem>(name))
            item->click();
        else if (auto* box = find<CheckBox>(name))
            box->userClick();
        else if (auto* radio = find<RadioButton>(name))
            radio->select();
    }
    void scroll(const std::string& name, int position)
    {
        if (auto* bar = find<ScrollBar>(name))
            bar->setPosition(position);
    }
    void choose(const std::string& name, int index)
    {
        if (auto* box = find<ComboBox>(name))
            box->userSelect(index);
    }
    void selectPage(const std::string& name, int page)
    {
        if (auto* notebook = find<Notebook>(name))
            notebook->selectPage(page);
    }
    void enter(const std::string& name)
    {
        if (auto* memo = find<Memo>(name))
            memo->enter();
    }
    void edit(const std::string& name, const std::string& text)
    {
        if (auto* memo = find<Memo>(name))
            memo->setText(text);
    }
    // "form" is the bare window background.
    void pointerMove(const std::string& name, int x, int y)
    {
        if (name == "form")
            form_.backgroundPointerMoved(x, y);
        else if (auto* picture = find<Picture>(name))
            picture->mouseMove(x, y);
    }
    void pointerUp(const std::string& name, int x, int y)
    {
        if (auto* picture = find<Picture>(name))
            picture->mouseUp(x, y);
    }
    void tick(const std::string& name)
    {
        if (auto* timer = find<Timer>(name))
            timer->tick();
    }

    // The page's file dialogs answer later than the model asks. A dialog
    // asked without an answer counts as cancelled and is reported; the page
    // then asks the user and plays the same event again with the answer, a
    // file name in the files folder.
    void answerDialog(const std::string& fileName) { dialogAnswer_ = fileName; }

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

    // Null when the event asked nothing of the page, as most do.
    val takeRequests()
    {
        PlatformRequests requests = form_.takeRequests();
        if (requests == PlatformRequests{} && !askedDialog_)
            return val::null();
        val messages = val::array();
        for (const std::string& message : requests.errorMessages)
            messages.call<void>("push", message);
        val result = val::object();
        if (requests.clipboard)
            copyToCanvasPixels(requests.clipboard->pixels(), clipboard_);
        result.set("clipboard", requests.clipboard ? pictureView(requests.clipboard->width(),
                                                                 requests.clipboard->height(), clipboard_)
                                                   : val::null());
        result.set("aboutDialogs", requests.aboutDialogs);
        result.set("closeWindow", requests.closeWindow);
        result.set("endProgram", requests.endProgram);
        val notes = val::array();
        for (const std::string& note : requests.notes)
            notes.call<void>("push", note);
        result.set("errorMessages", messages);
        result.set("notes", notes);
        result.set("dialogAsked", askedDialog_ ? val(std::exchange(askedDialog_, nullptr)) : val::null());
        return result;
    }

private:
    std::optional<std::string> takeAnswer(const char* kind)
    {
        if (!dialogAnswer_)
            askedDialog_ = kind;
        return std::exchange(dialogAnswer_, std::nullopt);
    }

    template <class Kind>
    Kind* find(const std::string& name) const
    {
        return dynamic_cast<Kind*>(form_.findControl(name));
    }

    MainWindowModel form_;
    std::optional<std::string> dialogAnswer_;
    const char* askedDialog_ = nullptr; // "save" or "open"
    ControlStates states_;
    std::map<std::string, std::vector<std::uint32_t>> shownPictures_;
    std::vector<std::uint32_t> clipboard_;
};

} // namespace fringolab

EMSCRIPTEN_BINDINGS(fringolab)
{
    using fringolab::WebWindow;
    emscripten::class_<WebWindow>("WebWindow")
        .constructor<>()
        .function("start", &WebWindow::start)
        .function("appearance", &WebWindow::appearance)
        .function("controls", &WebWindow::controls)
        .function("stateChanges", &WebWindow::stateChanges)
        .function("click", &WebWindow::click)
        .function("scroll", &WebWindow::scroll)
        .function("choose", &WebWindow::choose)
        .function("selectPage", &WebWindow::selectPage)
        .function("enter", &WebWindow::enter)
        .function("edit", &WebWindow::edit)
        .function("pointerMove", &WebWindow::pointerMove)
        .function("pointerUp", &WebWindow::pointerUp)
        .function("tick", &WebWindow::tick)
        .function("answerDialog", &WebWindow::answerDialog)
        .function("picture", &WebWindow::picture)
        .function("takeRequests", &WebWindow::takeRequests);
}
