/*
 * Checks the words a screen reader or a tooltip gives for the window's controls: names, values,
 * descriptions and which control is announced. The texts are worked out from the window's present
 * state, so the tests change settings directly on the model and then ask again. Tests that start
 * from the settings after start-up use the fixture's window; the one that tries many changes
 * starts a new window for each. Expected texts are mostly compared in full, so a change of wording
 * has to be made here too.
 */
#include "started_window.h"

#include "window/accessible_text.h"

#include <functional>
#include <initializer_list>

namespace fringolab {
namespace {

using AccessibleText = StartedWindow;

TEST(PlainCaption, DropsMnemonicMarksAndOuterSpaces)
{
    // A single mark disappears wherever it stands, a doubled one leaves one ampersand, and one at
    // the very end stays because no letter follows it. Only outer spaces go; those between words
    // are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"&Measure", "Measure"},
        {" &Black and white", "Black and white"},
        {"Refl&ection", "Reflection"},
        {"Salt && Pepper", "Salt & Pepper"},
        {"Trailing &", "Trailing &"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [caption, plain] : cases)
        EXPECT_EQ(plainCaption(caption), plain) << '"' << caption << '"';
}

TEST_F(AccessibleText, NamesEveryControlAfterStartUp)
{
    // Buttons and boxes are named by their captions, sliders by what they set and the present
    // value, and pictures by what they show. Whether a control is in view makes no difference: the
    // curvature slider has its name although its page is not shown at the start.
    const std::pair<const Control*, const char*> cases[] = {
        {&window.exitButton, "Exit"},
        {&window.wavelengthSlider, "Wavelength 452 nm"},
        {&window.spacerThicknessSlider, "Thickness 500 \u00B5m"},
        {&window.curvatureSlider, "Curvature 40"},
        {&window.blackAndWhiteCheckBox, "Black and white"},
        {&window.measureCheckBox, "Measure"},
        {&window.whiteLightCheckBox, "White Light"},
        {&window.showCrossSectionCheckBox, "Show Cross Section"},
        {&window.transmittedRadio, "Transmitted"},
        {&window.dipButton, "Dip in Soap"},
        {&window.spacerMaterialList, "Spacer"},
        {&window.lensShapeList, "Type of Lens"},
        {&window.experimentNotebook, "Experiment"},
        {&window.commentBox, "Comment"},
        {&window.cancelButton, "Cancel"},
        {&window.topViewBox, "Zoomed-In Top View"},
        {&window.sideView, "Cross section: air wedge, spacer 500 \u00B5m"},
        {&window.topView, "Top view: air wedge, spacer 500 \u00B5m, 452 nm"},
        {&window.soapFilmView, "Soap film, reflected light, draining"},
        {&window.soapFilmCrossSection, "Cross section of the soap film"},
        {&window.swatchPicture, "Colour of the light: 452 nm"},
        // Nothing on the screen stands for these.
        {&window.topViewCleanCopy, ""},
        {&window.sideViewCleanCopy, ""},
        {&window.soapFilmUnderlay, ""},
        {&window.controlPanel, ""},
    };
    // Compares text and not pointers, and reports the control's own name on failure, since several
    // expected names are empty.
    for (const auto& [control, name] : cases)
        EXPECT_EQ(accessibleName(window, *control), name) << control->name();
}

// Each picture's name follows what the picture shows as the controls change it.
TEST_F(AccessibleText, PictureNamesFollowTheSettings)
{
    struct Case {
        const char* what;
        // Gets a window that has just started, so a case lists only what differs from the start:
        // the air wedge, 500 µm, 452 nm and a draining film.
        std::function<void(MainWindowModel&)> change;
        // A pointer to member and not an address, because the window it is applied to is made only
        // when the case runs.
        Picture MainWindowModel::*picture;
        const char* name;
    };
    // One change can alter several parts of a name: choosing the material moves the thickness from
    // 500 to 1135 µm and the wavelength from 452 to 413 nm. Side view names leave the light out,
    // as their cases show. On the soap film page the top view is called just that, with no
    // experiment to describe.
    const Case cases[] = {
        {"rings", [](MainWindowModel& f) { f.experimentNotebook.selectPage(1); }, &MainWindowModel::topView,
         "Top view: Newton's rings, parabola, curvature 40, 452 nm"},
        {"rings, side view", [](MainWindowModel& f) { f.experimentNotebook.selectPage(1); }, &MainWindowModel::sideView,
         "Cross section: Newton's rings, parabola, curvature 40"},
        {"cone, curvature 73",
         [](MainWindowModel& f) {
             f.experimentNotebook.selectPage(1);
             // Item 2 is the cone; without this choice the rings cases show the parabola.
             f.lensShapeList.userSelect(2);
             f.curvatureSlider.setPosition(73);
         },
         &MainWindowModel::topView, "Top view: Newton's rings, cone, curvature 73, 452 nm"},
        {"a material", [](MainWindowModel& f) { f.spacerMaterialList.userSelect(1); }, &MainWindowModel::topView,
         "Top view: air wedge, spacer 1135 \u00B5m of Material X, 413 nm"},
        {"thickness", [](MainWindowModel& f) { f.spacerThicknessSlider.setPosition(2750); }, &MainWindowModel::sideView,
         "Cross section: air wedge, spacer 2750 \u00B5m"},
        {"white light", [](MainWindowModel& f) { f.whiteLightCheckBox.userClick(); }, &MainWindowModel::topView,
         "Top view: air wedge, spacer 500 \u00B5m, white light"},
        {"black and white", [](MainWindowModel& f) { f.blackAndWhiteCheckBox.userClick(); }, &MainWindowModel::topView,
         "Top view: air wedge, spacer 500 \u00B5m, 452 nm in black and white"},
        {"swatch in black and white", [](MainWindowModel& f) { f.blackAndWhiteCheckBox.userClick(); },
         &MainWindowModel::swatchPicture, "Colour of the light: 452 nm in black and white"},
        {"soap film page", [](MainWindowModel& f) { f.experimentNotebook.selectPage(2); }, &MainWindowModel::topView, "Top view"},
        {"transmitted", [](MainWindowModel& f) { f.transmittedRadio.select(); }, &MainWindowModel::soapFilmView,
         "Soap film, transmitted light, draining"},
        {"white light on the film", [](MainWindowModel& f) { f.whiteLightCheckBox.userClick(); }, &MainWindowModel::soapFilmView,
         "Soap film, reflected white light, draining"},
        {"paused", [](MainWindowModel& f) { f.pauseButton.click(); }, &MainWindowModel::soapFilmView,
         "Soap film, reflected light, paused"},
        {"drained",
         [](MainWindowModel& f) {
             // Ticks by hand instead of waiting for real time. The loop relies on the model
             // switching the timer off once the film has drained; if it did not, the test would
             // never end.
             while (f.drainTimer.enabled)
                 f.drainTimer.tick();
         },
         &MainWindowModel::soapFilmView, "Soap film, reflected light, drained"},
        {"dipped again",
         [](MainWindowModel& f) {
             // The film has to be drained first: it is draining from the start, so without this
             // the expected name would hold even if dipping did nothing.
             while (f.drainTimer.enabled)
                 f.drainTimer.tick();
             f.dipButton.click();
         },
         &MainWindowModel::soapFilmView, "Soap film, reflected light, draining"},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps the changes from adding up, so the order of the table
        // does not matter.
        MainWindowModel changed;
        changed.startUp();
        c.change(changed);
        EXPECT_EQ(accessibleName(changed, changed.*c.picture), c.name) << c.what;
    }
}

// A slider's value is read with its unit as its label shows it; its name
// says the same with what it sets.
TEST_F(AccessibleText, ReadsEachSlidersValueWithItsUnit)
{
    // The end of the slider must read 696 nm, the same upper limit that its description names
    // further down.
    window.wavelengthSlider.setPosition(window.wavelengthSlider.maximum);
    window.spacerThicknessSlider.setPosition(2750);
    window.curvatureSlider.setPosition(73);
    const std::pair<const ScrollBar*, const char*> cases[] = {
        {&window.wavelengthSlider, "696 nm"},
        {&window.spacerThicknessSlider, "2750 \u00B5m"},
        {&window.curvatureSlider, "73"},
    };
    for (const auto& [slider, value] : cases) {
        EXPECT_EQ(accessibleValue(window, *slider), value) << slider->name();
        // Ties the two texts together: with the value 73 the name has to end in " 73", so a screen
        // reader never gives two different values for one slider.
        EXPECT_TRUE(accessibleName(window, *slider).ends_with(std::string(" ") + value)) << slider->name();
    }
    // A check box, a label and a picture stand for all that is not a slider: their value is empty.
    const std::initializer_list<const Control*> others{&window.measureCheckBox, &window.wavelengthLabel, &window.topView};
    for (const Control* other : others)
        EXPECT_EQ(accessibleValue(window, *other), "") << other->name();
}

// Only the measured length is read out as it changes: it appears away from
// the picture the user clicks on.
TEST_F(AccessibleText, AnnouncesTheMeasuredLengthOnly)
{
    // Goes through all controls of the window, so a control added later fails here if it is
    // announced as well.
    for (const Control* control : window.controls())
        EXPECT_EQ(isAnnounced(window, *control), control == &window.lengthLabel) << control->name();
}

TEST_F(AccessibleText, DescribesAndTipsTheControlsWhoseCaptionDoesNotExplainThem)
{
    // These need both texts: the tooltip for those who see the control, the description for those
    // who have it read out.
    const std::initializer_list<const Control*> unexplained{&window.exitButton, &window.wavelengthSlider, &window.spacerThicknessSlider,
                                                            &window.curvatureSlider, &window.measureCheckBox};
    for (const Control* control : unexplained) {
        EXPECT_FALSE(toolTip(window, *control).empty()) << control->name();
        EXPECT_FALSE(accessibleDescription(window, *control).empty()) << control->name();
    }
    // Here only the tooltip must be empty; whether these controls have a description is left open.
    const std::initializer_list<const Control*> explained{&window.whiteLightCheckBox, &window.dipButton, &window.saveButton, &window.reflectedRadio};
    for (const Control* control : explained)
        EXPECT_EQ(toolTip(window, *control), "") << control->name();

    // Compared word for word because it states the range and the keys, which have to agree with
    // what the slider does.
    EXPECT_EQ(accessibleDescription(window, window.wavelengthSlider),
              "The wavelength of the light, 296 to 696 nm. Left and Up lower it, Right and Down raise it; with Ctrl "
              "or Shift by 1 nm. Home and End go to the ends.");
    // Only the word is looked for, so the sentence can be reworded as long as it still tells the
    // user to click.
    EXPECT_NE(accessibleDescription(window, window.measureCheckBox).find("click"), std::string::npos);
    EXPECT_NE(toolTip(window, window.measureCheckBox).find("click"), std::string::npos);
}

} // namespace
} // namespace fringolab
