/*
 * Lays out the main window by filling in the controls that the class already holds as members.
 * Each create method takes one area, gives its controls a parent, a place and a starting state,
 * and appends them to controls_ through add, addToPage or addComponent. The order of these calls
 * matters, since the list gives both the parent-before-child order and the stacking from bottom to
 * top. No handler is wired yet, so setting a position, page or item here starts no redraw.
 */
#include "window/main_window_model.h"
#include "language/phrasebook.h"

#include <tuple>

// The stored properties of the main window: every control with its place
// inside its parent, its size and its state before start-up.

namespace fringolab {

namespace {

// Sets the limits and leaves the position alone; each slider below gets its position in a separate
// call afterwards.
void setRange(ScrollBar& bar, int minimum, int maximum, int pageStep)
{
    bar.minimum = minimum;
    bar.maximum = maximum;
    bar.pageStep = pageStep;
}

} // namespace

// The place is relative to the parent, and a null parent means the window itself: the notebook at
// left 8 in a panel at left 8 starts 16 pixels from the window's edge. The list keeps only the
// address, so the control must live as long as the window, as its members do.
void MainWindowModel::add(Control& control, Control* parent, int left, int top, int width, int height)
{
    control.parent = parent;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    controls_.push_back(&control);
}

// Pages count from 0 in the order of the notebook's captions: 0 is the wedge, 1 the rings, 2 the
// soap film. The place is relative to the notebook, whichever page the control is on.
void MainWindowModel::addToPage(Control& control, int page, int left, int top, int width, int height)
{
    add(control, &experimentNotebook, left, top, width, height);
    control.page = page;
}

// Menus, timers and dialogs have no place, so their position and size stay as constructed. A null
// parent marks a component that stands on its own, such as a whole menu.
void MainWindowModel::addComponent(Control& control, Control* parent)
{
    control.parent = parent;
    controls_.push_back(&control);
}

void MainWindowModel::createWindowControls()
{
    add(crossSectionBox, nullptr, 8, 8, 559, 153);
    crossSectionBox.caption = phrase("Cross Section");
    crossSectionBox.colour = panelColour;

    add(topViewBox, nullptr, 8, 176, 559, 153);
    topViewBox.caption = phrase("Zoomed-In Top View");
    topViewBox.colour = panelColour;

    // Covers the same area as the two boxes above, from 8 down to 8 + 321 = 329, where the top
    // view box also ends (176 + 153). It is stacked above them, so it has to be hidden while the
    // wedge or the rings are shown.
    add(soapFilmBox, nullptr, 8, 8, 561, 321);
    soapFilmBox.caption = phrase("Soap Film");
    soapFilmBox.colour = panelColour;
    soapFilmBox.visible = false;

    add(controlPanel, nullptr, 8, 336, 417, 145);
    controlPanel.caption = "Panel1";
    controlPanel.colour = panelColour;
    controlPanel.bevelOuter = Bevel::Raised;
    controlPanel.bevelInner = Bevel::Lowered;
    controlPanel.bevelWidth = 3;

    add(measureCheckBox, nullptr, 456, 344, 97, 17);
    measureCheckBox.caption = phrase("&Measure");

    add(lengthLabel, nullptr, 456, 368, 87, 16);
    lengthLabel.caption = compose("Length: {0} mm", {TextPart::decimal("0")});

    add(blackAndWhiteCheckBox, nullptr, 431, 400, 129, 17);
    blackAndWhiteCheckBox.caption = phrase(" &Black and white");

    add(exitButton, nullptr, 497, 424, 57, 57);

    // Never meant to be seen: its canvas holds the light's colour, which wavelengthChanged writes
    // and swatchColour reads.
    add(swatchPicture, nullptr, 400, 456, 121, 17);
    swatchPicture.visible = false;

    // Above soapFilmBox, so that the save box stays usable on the soap film page.
    add(saveBox, nullptr, 168, 88, 257, 193);
    saveBox.caption = phrase("Save Options");
    saveBox.colour = panelColour;
    saveBox.visible = false;

    // These buttons stand for the drawing routines, which run when their click handlers are
    // called. They are hidden, so the caption is just the stored name.
    for (auto [button, left, width] :
         {std::tuple{&drawAirWedgeButton, 16, 89}, std::tuple{&drawNewtonRingsButton, 136, 89},
          std::tuple{&drawSoapFilmButton, 248, 75}, std::tuple{&drawRulerButton, 344, 89}}) {
        add(*button, nullptr, left, 0, width, 17);
        button->caption = button->name();
        button->visible = false;
    }
}

void MainWindowModel::createPictures()
{
    // Each clean copy has the same place and size as its view and is added first, so the view lies
    // on top of it. Keep the two sizes equal when changing either.
    add(sideViewCleanCopy, &crossSectionBox, 2, 18, 555, 133);
    sideViewCleanCopy.visible = false;

    add(sideView, &crossSectionBox, 2, 18, 555, 133);
    sideView.popupMenu = &pictureMenu;

    add(topViewCleanCopy, &topViewBox, 2, 18, 555, 133);

    add(topView, &topViewBox, 2, 18, 555, 133);
    topView.popupMenu = &pictureMenu;

    add(soapFilmUnderlay, &soapFilmBox, 2, 18, 557, 301);

    add(soapFilmView, &soapFilmBox, 2, 18, 557, 301);
    soapFilmView.popupMenu = &pictureMenu;

    // Lies over the right end of the film and finishes flush with it: 464 + 95 = 559, the same as
    // 2 + 557.
    add(soapFilmCrossSection, &soapFilmBox, 464, 18, 95, 301);
    soapFilmCrossSection.visible = false;

    // The views and their clean copies show canvases that belong to experimentPictures_, so the
    // wedge and rings renders can draw without knowing the controls. The soap film pictures are
    // not part of this set.
    sideView.showCanvas(experimentPictures_.sideView);
    sideViewCleanCopy.showCanvas(experimentPictures_.sideViewCleanCopy);
    topView.showCanvas(experimentPictures_.topView);
    topViewCleanCopy.showCanvas(experimentPictures_.topViewCleanCopy);
}

void MainWindowModel::createPanel()
{
    add(experimentNotebook, &controlPanel, 8, 13, 401, 97);
    experimentNotebook.pages = {phrase("&Wedge"), phrase("&Newtons Rings"), phrase("&Soap Film")};
    experimentNotebook.tabFont = Font{"MS Sans Serif", 11, false};
    // Selects the soap film page, counted from 0, so the captions have to be set first. The change
    // handler is not wired yet and does not run.
    experimentNotebook.selectPage(2);

    // The light controls belong to the panel and not to a page, so they stay in place when the
    // page turns. The notebook ends at 13 + 97 = 110, and they begin below it at 115.
    add(wavelengthSlider, &controlPanel, 128, 115, 121, 17);
    // Positions are steps along the slider, not wavelengths; wavelengthChanged converts them with
    // wavelengthAtPosition.
    setRange(wavelengthSlider, 0, 1536, 64);
    wavelengthSlider.setPosition(150);

    add(wavelengthLabel, &controlPanel, 264, 115, 88, 16);
    // A placeholder until wavelengthChanged writes the first real caption.
    wavelengthLabel.caption = "Wavelengthlb";
    wavelengthLabel.alignment = TextAlignment::Centre;

    add(whiteLightCheckBox, &controlPanel, 16, 115, 97, 17);
    whiteLightCheckBox.caption = phrase("&White Light");
}

void MainWindowModel::createNotebookPages()
{
    addToPage(spacerMaterialList, 0, 8, 16, 137, 24);
    spacerMaterialList.items = {phrase("User defined"), phrase("Material X"), phrase("Material Y")};

    addToPage(spacerThicknessSlider, 0, 200, 27, 121, 17);
    setRange(spacerThicknessSlider, 0, 3000, 100);
    spacerThicknessSlider.setPosition(50);

    addToPage(spacerThicknessLabel, 0, 176, 4, 169, 16);
    spacerThicknessLabel.caption = "Thicknesslb";
    spacerThicknessLabel.alignment = TextAlignment::Centre;
    // With a fixed width the centred text stays over the slider as its length changes: 176 + 169 /
    // 2 and 200 + 121 / 2 both give 260.5.
    spacerThicknessLabel.autoSize = false;
    spacerThicknessLabel.font = Font{"Arial", 13, true};

    addToPage(notToScaleLabel, 0, 16, 50, 113, 14);
    notToScaleLabel.caption = phrase("(thickness not to scale)");
    notToScaleLabel.font = Font{"Arial", 11, false};

    addToPage(lensTypeLabel, 1, 40, 8, 80, 16);
    lensTypeLabel.caption = phrase("Type of Lens");

    addToPage(curvatureLabel, 1, 208, 8, 121, 16);
    curvatureLabel.caption = compose("Curvature: {0}", {0});
    curvatureLabel.alignment = TextAlignment::Centre;
    curvatureLabel.autoSize = false;

    addToPage(curvatureSlider, 1, 208, 36, 121, 17);
    // Unlike the other two sliders, this one does not start at 0, so code that reads it can count
    // on at least 10 only while this limit stands.
    setRange(curvatureSlider, 10, 200, 20);
    curvatureSlider.setPosition(50);

    addToPage(lensShapeList, 1, 16, 32, 137, 24);
    lensShapeList.items = {phrase("Parabola"), phrase("Circle"), phrase("Cone")};
    lensShapeList.setItemIndex(0);

    addToPage(dipButton, 2, 24, 8, 129, 25);
    dipButton.caption = phrase("&Dip in Soap");

    addToPage(pauseButton, 2, 24, 40, 129, 25);
    pauseButton.caption = phrase("&Pause");

    addToPage(reflectedRadio, 2, 192, 16, 113, 17);
    reflectedRadio.caption = phrase("Refl&ection");

    addToPage(transmittedRadio, 2, 280, 16, 113, 17);
    transmittedRadio.caption = phrase("Tr&ansmitted");
    // Grouping makes the two exclude each other, so choosing one side of the film clears the
    // other.
    groupRadioButtons({&reflectedRadio, &transmittedRadio});

    addToPage(showCrossSectionCheckBox, 2, 192, 40, 161, 17);
    showCrossSectionCheckBox.caption = phrase("Show &Cross Section");
}

void MainWindowModel::createSaveBox()
{
    add(fileContentsList, &saveBox, 32, 24, 161, 24);
    fileContentsList.items = {phrase("Show All"), phrase("Hide Thickness"), phrase("Hide Wavelength"),
                              phrase("Hide Wavelength")};
    fileContentsList.setItemIndex(0);

    add(commentBox, &saveBox, 8, 64, 241, 81);
    // This is a prompt and not the user's comment; state.commentEntered records whether the box
    // has been entered.
    commentBox.setText("*Insert Comment here*");
    commentBox.verticalScrollBar = true;
    commentBox.wordWrap = true;
    // 241 less a 2-pixel frame on each side, a 17-pixel scroll bar and a
    // 4-pixel margin on each side of the text.
    commentBox.wrapWidth = 212;

    add(saveButton, &saveBox, 16, 158, 75, 25);
    saveButton.caption = phrase("&Save");

    add(cancelButton, &saveBox, 160, 158, 75, 25);
    cancelButton.caption = phrase("&Cancel");
    cancelButton.cancel = true;
}

void MainWindowModel::createComponents()
{
    // A menu is added before its items, and the items in the order they are to be listed. A new
    // item belongs at its place in this sequence, not at the end.
    addComponent(mainMenu);
    addComponent(fileMenu, &mainMenu);
    fileMenu.caption = phrase("&File");
    addComponent(openExperimentItem, &fileMenu);
    openExperimentItem.caption = phrase("&Open Experiment\u2026");
    addComponent(openLinkItem, &fileMenu);
    openLinkItem.caption = phrase("Open Lin&k\u2026");
    addComponent(saveExperimentItem, &fileMenu);
    saveExperimentItem.caption = phrase("&Save Experiment");
    addComponent(copyLinkItem, &fileMenu);
    copyLinkItem.caption = phrase("Copy &Link");
    addComponent(savePictureItem, &fileMenu);
    savePictureItem.caption = phrase("Save &Picture\u2026");
    addComponent(fileMenuSeparator, &fileMenu);
    fileMenuSeparator.caption = separatorCaption;
    addComponent(exitItem, &fileMenu);
    exitItem.caption = phrase("E&xit");
    addComponent(viewMenu, &mainMenu);
    viewMenu.caption = phrase("&View");
    addComponent(resetItem, &viewMenu);
    resetItem.caption = phrase("&Reset");
    addComponent(spectralColoursItem, &viewMenu);
    spectralColoursItem.caption = phrase("&Spectral colours");
    // The tick is itself the setting: spectralColours() reads it straight from the item, with no
    // second copy to keep in step.
    spectralColoursItem.checkable = true;
    addComponent(realisticContrastItem, &viewMenu);
    realisticContrastItem.caption = phrase("Realistic co&ntrast");
    realisticContrastItem.checkable = true;
    addComponent(colourChartItem, &viewMenu);
    colourChartItem.caption = phrase("Interference &colour chart");
    addComponent(intensityProfileItem, &viewMenu);
    intensityProfileItem.caption = phrase("Intensity &profile");
    addComponent(readingsItem, &viewMenu);
    readingsItem.caption = phrase("Readin&gs");
    addComponent(predictedFringesItem, &viewMenu);
    predictedFringesItem.caption = phrase("Pre&dicted fringes");
    predictedFringesItem.checkable = true;
    addComponent(languageItem, &viewMenu);
    languageItem.caption = phrase("&Language\u2026");
    addComponent(challengeMenu, &mainMenu);
    challengeMenu.caption = std::string(challengeTexts.menu);
    // Adds the item and captions it in one step; the texts come from challengeTexts instead of
    // phrase.
    const auto addChallengeItem = [this](MenuItem& item, std::string_view caption) {
        addComponent(item, &challengeMenu);
        item.caption = std::string(caption);
    };
    addChallengeItem(findWavelengthItem, challengeTexts.findWavelength);
    addChallengeItem(findRadiusItem, challengeTexts.findRadius);
    addChallengeItem(findSpacerItem, challengeTexts.findSpacer);
    addChallengeItem(joinChallengeItem, challengeTexts.join);
    addChallengeItem(challengeMenuSeparator, separatorCaption);
    addChallengeItem(answerItem, challengeTexts.answer);
    addChallengeItem(teacherKeyItem, challengeTexts.teacherKey);
    addChallengeItem(endChallengeItem, challengeTexts.end);
    // No challenge runs at the start, so the window begins unlocked.
    lockForChallenge(false);
    addComponent(helpMenu, &mainMenu);
    helpMenu.caption = phrase("Help");
    addComponent(physicsGuideItem, &helpMenu);
    physicsGuideItem.caption = phrase("&Physics Guide");
    addComponent(aboutItem, &helpMenu);
    aboutItem.caption = phrase("About");

    // The pictures were given this menu's address in createPictures, before it had any items; that
    // works because the menu is a member and does not move.
    addComponent(pictureMenu);
    addComponent(copyItem, &pictureMenu);
    copyItem.caption = phrase("Copy");
    copyItem.shortCut = "Ctrl+C";
    addComponent(savePictureMenuItem, &pictureMenu);
    savePictureMenuItem.caption = phrase("Save Picture\u2026");

    // Enabled from creation: the soap film drains from the first tick on.
    addComponent(drainTimer);
    drainTimer.interval = 100;
    // Equal to the interval above but independent of it: this is the step that tagOf reports for
    // the timer.
    state.drainStep = 100;

    addComponent(saveDialog);
    addComponent(openDialog);
    addComponent(savePictureDialog);
    savePictureDialog.title = phrase("Save Picture");
    savePictureDialog.defaultExtension = ".png";
}

} // namespace fringolab
