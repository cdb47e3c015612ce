#pragma once

#include "window/form_appearance.h"
#include "window/platform_requests.h"
#include "window/render_counts.h"
#include "window/shared_state.h"
#include "experiments/fringe_light.h"
#include "measure/ruler_scale.h"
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

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// The main window: every control with its place and state, the shared state of
// the window's unit, and the event handlers. Constructing it loads the stored
// properties, during which no handler runs; FormCreate is the start-up.
//
// The windowing layer builds one widget per entry of controls(), forwards each
// user action to the control it happened on (ScrollBar::setPosition,
// CheckBox::userClick, RadioButton::select, Button::click, MenuItem::click,
// ComboBox::userSelect, Notebook::selectPage, Timer::tick, Picture::mouseMove
// and mouseUp, Memo::enter and type, FormMouseMove for the bare background),
// then copies the controls' state back into the widgets, repaints the pictures
// and carries out takeRequests().
class Twedgefrm {
public:
    Twedgefrm();
    Twedgefrm(const Twedgefrm&) = delete;
    Twedgefrm& operator=(const Twedgefrm&) = delete;

    static inline const FormAppearance appearance{};

    // Every control and component, each parent before its children, and the
    // children of one parent from the bottom of the stack to the top.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(std::string_view name) const;

    RenderCounts renders() const { return renders_; }
    // Called after each run of a drawing routine.
    std::function<void(Renderer)> afterRender;
    // The requests recorded since the last call.
    PlatformRequests takeRequests();
    // Puts a saved experiment file on the disk; empty when it is there. The
    // scene driver holds the files back until its whole scene has played.
    std::function<std::optional<FileWriteError>(const std::string& fileName, std::string_view bytes)> writeFile =
        [](const std::string& fileName, std::string_view bytes) { return writeFileSafely(fileName, bytes); };

    // The colour of the light as the renderers read it: the brush of colourim.
    TColor swatchColour() const;

    SharedState state;

    // Controls on the window, bottom of the stack first.
    GroupBox GroupBox1{"GroupBox1"};
    GroupBox GroupBox2{"GroupBox2"};
    GroupBox soapbg{"soapbg"};
    Panel Panel1{"Panel1"};
    CheckBox measurecb{"measurecb"};
    Label lengthlb{"lengthlb"};
    CheckBox bwcb{"bwcb"};
    Button exitbt{"exitbt", ControlKind::SpeedButton};
    Picture colourim{"colourim"};
    GroupBox Savegb{"Savegb"};
    Button wedgebt{"wedgebt"};
    Button newtonbt{"newtonbt"};
    Button soapbt{"soapbt"};
    Button probt{"probt"};

    // Pictures.
    Picture buim1{"buim1"};
    Picture csim{"csim"};
    Picture buim{"buim"};
    Picture basecolorim{"basecolorim"};
    Picture Soapim{"Soapim"};
    Picture soapbdim{"soapbdim"};
    Picture crossim{"crossim"};

    // Inside Panel1.
    Notebook typenb{"typenb"};
    ScrollBar wlsb{"wlsb"};
    Label Wavelengthlb{"Wavelengthlb"};
    CheckBox wcb{"wcb"};

    // On the notebook pages.
    ComboBox objectcb{"objectcb"};
    ScrollBar thicknesssb{"thicknesssb"};
    Label Thicknesslb{"Thicknesslb"};
    Label Label2{"Label2"};
    Label Label1{"Label1"};
    Label Curvelb{"Curvelb"};
    ScrollBar radiussb{"radiussb"};
    ComboBox curvecb{"curvecb"};
    Button dipbt{"dipbt"};
    Button Stopbt{"Stopbt"};
    RadioButton reflectrb{"reflectrb"};
    RadioButton refractrb{"refractrb"};
    CheckBox Crosscb{"Crosscb"};

    // Inside Savegb.
    ComboBox Showcb{"Showcb"};
    Memo Memo1{"Memo1"};
    Button Savebt{"Savebt"};
    Button Cancelbt{"Cancelbt"};

    // Components without a place.
    Menu MainMenu1{ControlKind::MainMenu, "MainMenu1"};
    MenuItem File1{"File1"};
    MenuItem OpenExperiment1{"OpenExperiment1"};
    MenuItem SaveExperiment1{"SaveExperiment1"};
    MenuItem N1{"N1"};
    MenuItem CExit1{"CExit1"};
    MenuItem View1{"View1"};
    MenuItem Reset1{"Reset1"};
    MenuItem SpectralColours1{"SpectralColours1"};
    MenuItem ColourChart1{"ColourChart1"};
    MenuItem IntensityProfile1{"IntensityProfile1"};
    MenuItem Help1{"Help1"};
    MenuItem PhysicsGuide1{"PhysicsGuide1"};
    MenuItem About1{"About1"};
    Menu copymenu{ControlKind::PopupMenu, "copymenu"};
    MenuItem Copy1{"Copy1"};
    Timer Soaptr{"Soaptr"};
    SaveDialog saveexp{"saveexp"};
    OpenDialog openexp{"openexp"};

    // Start-up and switching between the experiments.
    void FormCreate();
    void typenbChange(int newTab, bool& allowChange);

    // The drawing routines, reached by clicking the hidden buttons.
    void wedgebtClick();
    void newtonbtClick();
    void soapbtClick();
    void probtClick();

    // The light.
    void wlsbChange();
    void bwcbClick();
    void wcbClick();

    // The air wedge and Newton's rings pages.
    void objectcbChange();
    void thicknesssbChange();
    void radiussbChange();
    void curvecbChange();

    // The soap film page and its animation.
    void reflectrbClick();
    void dipbtClick();
    void StopbtClick();
    void SoaptrTimer();
    void CrosscbClick();

    // The pointer and the ruler.
    void measurecbClick();
    void TVimMouseMove(const Picture& sender, int x, int y);
    void TVimMouseUp(const Picture& sender, int x, int y);
    void FormMouseMove(int x, int y);
    void soapbdimMouseMove(int x, int y);

    // The save box.
    void SaveExperiment1Click();
    void Memo1Enter();
    void SavebtClick();
    void CancelbtClick();

    // Opening an experiment file and starting afresh.
    void OpenExperiment1Click();
    void Reset1Click();

    // The View menu: colours from the spectrum, the colour chart and the
    // intensity profile.
    void SpectralColours1Click();
    void ColourChart1Click();
    void IntensityProfile1Click();
    // Whether the pictures take their colours from the spectrum.
    bool spectralColours() const { return SpectralColours1.checked; }

    // Copy, the guide, About and leaving.
    void Copy1Click();
    void PhysicsGuide1Click();
    void About1Click();
    void exitbtClick();
    void CExit1Click();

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
    // The light the wedge and rings are drawn in, as the light controls leave it.
    FringeLight fringeLight() const;
    // csim carries Tag 1, basecolorim Tag 2.
    static RulerPicture rulerPictureOf(const Picture& picture);
    void clearTopView();
    // 0 air wedge, 1 Newton's rings, anything else the soap film.
    void redrawExperiment(int experiment);
    // 0 air wedge, 1 Newton's rings, the soap film not at all.
    void redrawWedgeOrRings(int experiment);
    void restoreFromCleanCopy(Picture& picture);
    std::optional<std::string> writeExperimentFile(const std::string& path);
    void restoreExperiment(const ExperimentRecord& record);

    std::vector<Control*> controls_;
    RenderCounts renders_;
    PlatformRequests requests_;
};

} // namespace fringolab
