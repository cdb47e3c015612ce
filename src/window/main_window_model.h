#pragma once

#include "window/window_appearance.h"
#include "window/requests.h"
#include "window/render_counts.h"
#include "window/shared_state.h"
#include "window/measurement_lab.h"
#include "window/challenge.h"
#include "experiments/experiment_pictures.h"
#include "experiments/fringe_light.h"
#include "measure/ruler_scale.h"
#include "optics/reflection_scale.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/containers.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls/menu_item.h"
#include "controls/notebook.h"
#include "controls/picture.h"
#include "controls/radio_button.h"
#include "controls/file_dialog.h"
#include "controls/scroll_bar.h"
#include "controls/timer.h"
#include "records/experiment_record.h"
#include "records/safe_file_write.h"
#include "language/languages.h"
#include "language/phrasebook.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// The main window: every control with its place and state, the shared state of
// the window's unit, and the event handlers. Constructing it loads the stored
// properties, during which no handler runs; startUp is the start-up.
//
// The front ends reach it through the session (session/session.h), which
// applies each user event to the control it happened on; they build one
// element per entry of controls(), copy the controls' state back into them
// after every event, repaint the pictures and carry out takeRequests().
class MainWindowModel {
public:
    MainWindowModel();
    MainWindowModel(const MainWindowModel&) = delete;
    MainWindowModel& operator=(const MainWindowModel&) = delete;

    static inline const WindowAppearance appearance{};

    // Every control and component, each parent before its children, and the
    // children of one parent from the bottom of the stack to the top.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(std::string_view name) const;

    RenderCounts renders() const { return renders_; }
    // Called after each run of a drawing routine.
    std::function<void(Renderer)> afterRender;
    // The requests made since the last call, in the order they were made.
    Requests takeRequests();
    // Puts a saved experiment file on the disk; empty when it is there. The
    // scene driver holds the files back until its whole scene has played.
    std::function<std::optional<FileWriteError>(const std::string& fileName, std::string_view bytes)> writeFile =
        [](const std::string& fileName, std::string_view bytes) { return writeFileSafely(fileName, bytes); };

    // The colour of the light as the renderers read it: the brush of swatchPicture.
    Colour swatchColour() const;

    SharedState state;

    // The number that the window's state reports as a control's tag: the
    // experiment on the notebook, the lens shape on its list, the drain step
    // on the timer, 1 on the comment box once entered, and 1 and 2 on the
    // side and top views, which carry the ruler; 0 on every other control.
    int tagOf(const Control& control) const;

    // Controls on the window, bottom of the stack first.
    GroupBox crossSectionBox{"GroupBox1"};
    GroupBox topViewBox{"GroupBox2"};
    GroupBox soapFilmBox{"soapbg"};
    Panel controlPanel{"Panel1"};
    CheckBox measureCheckBox{"measurecb"};
    Label lengthLabel{"lengthlb"};
    CheckBox blackAndWhiteCheckBox{"bwcb"};
    Button exitButton{"exitbt", ControlKind::SpeedButton};
    Picture swatchPicture{"colourim"};
    GroupBox saveBox{"Savegb"};
    Button drawAirWedgeButton{"wedgebt"};
    Button drawNewtonRingsButton{"newtonbt"};
    Button drawSoapFilmButton{"soapbt"};
    Button drawRulerButton{"probt"};

    // Pictures.
    Picture sideViewCleanCopy{"buim1"};
    Picture sideView{"csim"};
    Picture topViewCleanCopy{"buim"};
    Picture topView{"basecolorim"};
    Picture soapFilmUnderlay{"Soapim"};
    Picture soapFilmView{"soapbdim"};
    Picture soapFilmCrossSection{"crossim"};

    // Inside controlPanel.
    Notebook experimentNotebook{"typenb"};
    ScrollBar wavelengthSlider{"wlsb"};
    Label wavelengthLabel{"Wavelengthlb"};
    CheckBox whiteLightCheckBox{"wcb"};

    // On the notebook pages.
    ComboBox spacerMaterialList{"objectcb"};
    ScrollBar spacerThicknessSlider{"thicknesssb"};
    Label spacerThicknessLabel{"Thicknesslb"};
    Label notToScaleLabel{"Label2"};
    Label lensTypeLabel{"Label1"};
    Label curvatureLabel{"Curvelb"};
    ScrollBar curvatureSlider{"radiussb"};
    ComboBox lensShapeList{"curvecb"};
    Button dipButton{"dipbt"};
    Button pauseButton{"Stopbt"};
    RadioButton reflectedRadio{"reflectrb"};
    RadioButton transmittedRadio{"refractrb"};
    CheckBox showCrossSectionCheckBox{"Crosscb"};

    // Inside saveBox.
    ComboBox fileContentsList{"Showcb"};
    Memo commentBox{"Memo1"};
    Button saveButton{"Savebt"};
    Button cancelButton{"Cancelbt"};

    // Components without a place.
    Menu mainMenu{ControlKind::MainMenu, "MainMenu1"};
    MenuItem fileMenu{"File1"};
    MenuItem openExperimentItem{"OpenExperiment1"};
    MenuItem openLinkItem{"OpenLink1"};
    MenuItem saveExperimentItem{"SaveExperiment1"};
    MenuItem copyLinkItem{"CopyLink1"};
    MenuItem savePictureItem{"SavePicture1"};
    MenuItem fileMenuSeparator{"N1"};
    MenuItem exitItem{"CExit1"};
    MenuItem viewMenu{"View1"};
    MenuItem resetItem{"Reset1"};
    MenuItem spectralColoursItem{"SpectralColours1"};
    MenuItem realisticContrastItem{"RealisticContrast1"};
    MenuItem colourChartItem{"ColourChart1"};
    MenuItem intensityProfileItem{"IntensityProfile1"};
    MenuItem readingsItem{"Readings1"};
    MenuItem predictedFringesItem{"PredictedFringes1"};
    MenuItem languageItem{"Language1"};
    MenuItem challengeMenu{"Challenge1"};
    MenuItem findWavelengthItem{"FindWavelength1"};
    MenuItem findRadiusItem{"FindRadius1"};
    MenuItem findSpacerItem{"FindSpacer1"};
    MenuItem joinChallengeItem{"JoinChallenge1"};
    MenuItem challengeMenuSeparator{"N2"};
    MenuItem answerItem{"Answer1"};
    MenuItem teacherKeyItem{"TeacherKey1"};
    MenuItem endChallengeItem{"EndChallenge1"};
    MenuItem helpMenu{"Help1"};
    MenuItem physicsGuideItem{"PhysicsGuide1"};
    MenuItem aboutItem{"About1"};
    Menu pictureMenu{ControlKind::PopupMenu, "copymenu"};
    MenuItem copyItem{"Copy1"};
    MenuItem savePictureMenuItem{"SavePicture2"};
    Timer drainTimer{"Soaptr"};
    SaveDialog saveDialog{"saveexp"};
    OpenDialog openDialog{"openexp"};
    SaveDialog savePictureDialog{"savepic"};

    // Start-up and switching between the experiments.
    void startUp();
    void experimentPageChanging(int newTab, bool& allowChange);

    // The drawing routines, reached by clicking the hidden buttons.
    void drawAirWedgeClicked();
    void drawNewtonRingsClicked();
    void drawSoapFilmClicked();
    void drawRulerClicked();

    // The light.
    void wavelengthChanged();
    void blackAndWhiteClicked();
    void whiteLightClicked();

    // The air wedge and Newton's rings pages.
    void spacerMaterialChosen();
    void spacerThicknessChanged();
    void curvatureChanged();
    void lensShapeChosen();

    // The soap film page and its animation.
    void lightSideClicked();
    void dipClicked();
    void pauseClicked();
    void drainTimerTicked();
    void showCrossSectionClicked();

    // The pointer and the ruler.
    void measureClicked();
    void experimentPicturePointerMoved(const Picture& sender, int x, int y);
    void experimentPictureButtonReleased(const Picture& sender, int x, int y);
    void backgroundPointerMoved(int x, int y);
    void soapFilmPointerMoved(int x, int y);

    // The save box.
    void saveExperimentChosen();
    void commentBoxEntered();
    void saveClicked();
    void cancelClicked();

    // Opening an experiment file or link, and starting afresh.
    void openExperimentChosen();
    void openLinkChosen();
    void copyLinkChosen();
    // Opens the experiment of a link (a whole address or its fragment), as
    // the user gives it to File > Open Link…, to the program or to the page.
    void openExperimentLink(const std::string& link);
    void resetChosen();

    // The View menu: colours from the spectrum, a real film's contrast, the
    // colour chart and the intensity profile.
    void spectralColoursChosen();
    void realisticContrastChosen();
    void colourChartChosen();
    void intensityProfileChosen();
    // Whether the pictures take their colours from the spectrum.
    bool spectralColours() const { return spectralColoursItem.checked; }
    // How strong the fringes of the colour chart are shown, and those of the
    // spectral colours and their profile: stretched so that a dark fringe is
    // black and a bright one the light itself, or as a real film with faces
    // of this refractive index shows them. The classic pictures are always
    // stretched.
    bool realisticContrast() const { return realisticContrastItem.checked; }
    ReflectionScale reflectionScale(double refractiveIndex) const;

    // The measurement lab: the readings window, and the readings themselves,
    // each added from the ruler on the top view with the number of the dark
    // fringe or ring it measures, then edited or deleted in the table.
    MeasurementLab lab;
    void readingsChosen();
    // View > Predicted fringes: theory's dark fringes marked over the top
    // view (see predictedFringesOf), which the front ends draw.
    void predictedFringesChosen();
    // Why the ruler's reading cannot be added now; nothing when it can.
    std::optional<std::string> addReadingRefusal() const;
    void addReading(int fringe);
    void changeReading(std::size_t index, const Reading& reading);
    void deleteReading(std::size_t index);
    // On the rings: find the lens's radius from the wavelength, or the reverse.
    void findRadiusChosen(bool findRadius);

    // The language the front ends show the window in. The model itself keeps
    // every text in English, as the program stores and reports it.
    Language language = Language::English;
    void languageChosen();

    // The Challenge menu: a challenge started with a new code of its kind,
    // or joined by its code; the pupil's answer; the teacher's key; its end,
    // which puts back the settings from before it.
    std::optional<RunningChallenge> challenge;
    // The number of a new challenge's code, 0 to 9999; a random one unless
    // the front end draws it.
    std::function<int()> drawChallengeNumber;
    void challengeChosen(ChallengeKind kind);
    void joinChallengeChosen();
    void answerChosen();
    void teacherKeyChosen();
    void endChallengeChosen();
    // What the user typed when asked (see AskForText).
    void textAnswered(TextQuestion question, const std::string& text);

    // Copy, the guide, About and leaving.
    void copyChosen();
    // Saves a PNG file of the picture the pointer last crossed, or of the
    // experiment's main picture, at its own size or enlarged.
    void savePictureChosen();
    const Picture& pictureToSave() const;
    void physicsGuideChosen();
    void aboutChosen();
    void exitClicked();
    void exitChosen();

private:
    void createWindowControls();
    void createPictures();
    void createPanel();
    void createNotebookPages();
    void createSaveBox();
    void createComponents();
    void wireHandlers();
    void add(Control& control, Control* parent, int left, int top, int width, int height);
    void addToPage(Control& control, int page, int left, int top, int width, int height);
    void addComponent(Control& control, Control* parent = nullptr);

    void rendered(Renderer renderer);
    template <class Kind, class... Details>
    void request(Details&&... details)
    {
        requests_.emplace_back(std::in_place_type<Kind>, Kind{std::forward<Details>(details)...});
    }
    // The light the wedge and rings are drawn in, as the light controls leave it.
    FringeLight fringeLight() const;
    // The side view or the top view.
    RulerPicture rulerPictureOf(const Picture& picture) const;
    void clearTopView();
    // 0 air wedge, 1 Newton's rings, anything else the soap film.
    void redrawExperiment(int experiment);
    // 0 air wedge, 1 Newton's rings, the soap film not at all.
    void redrawWedgeOrRings(int experiment);
    void restoreFromCleanCopy(Picture& picture);
    // The experiment as the window has it, with the comment once entered.
    ExperimentRecord experimentRecord() const;
    std::optional<std::string> writeExperimentFile(const std::string& path);
    // The controls as the record has them, its comment offered by the save
    // box; `source` names where it came from for the note that shows it: a
    // file's name, or the program's own words for a link.
    void openRecord(const ExperimentRecord& record, const TextPart& source);
    void restoreExperiment(const ExperimentRecord& record);
    void beginChallenge(ChallengeCode code, bool withTeacherKey);
    void endChallenge();
    // Locks what would change or give away the unknown while a challenge
    // runs, and opens it again after.
    void lockForChallenge(bool locked);

    // What the wedge and rings renders draw on, shown by the side view, the
    // top view and their clean copies.
    ExperimentPictures experimentPictures_;
    std::vector<Control*> controls_;
    RenderCounts renders_;
    Requests requests_;
};

} // namespace fringolab
