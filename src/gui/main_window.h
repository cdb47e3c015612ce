#pragma once

#include "app/main_window.h"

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
class WindowSurface;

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

    Twedgefrm& form() { return form_; }

    // Shows the window in the middle of its screen.
    void showCentred();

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
    void carryOutRequests();
    void showMessage(QMessageBox::Icon icon, const std::string& text);
    void showAbout();
    void showPhysicsGuide(int experiment);

    Twedgefrm form_;
    WindowSurface* surface_ = nullptr;
    PhysicsGuide* guide_ = nullptr; // made when first asked for
    // In the order of the model's controls: parents first, bottom to top.
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    std::unordered_map<const Control*, QWidget*> widgetOf_;
    std::vector<std::pair<MenuItem*, QAction*>> actions_;
    std::unordered_map<const Control*, QMenu*> popupMenus_;
    std::vector<std::pair<Timer*, QTimer*>> timers_;
};

} // namespace fringolab
