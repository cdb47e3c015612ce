/*
 * Turns the main window's controls, their changing state and the localised texts into JSON
 * strings. Small helpers in the unnamed namespace write one object or array apiece, and the public
 * functions join them. A value that is already JSON, such as a nested object, an array or the word
 * null, goes in through addJson, while plain values go through add. The fixed description and the
 * changing states are tied together by control name. ControlStates alone keeps memory between
 * calls; the other functions build their result afresh from their arguments and constant tables.
 */
#include "control_description.h"

#include "json_object.h"
#include "language/compiled_catalogues.h"
#include "language/phrasebook.h"
#include "numeric/shortest_decimal.h"
#include "session/front_end_texts.h"
#include "session/view_commands.h"
#include "window/about_box.h"
#include "window/colour_chart_view.h"
#include "window/experiment_link_texts.h"
#include "window/intensity_profile.h"
#include "window/main_window_model.h"
#include "window/measurement_lab.h"
#include "window/physics_guide.h"

#include <optional>
#include <string_view>

namespace fringolab {

namespace {

// The returned word goes out as the "kind" value, so it is part of the format the reader of the
// JSON relies on. The switch has no default, which lets a compiler warn when a new ControlKind has
// no word here; the empty string is reached only for a value outside the listed ones.
const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox: return "groupbox";
    case ControlKind::Panel: return "panel";
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::SpeedButton: return "speedbutton";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::RadioButton: return "radiobutton";
    case ControlKind::ComboBox: return "combobox";
    case ControlKind::ScrollBar: return "scrollbar";
    case ControlKind::Notebook: return "notebook";
    case ControlKind::Memo: return "memo";
    case ControlKind::Picture: return "picture";
    case ControlKind::MainMenu: return "mainmenu";
    case ControlKind::PopupMenu: return "popupmenu";
    case ControlKind::MenuItem: return "menuitem";
    case ControlKind::Timer: return "timer";
    case ControlKind::SaveDialog: return "savedialog";
    case ControlKind::OpenDialog: return "opendialog";
    }
    return "";
}

// Used for both the outer and the inner bevel of a panel, so the two share one set of words.
const char* bevelName(Bevel bevel)
{
    switch (bevel) {
    case Bevel::None: return "none";
    case Bevel::Lowered: return "lowered";
    case Bevel::Raised: return "raised";
    }
    return "";
}

// As CSS writes colours, #rrggbb.
std::string cssColour(Colour colour)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Red sits in the lowest byte of a Colour and blue in the third, so taking shifts 0, 8, 16 in
    // this order gives CSS order. For example 0xFF8040 yields 40, then 80, then ff: "#4080ff".
    // Bits above the third byte are ignored.
    for (int shift : {0, 8, 16}) {
        const unsigned channel = (colour >> shift) & 0xFF;
        // High half of the byte first, then the low half, so a channel below 16 still gets two
        // digits: 5 becomes "05".
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    // The quotes are already on, so callers must pass the result to addJson; add would treat it as
    // plain text.
    return JsonObject::quoted(text);
}

// Gives the bare word null when no font is set, otherwise an object. Both are finished JSON for
// addJson.
std::string fontOf(const std::optional<Font>& font)
{
    if (!font)
        return "null";
    return JsonObject().add("family", font->family).add("height", font->height).add("bold", font->bold).text();
}

// Takes any range whose elements convert to string_view, so the same code serves combo box items,
// notebook pages and the about box paragraphs.
template <class Texts>
std::string arrayOf(const Texts& texts)
{
    // A length of 1 means that only the opening bracket has been written, so the first element
    // gets no comma. An empty range gives "[]". The other array builders here use the same test,
    // which would fail if the starting string were anything but one character.
    std::string json = "[";
    for (std::string_view text : texts)
        json += (json.size() == 1 ? "" : ",") + JsonObject::quoted(text);
    return json + ']';
}

// A null pointer becomes the bare word null, which can't be confused with a control whose name
// happens to be "null", since names are quoted.
std::string nameOrNull(const Control* control)
{
    return control ? JsonObject::quoted(control->name()) : "null";
}

// Writes the fields common to all kinds first, then those of the control's own kind. The parent is
// given by name, and an unset colour or font is written as null instead of being left out. The
// window is needed only for asking whether a picture is presentable.
std::string describeFixed(const MainWindowModel& window, const Control& control)
{
    JsonObject json;
    json.add("name", control.name())
        .add("kind", kindName(control.kind()))
        .add("hasPlace", hasPlace(control.kind()))
        .addJson("parent", nameOrNull(control.parent))
        .add("page", control.page)
        .addJson("colour", control.colour ? cssColour(*control.colour) : "null")
        .addJson("font", fontOf(control.font));

    // The casts below are unchecked: kind() must agree with the object's real class. A new kind
    // with fields of its own needs a case here as well as a word in kindName.
    switch (control.kind()) {
    case ControlKind::Panel: {
        const auto& panel = static_cast<const Panel&>(control);
        json.add("bevelOuter", bevelName(panel.bevelOuter))
            .add("bevelInner", bevelName(panel.bevelInner))
            .add("bevelWidth", panel.bevelWidth);
        break;
    }
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        // Alignment is reduced to a yes or no: anything other than Centre is written as false.
        json.add("centred", label.alignment == TextAlignment::Centre).add("autoSize", label.autoSize);
        break;
    }
    // These are the items held by the control itself; describeControlState writes a list again
    // from the state, where it can differ by language.
    case ControlKind::ComboBox:
        json.addJson("items", arrayOf(static_cast<const ComboBox&>(control).items));
        break;
    case ControlKind::ScrollBar: {
        const auto& bar = static_cast<const ScrollBar&>(control);
        json.add("minimum", bar.minimum)
            .add("maximum", bar.maximum)
            .add("arrowStep", bar.arrowStep)
            .add("pageStep", bar.pageStep);
        break;
    }
    case ControlKind::Notebook: {
        const auto& notebook = static_cast<const Notebook&>(control);
        // Only the number of pages is fixed; their captions come with the state, as they depend on
        // the language.
        json.addJson("tabFont", fontOf(notebook.tabFont)).add("pageCount", static_cast<int>(notebook.pages.size()));
        break;
    }
    case ControlKind::Memo:
        json.add("wrapWidth", static_cast<const Memo&>(control).wrapWidth);
        break;
    case ControlKind::Picture:
        json.addJson("popupMenu", nameOrNull(static_cast<const Picture&>(control).popupMenu))
            .add("presentable", isPresentable(window, control));
        break;
    case ControlKind::MenuItem: {
        const auto& item = static_cast<const MenuItem&>(control);
        json.add("separator", item.isSeparator()).add("checkable", item.checkable).add("shortcut", item.shortCut);
        break;
    }
    case ControlKind::Timer:
        json.add("interval", static_cast<const Timer&>(control).interval);
        break;
    // The remaining kinds have nothing beyond the common fields.
    default:
        break;
    }
    return json.text();
}

// The buffer is taken by value and moved into the JsonObject, and the text is moved out again at
// the end. A caller that describes many controls can thus pass the same string round instead of
// starting with a new one for each.
std::string describeControlState(const ControlState& state, std::string buffer)
{
    JsonObject json(std::move(buffer));
    json.add("left", state.left)
        .add("top", state.top)
        .add("width", state.width)
        .add("height", state.height)
        .add("caption", state.caption)
        .add("visible", state.visible)
        .add("enabled", state.enabled)
        .add("showing", state.showing)
        .add("usable", state.usable)
        .add("tag", state.tag)
        .add("accessibleName", state.accessibleName)
        .add("accessibleDescription", state.accessibleDescription)
        .add("accessibleValue", state.accessibleValue)
        .add("announced", state.announced)
        .add("coveredWhole", state.coveredWhole)
        .add("toolTip", state.toolTip);
    // From here on a field appears only if the state holds a value for it. The key is missing
    // otherwise, not null, so a reader must test for its presence.
    if (state.checked)
        json.add("checked", *state.checked);
    // The item list travels with the index, so a control without an itemIndex sends no items even
    // if the state has some. The pages and pageIndex below are paired in the same way. An index of
    // 0 is still written, because the test is for a value being present, not for its being
    // non-zero.
    if (state.itemIndex)
        json.add("itemIndex", *state.itemIndex).addJson("items", arrayOf(state.items));
    if (state.position)
        json.add("position", *state.position);
    if (state.pageIndex)
        json.addJson("pages", arrayOf(state.pages)).add("pageIndex", *state.pageIndex);
    if (state.text)
        json.add("text", *state.text);
    return std::move(json).text();
}

// Shared by describeTexts and describeStartTexts, so the page finds the same keys in both. The
// English text itself is what localise gets to find the translation.
std::string describePageTexts(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    const FrontEndTexts& texts = frontEndTexts;
    return JsonObject()
        .add("summary", say(texts.summary))
        .add("ok", say(texts.ok))
        .add("close", say(texts.close))
        .add("save", say(texts.save))
        .add("cancel", say(texts.cancel))
        .add("fileType", say(texts.fileType))
        .add("programEnded", say(texts.programEnded))
        .add("startAgain", say(texts.startAgain))
        .add("needsScripts", say(texts.needsScripts))
        .add("cannotStart", say(texts.cannotStart))
        .add("cannotCopyPicture", say(texts.cannotCopyPicture))
        .add("noPictureClipboard", say(texts.noPictureClipboard))
        .add("cannotCopyLink", say(texts.cannotCopyLink))
        .add("noClipboard", say(texts.noClipboard))
        .text();
}

std::string describeColourChart(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    const ColourChartTexts& texts = colourChartTexts;
    // Ticks are collected as finished objects, in the order chartGapTicks gives them; the closing
    // bracket is added only when the array is put into the result.
    std::string ticks = "[";
    for (const ChartTick& tick : chartGapTicks())
        ticks +=
            (ticks.size() == 1 ? "" : ",") + JsonObject().add("gap", tick.gap).add("labelled", tick.labelled).text();
    // Besides the translated texts this carries the chart's limits and starting wavelength, which
    // are the same in every language.
    return JsonObject()
        .add("title", say(texts.title))
        .add("introduction", say(texts.introduction))
        .add("reflected", say(texts.reflected))
        .add("transmitted", say(texts.transmitted))
        .add("gapAxis", say(texts.gapAxis))
        .add("wavelength", say(texts.wavelength))
        .add("wavelengthUnit", say(texts.wavelengthUnit))
        .add("prompt", say(texts.prompt))
        .add("largestGap", static_cast<int>(chartLargestGap))
        .add("lowestWavelength", chartLowestWavelength)
        .add("highestWavelength", chartHighestWavelength)
        .add("firstWavelength", chartFirstWavelength)
        .addJson("ticks", ticks + ']')
        .text();
}

std::string describeIntensityProfileTexts(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    const IntensityProfileTexts& texts = intensityProfileTexts;
    // The top of the intensity axis is written as a number: shortestDecimal makes the digits, and
    // addJson puts them in without quotes. The CSV file name skips say and so stays the same in
    // every language.
    return JsonObject()
        .add("title", say(texts.title))
        .add("picture", say(texts.picture))
        .add("twoBeam", say(texts.twoBeam))
        .add("multipleReflectionsAxis", say(texts.multipleReflectionsAxis))
        .addJson("intensityAxisTop", shortestDecimal(intensityAxisTop))
        .add("axisIn", say(texts.axisIn))
        .add("millimetres", say(texts.millimetres))
        .add("pixels", say(texts.pixels))
        .add("multipleReflections", say(texts.multipleReflections))
        .add("copy", say(texts.copy))
        .add("exportCsv", say(texts.exportCsv))
        .add("csvFileName", texts.csvFileName)
        .text();
}

std::string describeReadingsTexts(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    const ReadingsTexts& texts = readingsTexts;
    return JsonObject()
        .add("title", say(texts.title))
        .add("addReading", say(texts.addReading))
        .add("deleteReading", say(texts.deleteReading))
        .add("find", say(texts.find))
        .add("wavelength", say(texts.wavelength))
        .add("radius", say(texts.radius))
        .add("exportCsv", say(texts.exportCsv))
        .add("copy", say(texts.copy))
        .add("csvFileName", texts.csvFileName)
        .text();
}

std::string describePhysicsGuideTexts(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    const PhysicsGuideTexts& texts = physicsGuideTexts;
    // The contents page is an identifier for the guide, not a text to show, so it is not passed
    // through say.
    return JsonObject()
        .add("title", say(texts.title))
        .add("back", say(texts.back))
        .add("forward", say(texts.forward))
        .add("contents", say(texts.contents))
        .add("contentsPage", guideContentsPage)
        .text();
}

// The commands the page adds to the View menu and to the pictures' pop-up
// menus, in their order.
std::string describeViewCommands(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    std::string commands = "[";
    // Only the caption is translated; name and shortcut go out as the table has them, so the page
    // can recognise a command whatever the language.
    for (const ViewCommandText& command : viewCommandTexts)
        commands += (commands.size() == 1 ? "" : ",") + JsonObject()
                                                             .add("name", command.name)
                                                             .add("caption", say(command.caption))
                                                             .add("shortcut", command.shortcut)
                                                             .text();
    // An entry holds a single shortcut, so the second one for zooming in stands beside the array.
    return JsonObject()
        .add("menu", viewCommandsMenu)
        .addJson("commands", commands + ']')
        .add("zoomInSecondShortcut", zoomInSecondShortcut)
        .text();
}

std::string describeLinkDialogTexts(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    return JsonObject().add("title", say(linkDialogTexts.title)).add("label", say(linkDialogTexts.label)).text();
}

} // namespace

// Keeps the order of window.controls(). The promise that parents come first therefore rests on
// that list, and it lets a reader resolve each parent name from the entries already read.
std::string describeFixedControls(const MainWindowModel& window)
{
    std::string json = "[";
    for (const Control* control : window.controls())
        json += (json.size() == 1 ? "" : ",") + describeFixed(window, *control);
    return json + ']';
}

// Describes every control anew, compares it with the remembered state and writes out those that
// differ. If only the second of three controls has changed, the result has one key, that control's
// name; with no change it is an empty object. The call also updates the memory, so a result that
// is thrown away is not offered again.
std::string ControlStates::changes(const MainWindowModel& window)
{
    const std::vector<Control*>& controls = window.controls();
    // States are matched to controls by index, so the window must keep its controls in the same
    // order between calls, and one ControlStates should serve one window.
    described_.resize(controls.size());
    JsonObject json;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // After a swap current_ holds an older state, possibly another control's, so
        // describeControl must set every field, including clearing the optional ones. A leftover
        // would show up as a false change.
        describeControl(window, *controls[i], current_);
        if (current_ == described_[i])
            continue;
        // Must come before the swap, which takes the new state out of current_. The string moved
        // in comes back as the result, ready for the next control.
        json_ = describeControlState(current_, std::move(json_));
        json.addJson(controls[i]->name(), json_);
        // Swapping stores the new state without copying its strings and lists; the old state left
        // in current_ is overwritten in the next round.
        std::swap(described_[i], current_);
    }
    return std::move(json).text();
}

std::string describeAppearance(Language language)
{
    const auto say = [language](std::string_view english) { return localise(language, english); };
    // A local list, so the paragraphs can be replaced by their translations in place.
    std::vector<std::string> aboutText = aboutParagraphs();
    for (std::string& paragraph : aboutText)
        paragraph = say(paragraph);
    // The appearance belongs to the class, not to an object, so no window has to exist for this
    // call. Its caption is passed on untranslated, unlike the about box texts.
    const WindowAppearance& look = MainWindowModel::appearance;
    return JsonObject()
        .add("caption", look.caption)
        .add("clientWidth", look.clientWidth)
        .add("clientHeight", look.clientHeight)
        .addJson("colour", cssColour(look.colour))
        .addJson("font", fontOf(look.font))
        .add("aboutTitle", say(aboutTitle))
        .add("aboutHeading", say(aboutHeading()))
        .addJson("aboutText", arrayOf(aboutText))
        .text();
}

std::string describeStartTexts(const MainWindowModel& window)
{
    JsonObject shipped;
    for (const LanguageInfo& info : languages()) {
        // English is the base of the comparison, so it would yield no differences, and a language
        // with an empty catalogue has no translations to send.
        if (info.language == Language::English || compiledCatalogue(info.language).empty())
            continue;
        JsonObject captions;
        for (const Control* control : window.controls()) {
            // Each control is described twice, with the language given as an argument, so the two
            // states differ only through the language.
            const ControlState english = describeControl(window, *control, Language::English);
            const ControlState local = describeControl(window, *control, info.language);
            JsonObject changed;
            // Only differing fields are written. A button whose caption is translated but whose
            // accessible name stays the same gives an object with just "caption".
            if (local.caption != english.caption)
                changed.add("caption", local.caption);
            if (local.accessibleName != english.accessibleName)
                changed.add("accessibleName", local.accessibleName);
            if (local.items != english.items)
                changed.addJson("items", arrayOf(local.items));
            if (local.pages != english.pages)
                changed.addJson("pages", arrayOf(local.pages));
            // A control with no difference at all is left out, which keeps the result small; the
            // reader must take a missing name to mean that the English texts hold.
            if (!changed.empty())
                captions.addJson(control->name(), std::move(changed).text());
        }
        // The page's own texts are given in full, unlike the captions, so a language has both keys
        // even if its captions object is empty.
        shipped.addJson(info.code, JsonObject()
                                       .addJson("page", describePageTexts(info.language))
                                       .addJson("captions", std::move(captions).text())
                                       .text());
    }
    return std::move(shipped).text();
}

// Gathers one object for each part of the page, under keys the reader looks up. The about box
// texts are not among them; describeAppearance gives those. The decimal separator is a single
// character, made into a string of length one so that it is written as text.
std::string describeTexts(Language language)
{
    return JsonObject()
        .addJson("page", describePageTexts(language))
        .addJson("linkDialog", describeLinkDialogTexts(language))
        .addJson("view", describeViewCommands(language))
        .addJson("colourChart", describeColourChart(language))
        .addJson("intensityProfile", describeIntensityProfileTexts(language))
        .addJson("readings", describeReadingsTexts(language))
        .addJson("physicsGuide", describePhysicsGuideTexts(language))
        .add("decimalSeparator", std::string(1, infoOf(language).decimalSeparator))
        .text();
}

} // namespace fringolab
