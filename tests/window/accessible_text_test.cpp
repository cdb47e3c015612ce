#include "started_window.h"

#include "window/accessible_text.h"

#include <functional>
#include <initializer_list>

namespace fringolab {
namespace {

using AccessibleText = StartedWindow;

TEST(PlainCaption, DropsMnemonicMarksAndOuterSpaces)
{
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
    const std::pair<const Control*, const char*> cases[] = {
        {&form.exitbt, "Exit"},
        {&form.wlsb, "Wavelength 452 nm"},
        {&form.thicknesssb, "Thickness 500 \u00B5m"},
        {&form.radiussb, "Curvature 40"},
        {&form.bwcb, "Black and white"},
        {&form.measurecb, "Measure"},
        {&form.wcb, "White Light"},
        {&form.Crosscb, "Show Cross Section"},
        {&form.refractrb, "Transmitted"},
        {&form.dipbt, "Dip in Soap"},
        {&form.objectcb, "Spacer"},
        {&form.curvecb, "Type of Lens"},
        {&form.typenb, "Experiment"},
        {&form.Memo1, "Comment"},
        {&form.Cancelbt, "Cancel"},
        {&form.GroupBox2, "Zoomed-In Top View"},
        {&form.csim, "Cross section: air wedge, spacer 500 \u00B5m"},
        {&form.basecolorim, "Top view: air wedge, spacer 500 \u00B5m, 452 nm"},
        {&form.soapbdim, "Soap film, reflected light, draining"},
        {&form.crossim, "Cross section of the soap film"},
        // Nothing on the screen stands for these.
        {&form.buim, ""},
        {&form.buim1, ""},
        {&form.Soapim, ""},
        {&form.Panel1, ""},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(accessibleName(form, *control), name) << control->name();
}

// Each picture's name follows what the picture shows as the controls change it.
TEST_F(AccessibleText, PictureNamesFollowTheSettings)
{
    struct Case {
        const char* what;
        std::function<void(Twedgefrm&)> change;
        Picture Twedgefrm::*picture;
        const char* name;
    };
    const Case cases[] = {
        {"rings", [](Twedgefrm& f) { f.typenb.selectPage(1); }, &Twedgefrm::basecolorim,
         "Top view: Newton's rings, parabola, curvature 40, 452 nm"},
        {"rings, side view", [](Twedgefrm& f) { f.typenb.selectPage(1); }, &Twedgefrm::csim,
         "Cross section: Newton's rings, parabola, curvature 40"},
        {"cone, curvature 73",
         [](Twedgefrm& f) {
             f.typenb.selectPage(1);
             f.curvecb.userSelect(2);
             f.radiussb.setPosition(73);
         },
         &Twedgefrm::basecolorim, "Top view: Newton's rings, cone, curvature 73, 452 nm"},
        {"a material", [](Twedgefrm& f) { f.objectcb.userSelect(1); }, &Twedgefrm::basecolorim,
         "Top view: air wedge, spacer 1135 \u00B5m of Material X, 413 nm"},
        {"thickness", [](Twedgefrm& f) { f.thicknesssb.setPosition(2750); }, &Twedgefrm::csim,
         "Cross section: air wedge, spacer 2750 \u00B5m"},
        {"white light", [](Twedgefrm& f) { f.wcb.userClick(); }, &Twedgefrm::basecolorim,
         "Top view: air wedge, spacer 500 \u00B5m, white light"},
        {"black and white", [](Twedgefrm& f) { f.bwcb.userClick(); }, &Twedgefrm::basecolorim,
         "Top view: air wedge, spacer 500 \u00B5m, 452 nm in black and white"},
        {"soap film page", [](Twedgefrm& f) { f.typenb.selectPage(2); }, &Twedgefrm::basecolorim, "Top view"},
        {"transmitted", [](Twedgefrm& f) { f.refractrb.select(); }, &Twedgefrm::soapbdim,
         "Soap film, transmitted light, draining"},
        {"white light on the film", [](Twedgefrm& f) { f.wcb.userClick(); }, &Twedgefrm::soapbdim,
         "Soap film, reflected white light, draining"},
        {"paused", [](Twedgefrm& f) { f.Stopbt.click(); }, &Twedgefrm::soapbdim,
         "Soap film, reflected light, paused"},
        {"drained",
         [](Twedgefrm& f) {
             while (f.Soaptr.enabled)
                 f.Soaptr.tick();
         },
         &Twedgefrm::soapbdim, "Soap film, reflected light, drained"},
        {"dipped again",
         [](Twedgefrm& f) {
             while (f.Soaptr.enabled)
                 f.Soaptr.tick();
             f.dipbt.click();
         },
         &Twedgefrm::soapbdim, "Soap film, reflected light, draining"},
    };
    for (const Case& c : cases) {
        Twedgefrm changed;
        changed.FormCreate();
        c.change(changed);
        EXPECT_EQ(accessibleName(changed, changed.*c.picture), c.name) << c.what;
    }
}

TEST_F(AccessibleText, DescribesAndTipsTheControlsWhoseCaptionDoesNotExplainThem)
{
    const std::initializer_list<const Control*> unexplained{&form.exitbt, &form.wlsb, &form.thicknesssb,
                                                            &form.radiussb, &form.measurecb};
    for (const Control* control : unexplained) {
        EXPECT_FALSE(toolTip(form, *control).empty()) << control->name();
        EXPECT_FALSE(accessibleDescription(form, *control).empty()) << control->name();
    }
    const std::initializer_list<const Control*> explained{&form.wcb, &form.dipbt, &form.Savebt, &form.reflectrb};
    for (const Control* control : explained)
        EXPECT_EQ(toolTip(form, *control), "") << control->name();

    EXPECT_EQ(accessibleDescription(form, form.wlsb),
              "The wavelength of the light, 296 to 696 nm. Left and Up lower it, Right and Down raise it; with Ctrl "
              "or Shift by 1 nm. Home and End go to the ends.");
    EXPECT_NE(accessibleDescription(form, form.measurecb).find("click"), std::string::npos);
    EXPECT_NE(toolTip(form, form.measurecb).find("click"), std::string::npos);
}

} // namespace
} // namespace fringolab
