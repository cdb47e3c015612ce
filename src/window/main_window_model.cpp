/*
 * Builds the window model and connects it to its handlers. The constructor lays out the controls
 * through the create methods and wires them at the end; after that, an event on a control calls
 * one member function. Handlers queue work for the front end in requests_, which takeRequests
 * empties, and the hook in rendered tells an observer that a drawing routine has run.
 */
#include "window/main_window_model.h"

#include <algorithm>
#include <utility>

namespace fringolab {

MainWindowModel::MainWindowModel()
{
    // The window's own controls go first, because controls_ must list a parent before its
    // children. The pictures and the save box's contents need their boxes, and the notebook pages
    // need the notebook from createPanel.
    createWindowControls();
    createPictures();
    createPanel();
    createNotebookPages();
    createSaveBox();
    createComponents();
    // Last, so that nothing runs while the stored properties load.
    wireHandlers();
}

Control* MainWindowModel::findControl(std::string_view name) const
{
    // Compares the stored names and not the member names: "typenb" finds experimentNotebook, while
    // "experimentNotebook" finds nothing and gives null. If two controls shared a name, the first
    // one added would be returned.
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [name](const Control* control) { return control->name() == name; });
    return found == controls_.end() ? nullptr : *found;
}

Requests MainWindowModel::takeRequests()
{
    // Swaps in an empty list, so each request is handed over once and later ones start afresh.
    return std::exchange(requests_, {});
}

int MainWindowModel::tagOf(const Control& control) const
{
    // Controls are told apart by address, so this works only for the window's own members. The
    // first three answers change with the state; the numbers for the two views are fixed.
    if (&control == &experimentNotebook)
        return state.currentExperiment;
    if (&control == &lensShapeList)
        return state.lensShape;
    if (&control == &drainTimer)
        return state.drainStep;
    if (&control == &commentBox)
        return state.commentEntered ? 1 : 0;
    if (&control == &sideView)
        return 1;
    if (&control == &topView)
        return 2;
    return 0;
}

Colour MainWindowModel::swatchColour() const
{
    // Asks for the canvas without creating one. Before the first wavelengthChanged there may be
    // none, and the default brush colour is returned.
    const Canvas* swatch = swatchPicture.canvasIfCreated();
    return swatch ? swatch->brush.colour : Brush{}.colour;
}

void MainWindowModel::rendered(Renderer renderer)
{
    // The hook is optional, and calling an empty std::function would throw.
    if (afterRender)
        afterRender(renderer);
}

void MainWindowModel::wireHandlers()
{
    // allowChange is passed on by reference, so what the handler decides gets back to the
    // notebook.
    experimentNotebook.onChange = [this](int newTab, bool& allowChange) {
        experimentPageChanging(newTab, allowChange);
    };

    // Nobody can click these hidden buttons by hand; wiring them lets a drawing routine be started
    // like any other click.
    drawAirWedgeButton.onClick = [this] { drawAirWedgeClicked(); };
    drawNewtonRingsButton.onClick = [this] { drawNewtonRingsClicked(); };
    drawSoapFilmButton.onClick = [this] { drawSoapFilmClicked(); };
    drawRulerButton.onClick = [this] { drawRulerClicked(); };

    wavelengthSlider.onChange = [this] { wavelengthChanged(); };
    blackAndWhiteCheckBox.onClick = [this] { blackAndWhiteClicked(); };
    whiteLightCheckBox.onClick = [this] { whiteLightClicked(); };

    spacerMaterialList.onChange = [this] { spacerMaterialChosen(); };
    spacerThicknessSlider.onChange = [this] { spacerThicknessChanged(); };
    curvatureSlider.onChange = [this] { curvatureChanged(); };
    lensShapeList.onChange = [this] { lensShapeChosen(); };

    // Both sides lead to one handler without an argument, so it must read the chosen side from the
    // radio buttons.
    reflectedRadio.onClick = [this] { lightSideClicked(); };
    transmittedRadio.onClick = [this] { lightSideClicked(); };
    dipButton.onClick = [this] { dipClicked(); };
    pauseButton.onClick = [this] { pauseClicked(); };
    drainTimer.onTimer = [this] { drainTimerTicked(); };
    showCrossSectionCheckBox.onClick = [this] { showCrossSectionClicked(); };

    measureCheckBox.onClick = [this] { measureClicked(); };
    // The side and top views share their handlers, and the picture passed along tells which one
    // the pointer is on. The soap film view has a handler of its own.
    sideView.onMouseMove = [this](int x, int y) { experimentPicturePointerMoved(sideView, x, y); };
    topView.onMouseMove = [this](int x, int y) { experimentPicturePointerMoved(topView, x, y); };
    sideView.onMouseUp = [this](int x, int y) { experimentPictureButtonReleased(sideView, x, y); };
    topView.onMouseUp = [this](int x, int y) { experimentPictureButtonReleased(topView, x, y); };
    soapFilmView.onMouseMove = [this](int x, int y) { soapFilmPointerMoved(x, y); };

    saveExperimentItem.onClick = [this] { saveExperimentChosen(); };
    commentBox.onEnter = [this] { commentBoxEntered(); };
    saveButton.onClick = [this] { saveClicked(); };
    cancelButton.onClick = [this] { cancelClicked(); };

    openExperimentItem.onClick = [this] { openExperimentChosen(); };
    openLinkItem.onClick = [this] { openLinkChosen(); };
    copyLinkItem.onClick = [this] { copyLinkChosen(); };
    resetItem.onClick = [this] { resetChosen(); };

    // One handler starts all three kinds of challenge; only the kind differs.
    findWavelengthItem.onClick = [this] { challengeChosen(ChallengeKind::Wavelength); };
    findRadiusItem.onClick = [this] { challengeChosen(ChallengeKind::Radius); };
    findSpacerItem.onClick = [this] { challengeChosen(ChallengeKind::Spacer); };
    joinChallengeItem.onClick = [this] { joinChallengeChosen(); };
    answerItem.onClick = [this] { answerChosen(); };
    teacherKeyItem.onClick = [this] { teacherKeyChosen(); };
    endChallengeItem.onClick = [this] { endChallengeChosen(); };
    copyItem.onClick = [this] { copyChosen(); };
    savePictureItem.onClick = [this] { savePictureChosen(); };
    // The same action is offered twice, in the File menu and in the pictures' popup menu, so a
    // change to the handler affects both.
    savePictureMenuItem.onClick = [this] { savePictureChosen(); };
    physicsGuideItem.onClick = [this] { physicsGuideChosen(); };
    aboutItem.onClick = [this] { aboutChosen(); };
    exitButton.onClick = [this] { exitClicked(); };
    exitItem.onClick = [this] { exitChosen(); };

    spectralColoursItem.onClick = [this] { spectralColoursChosen(); };
    realisticContrastItem.onClick = [this] { realisticContrastChosen(); };
    readingsItem.onClick = [this] { readingsChosen(); };
    predictedFringesItem.onClick = [this] { predictedFringesChosen(); };
    languageItem.onClick = [this] { languageChosen(); };
    colourChartItem.onClick = [this] { colourChartChosen(); };
    intensityProfileItem.onClick = [this] { intensityProfileChosen(); };
}

} // namespace fringolab
