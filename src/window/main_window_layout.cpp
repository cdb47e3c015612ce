#include "window/main_window.h"

#include <tuple>

// The stored properties of the main window: every control with its place
// inside its parent, its size and its state before start-up.

namespace fringolab {

namespace {

void setRange(ScrollBar& bar, int minimum, int maximum, int pageStep)
{
    bar.minimum = minimum;
    bar.maximum = maximum;
    bar.pageStep = pageStep;
}

} // namespace

void Twedgefrm::add(Control& control, Control* parent, int left, int top, int width, int height)
{
    control.parent = parent;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    controls_.push_back(&control);
}

void Twedgefrm::addToPage(Control& control, int page, int left, int top, int width, int height)
{
    add(control, &typenb, left, top, width, height);
    control.page = page;
}

void Twedgefrm::addComponent(Control& control, Control* parent)
{
    control.parent = parent;
    controls_.push_back(&control);
}

void Twedgefrm::createWindowControls()
{
    add(GroupBox1, nullptr, 8, 8, 559, 153);
    GroupBox1.caption = "Cross Section";
    GroupBox1.colour = panelColour;

    add(GroupBox2, nullptr, 8, 176, 559, 153);
    GroupBox2.caption = "Zoomed-In Top View";
    GroupBox2.colour = panelColour;

    add(soapbg, nullptr, 8, 8, 561, 321);
    soapbg.caption = "Soap Film";
    soapbg.colour = panelColour;
    soapbg.visible = false;

    add(Panel1, nullptr, 8, 336, 417, 145);
    Panel1.caption = "Panel1";
    Panel1.colour = panelColour;
    Panel1.bevelOuter = Bevel::Raised;
    Panel1.bevelInner = Bevel::Lowered;
    Panel1.bevelWidth = 3;

    add(measurecb, nullptr, 456, 344, 97, 17);
    measurecb.caption = "&Measure";

    add(lengthlb, nullptr, 456, 368, 87, 16);
    lengthlb.caption = "Length: 0 mm";

    add(bwcb, nullptr, 431, 400, 129, 17);
    bwcb.caption = " &Black and white";

    add(exitbt, nullptr, 497, 424, 57, 57);

    add(colourim, nullptr, 400, 456, 121, 17);
    colourim.visible = false;

    // Above soapbg, so that the save box stays usable on the soap film page.
    add(Savegb, nullptr, 168, 88, 257, 193);
    Savegb.caption = "Save Options";
    Savegb.colour = panelColour;
    Savegb.visible = false;

    for (auto [button, left, width] : {std::tuple{&wedgebt, 16, 89}, std::tuple{&newtonbt, 136, 89},
                                       std::tuple{&soapbt, 248, 75}, std::tuple{&probt, 344, 89}}) {
        add(*button, nullptr, left, 0, width, 17);
        button->caption = button->name();
        button->visible = false;
    }
}

void Twedgefrm::createPictures()
{
    add(buim1, &GroupBox1, 2, 18, 555, 133);
    buim1.visible = false;

    add(csim, &GroupBox1, 2, 18, 555, 133);
    csim.Tag = 1;
    csim.popupMenu = &copymenu;

    add(buim, &GroupBox2, 2, 18, 555, 133);

    add(basecolorim, &GroupBox2, 2, 18, 555, 133);
    basecolorim.Tag = 2;
    basecolorim.popupMenu = &copymenu;

    add(Soapim, &soapbg, 2, 18, 557, 301);

    add(soapbdim, &soapbg, 2, 18, 557, 301);
    soapbdim.popupMenu = &copymenu;

    add(crossim, &soapbg, 464, 18, 95, 301);
    crossim.visible = false;
}

void Twedgefrm::createPanel()
{
    add(typenb, &Panel1, 8, 13, 401, 97);
    typenb.pages = {"&Wedge", "&Newtons Rings", "&Soap Film"};
    typenb.tabFont = Font{"MS Sans Serif", 11, false};
    typenb.selectPage(2);

    add(wlsb, &Panel1, 128, 115, 121, 17);
    setRange(wlsb, 0, 1536, 64);
    wlsb.setPosition(150);

    add(Wavelengthlb, &Panel1, 264, 115, 88, 16);
    Wavelengthlb.caption = "Wavelengthlb";
    Wavelengthlb.alignment = TextAlignment::Centre;

    add(wcb, &Panel1, 16, 115, 97, 17);
    wcb.caption = "&White Light";
}

void Twedgefrm::createNotebookPages()
{
    addToPage(objectcb, 0, 8, 16, 137, 24);
    objectcb.items = {"User defined", "Material X", "Material Y"};

    addToPage(thicknesssb, 0, 200, 27, 121, 17);
    setRange(thicknesssb, 0, 3000, 100);
    thicknesssb.setPosition(50);

    addToPage(Thicknesslb, 0, 176, 4, 169, 16);
    Thicknesslb.caption = "Thicknesslb";
    Thicknesslb.alignment = TextAlignment::Centre;
    Thicknesslb.autoSize = false;
    Thicknesslb.font = Font{"Arial", 13, true};

    addToPage(Label2, 0, 16, 50, 113, 14);
    Label2.caption = "(thickness not to scale)";
    Label2.font = Font{"Arial", 11, false};

    addToPage(Label1, 1, 40, 8, 80, 16);
    Label1.caption = "Type of Lens";

    addToPage(Curvelb, 1, 208, 8, 121, 16);
    Curvelb.caption = "Curvature: 0";
    Curvelb.alignment = TextAlignment::Centre;
    Curvelb.autoSize = false;

    addToPage(radiussb, 1, 208, 36, 121, 17);
    setRange(radiussb, 10, 200, 20);
    radiussb.setPosition(50);

    addToPage(curvecb, 1, 16, 32, 137, 24);
    curvecb.items = {"Parabola", "Circle", "Cone"};
    curvecb.setItemIndex(0);

    addToPage(dipbt, 2, 24, 8, 129, 25);
    dipbt.caption = "&Dip in Soap";

    addToPage(Stopbt, 2, 24, 40, 129, 25);
    Stopbt.caption = "&Pause";

    addToPage(reflectrb, 2, 192, 16, 113, 17);
    reflectrb.caption = "Refl&ection";

    addToPage(refractrb, 2, 280, 16, 113, 17);
    refractrb.caption = "Tr&ansmitted";
    groupRadioButtons({&reflectrb, &refractrb});

    addToPage(Crosscb, 2, 192, 40, 161, 17);
    Crosscb.caption = "Show &Cross Section";
}

void Twedgefrm::createSaveBox()
{
    add(Showcb, &Savegb, 32, 24, 161, 24);
    Showcb.items = {"Show All", "Hide Thickness", "Hide Wavelength", "Hide Wavelength"};
    Showcb.setItemIndex(0);

    add(Memo1, &Savegb, 8, 64, 241, 81);
    Memo1.setText("*Insert Comment here*");
    Memo1.verticalScrollBar = true;
    Memo1.wordWrap = true;
    // 241 less a 2-pixel frame on each side, a 17-pixel scroll bar and a
    // 4-pixel margin on each side of the text.
    Memo1.wrapWidth = 212;

    add(Savebt, &Savegb, 16, 158, 75, 25);
    Savebt.caption = "&Save";

    add(Cancelbt, &Savegb, 160, 158, 75, 25);
    Cancelbt.caption = "&Cancel";
    Cancelbt.cancel = true;
}

void Twedgefrm::createComponents()
{
    addComponent(MainMenu1);
    addComponent(File1, &MainMenu1);
    File1.caption = "&File";
    addComponent(OpenExperiment1, &File1);
    OpenExperiment1.caption = "&Open Experiment\u2026";
    addComponent(SaveExperiment1, &File1);
    SaveExperiment1.caption = "&Save Experiment";
    addComponent(N1, &File1);
    N1.caption = separatorCaption;
    addComponent(CExit1, &File1);
    CExit1.caption = "E&xit";
    addComponent(View1, &MainMenu1);
    View1.caption = "&View";
    addComponent(Reset1, &View1);
    Reset1.caption = "&Reset";
    addComponent(SpectralColours1, &View1);
    SpectralColours1.caption = "&Spectral colours";
    SpectralColours1.checkable = true;
    addComponent(ColourChart1, &View1);
    ColourChart1.caption = "Interference &colour chart";
    addComponent(IntensityProfile1, &View1);
    IntensityProfile1.caption = "Intensity &profile";
    addComponent(Help1, &MainMenu1);
    Help1.caption = "Help";
    addComponent(PhysicsGuide1, &Help1);
    PhysicsGuide1.caption = "&Physics Guide";
    addComponent(About1, &Help1);
    About1.caption = "About";

    addComponent(copymenu);
    addComponent(Copy1, &copymenu);
    Copy1.caption = "Copy";
    Copy1.shortCut = "Ctrl+C";

    // Enabled from creation: the soap film drains from the first tick on.
    addComponent(Soaptr);
    Soaptr.interval = 100;
    Soaptr.Tag = 100;

    addComponent(saveexp);
    addComponent(openexp);
}

} // namespace fringolab
