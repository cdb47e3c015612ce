#pragma once

#include "language/languages.h"
#include "session/user_event.h"

#include <QWidget>

#include <functional>

class QChart;
class QLabel;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QScatterSeries;
class QSpinBox;
class QTableWidget;
class QValueAxis;

namespace fringolab {

class MainWindowModel;

// The measurement lab's readings window: the scale of the picture, what lies
// under the pointer on the top view, the readings in an editable table, the result of their fit with its
// uncertainty, a plot of them with the fitted line, and the ways to take
// them away. Every change goes to the model as a user event; the window
// shows what the model then holds.
class ReadingsWindow : public QWidget {
    Q_OBJECT
public:
    using Act = std::function<void(const UserEvent&)>;
    using Refusal = std::function<std::optional<std::string>(const UserEvent&)>;
    ReadingsWindow(Language language, Act act, Refusal refusal, QWidget* parent = nullptr);

    // Shows the model's readings, as every change of the main window may
    // have changed them (another page, another wavelength).
    void show(const MainWindowModel& window);
    // What the user chose in another readings window, one in another
    // language: the fringe number to add next.
    void takeChoicesOf(const ReadingsWindow& other);

    QTableWidget* table() const { return table_; }
    QLabel* result() const { return result_; }
    QLabel* message() const { return message_; }
    QScatterSeries* readingsSeries() const { return readings_; }

private:
    void addReading();
    void deleteReading();
    void cellEdited(int row);
    void exportCsv();
    void copy();
    // Does the event, or says why it cannot be done.
    bool tryEvent(const UserEvent& event);

    Language language_;
    Act act_;
    Refusal refusal_;
    const MainWindowModel* window_ = nullptr;
    bool filling_ = false; // while the table is filled from the model
    QLabel* scale_ = nullptr;
    QLabel* pointer_ = nullptr; // what lies under the pointer on the top view
    QTableWidget* table_ = nullptr;
    QSpinBox* fringe_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QWidget* findBox_ = nullptr;
    QRadioButton* findWavelength_ = nullptr;
    QRadioButton* findRadius_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* slope_ = nullptr;
    QLabel* message_ = nullptr;
    QChart* chart_ = nullptr;
    QScatterSeries* readings_ = nullptr;
    QLineSeries* line_ = nullptr;
    QValueAxis* fringeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
};

} // namespace fringolab
