#pragma once

#include "window/main_window_model.h"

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
class PresentationView;
class ColourChartWindow;
class IntensityProfileWindow;
class WindowSurface;
class WindowZoom;

// The program's window: one widget for each control of the model, built from
// the model's places, captions and colours. Every user action goes into the
// model; afterwards the widgets and pictures are copied back from it and its
// requests (clipboard, about, close, errors) are carried out.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs the start-up; the window is not yet shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowModel& model() { return model_; }

    // The View menu's own windows, made when first asked for.
    ColourChartWindow* colourChart() const { return colourChart_; }
    IntensityProfileWindow* intensityProfile() const { return intensityProfile_; }

    // Shows the window in the middle of its screen, at the desktop's scale
    // as far as the window fits.
    void showCentred();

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
    void createTimers();
    void createFileDialogs();

    // Scale and presentation view, in main_window_view.cpp.
    void createViewCommands();
    QMenu* viewMenu();
    void addPresentToPictureMenus(QAction* presentPicture);
    const Picture* pictureToPresent() const;
    void present(const Picture& picture);
    void leavePresentation();
    void refreshPresentation();
    void zoomFactorChanged();

    // One slot per user action; each hands the action to the model, then
    // calls afterEvent.
    void menuItemTriggered(MenuItem& item);
    void buttonClicked(Button& button);
    void checkBoxClicked(CheckBox& box);
    void radioButtonClicked(RadioButton& button);
    void comboBoxChosen(ComboBox& box, int index);
    void scrollBarMoved(ScrollBar& bar, int position);
    void notebookPageChosen(Notebook& notebook, int page);
    void memoEntered(Memo& memo);
    void memoEdited(Memo& memo);
    void pointerMovedOverPicture(Picture& picture, int x, int y);
    void buttonReleasedOverPicture(Picture& picture, int x, int y);
    void pictureMenuRequested(const Picture& picture, const QPoint& globalPosition);
    void pointerMovedOverBackground(int x, int y);
    void timerTicked(Timer& timer);

    void afterEvent();
    // Copies the model's state into the widgets, in main_window_refresh.cpp.
    void refresh();
    // The keyboard and screen readers, in main_window_keyboard.cpp.
    void createKeyboardAccess();
    void refreshAccessibleTexts();
    void moveFocusAfterEvent(QWidget* focusedBefore, bool saveBoxWasShown);
    void focusFirstReachable();
    void carryOutRequests();
    void showMessage(QMessageBox::Icon icon, const std::string& text);
    void showAbout();
    void showPhysicsGuide(int experiment);

    MainWindowModel model_;
    WindowSurface* surface_ = nullptr;
    PhysicsGuide* guide_ = nullptr; // made when first asked for
    // In the order of the model's controls: parents first, bottom to top.
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    std::unordered_map<const Control*, QWidget*> widgetOf_;
    std::vector<std::pair<MenuItem*, QAction*>> actions_;
    std::unordered_map<const Control*, QMenu*> popupMenus_;
    std::vector<std::pair<Timer*, QTimer*>> timers_;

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
};

} // namespace fringolab
