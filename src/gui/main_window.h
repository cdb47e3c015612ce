#pragma once

#include "session/control_state.h"
#include "session/view_commands.h"
#include "session/session.h"

#include <QMainWindow>
#include <QMessageBox>

#include <unordered_map>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QTimer;

namespace fringolab {

class PhysicsGuide;
class QtTranslations;
class PresentationView;
class ColourChartWindow;
class IntensityProfileWindow;
class ReadingsWindow;
class WindowSurface;
class WindowZoom;

// The program's window: one widget for each control of the model, built from
// the model's places, captions and colours. Every user action goes to the
// session as a user event; afterwards the widgets and pictures are copied
// back from the controls' state and the model's requests (clipboard, about,
// close, errors, the other windows) are carried out.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs the start-up; the window is not yet shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowModel& model() { return session_.window(); }
    const MainWindowModel& model() const { return session_.window(); }

    // The View menu's own windows, made when first asked for.
    ColourChartWindow* colourChart() const { return colourChart_; }
    IntensityProfileWindow* intensityProfile() const { return intensityProfile_; }
    ReadingsWindow* readings() const { return readings_; }
    PhysicsGuide* physicsGuide() const { return guide_; }

    // Shows the window in the middle of its screen, at the desktop's scale
    // as far as the window fits.
    void showCentred();

    // Opens the experiment of a link, as File > Open Link… does.
    void openLink(const std::string& link);

    WindowZoom& zoom() { return *zoom_; }
    // The picture shown alone on a whole screen, if any.
    const Picture* presentedPicture() const { return presented_; }
    PresentationView* presentationView() const { return presentation_; }

private:
    // Building, in main_window_build.cpp.
    void createMenus();
    void addMenuItems(QMenu* menu, const Control& parent);
    void createSurface();
    void createControls();
    QWidget* createControl(Control& control, QWidget* parent);
    QWidget* createGroupBox(GroupBox& box, QWidget* parent);
    QWidget* createPanel(Panel& panel, QWidget* parent);
    QWidget* createNotebook(Notebook& notebook, QWidget* parent);
    QWidget* createLabel(Label& label, QWidget* parent);
    QWidget* createButton(Button& button, QWidget* parent);
    QWidget* createCheckBox(CheckBox& box, QWidget* parent);
    QWidget* createRadioButton(RadioButton& button, QWidget* parent);
    QWidget* createComboBox(ComboBox& box, QWidget* parent);
    QWidget* createScrollBar(ScrollBar& bar, QWidget* parent);
    QWidget* createMemo(Memo& memo, QWidget* parent);
    QWidget* createPicture(Picture& picture, QWidget* parent);
    QWidget* parentWidgetOf(const Control& control) const;
    // The widget of a control that has a place on the window; nullptr for a
    // menu entry, the timer or a dialog.
    QWidget* placedWidget(const Control* control) const;
    void createTimers();
    void createFileDialogs();

    // Scale and presentation view, in main_window_view.cpp.
    void createViewCommands();
    QMenu* viewMenu();
    void addPresentToPictureMenus(QAction* presentPicture);
    template <typename Receiver, typename Slot>
    QAction* addViewCommand(QMenu* menu, ViewCommand command, Receiver* receiver, Slot slot);
    void present(const Picture& picture);
    void leavePresentation();
    void refreshPresentation();
    void zoomFactorChanged();

    // Every user action goes through here, then afterEvent.
    void act(const UserEvent& event);
    void memoEdited(Memo& memo);
    void pictureMenuRequested(const Picture& picture, const QPoint& globalPosition);
    static Language startingLanguage();
    // Tells the session where the input focus went, and whether the user took it there.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void afterEvent();
    // Copies the controls' state into the widgets, in main_window_refresh.cpp.
    void refresh(const std::vector<ControlState>& states);
    // The keyboard and screen readers, in main_window_keyboard.cpp.
    void createKeyboardAccess();
    void refreshAccessibleTexts(const std::vector<ControlState>& states);
    void moveFocusAfterEvent(QWidget* focusedBefore, bool saveBoxWasShown);
    void focusFirstReachable();
    void carryOutRequests();
    void showMessage(QMessageBox::Icon icon, const std::string& text);
    void showAbout();
    void showPhysicsGuide(int experiment);
    void showColourChart();
    void showIntensityProfile();
    void showReadings();
    void localiseToolWindows();
    void localiseViewCommands();

    Session session_;
    WindowSurface* surface_ = nullptr;
    PhysicsGuide* guide_ = nullptr; // made when first asked for
    QtTranslations* qtTranslations_ = nullptr;
    // In the order of the model's controls: parents first, bottom to top.
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    std::unordered_map<const Control*, QWidget*> widgetOf_;
    std::unordered_map<const QObject*, Control*> controlOf_; // the widgets and their parts
    std::unordered_map<const Control*, QAction*> actions_; // the menu entries
    std::unordered_map<const Control*, QMenu*> popupMenus_;
    std::unordered_map<const Control*, QMenu*> menus_; // the menu bar's
    std::unordered_map<const Control*, QTimer*> timers_;

    WindowZoom* zoom_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    PresentationView* presentation_ = nullptr;
    const Picture* presented_ = nullptr;
    // The picture whose pop-up menu is open, and the last one the pointer
    // crossed.
    const Picture* menuPicture_ = nullptr;
    const Picture* pointedPicture_ = nullptr;
    ColourChartWindow* colourChart_ = nullptr;
    IntensityProfileWindow* intensityProfile_ = nullptr;
    ReadingsWindow* readings_ = nullptr;
};

} // namespace fringolab
