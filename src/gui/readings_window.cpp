/*
 * Shows the readings of a model that it does not own, with their result and plot, and turns the
 * user's changes into events. Each event goes through tryEvent(), which asks refusal_ first and
 * calls act_ if there is no objection; the slots never change the readings themselves. show()
 * fills the widgets from the model and keeps its address in window_ for the slots, so it must run
 * before the controls are used, and the model must outlive that use. While show() fills the table,
 * filling_ keeps those changes from coming back as edits.
 */
#include "readings_window.h"

#include "chart_numbers.h"
#include "control_look.h"
#include "whole_file.h"

#include "window/main_window_model.h"
#include "window/measurement_lab.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace fringolab {

ReadingsWindow::ReadingsWindow(Language language, Act act, Refusal refusal, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language), act_(std::move(act)), refusal_(std::move(refusal))
{
    setWindowTitle(toQString(language_, readingsTexts.title));
    scale_ = new QLabel(this);
    scale_->setObjectName(QStringLiteral("scale"));
    scale_->setWordWrap(true);

    pointer_ = new QLabel(this);
    pointer_->setObjectName(QStringLiteral("pointer"));

    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("readings"));
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setMinimumWidth(220);

    fringe_ = new QSpinBox(this);
    fringe_->setObjectName(QStringLiteral("fringe"));
    fringe_->setRange(-999, 999);
    fringe_->setValue(1);
    add_ = new QPushButton(toQString(language_, readingsTexts.addReading), this);
    add_->setObjectName(QStringLiteral("add"));
    delete_ = new QPushButton(toQString(language_, readingsTexts.deleteReading), this);
    delete_->setObjectName(QStringLiteral("delete"));

    // Sharing findBox_ as parent makes the two radio buttons exclude each other, and lets show()
    // hide the whole choice at once.
    findBox_ = new QWidget(this);
    auto* findLabel = new QLabel(toQString(language_, readingsTexts.find), findBox_);
    findWavelength_ = new QRadioButton(toQString(language_, readingsTexts.wavelength), findBox_);
    findWavelength_->setObjectName(QStringLiteral("findWavelength"));
    findRadius_ = new QRadioButton(toQString(language_, readingsTexts.radius), findBox_);
    findRadius_->setObjectName(QStringLiteral("findRadius"));
    findLabel->setBuddy(findWavelength_);
    auto* findLayout = new QHBoxLayout(findBox_);
    findLayout->setContentsMargins(0, 0, 0, 0);
    findLayout->addWidget(findLabel);
    findLayout->addWidget(findWavelength_);
    findLayout->addWidget(findRadius_);
    findLayout->addStretch();

    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("result"));
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = result_->font();
    bold.setBold(true);
    result_->setFont(bold);
    result_->setWordWrap(true);
    slope_ = new QLabel(this);
    slope_->setObjectName(QStringLiteral("slope"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);

    readings_ = new QScatterSeries(this);
    readings_->setMarkerSize(8);
    line_ = new QLineSeries(this);
    // The chart has no parent here; the chart view made below takes ownership of it.
    chart_ = new QChart;
    setNumbersOf(*chart_, language_);
    chart_->legend()->hide();
    chart_->addSeries(readings_);
    chart_->addSeries(line_);
    fringeAxis_ = new QValueAxis(this);
    valueAxis_ = new QValueAxis(this);
    fringeAxis_->setTitleText(toQString(language_, readingsTexts.fringe));
    chart_->addAxis(fringeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    // A series can be attached to an axis only once both belong to the same chart, so this follows
    // addSeries() and addAxis().
    for (QXYSeries* series : {static_cast<QXYSeries*>(readings_), static_cast<QXYSeries*>(line_)}) {
        series->attachAxis(fringeAxis_);
        series->attachAxis(valueAxis_);
    }
    auto* plot = new QChartView(chart_, this);
    plot->setRenderHint(QPainter::Antialiasing);
    plot->setMinimumSize(320, 240);

    auto* exportButton = new QPushButton(toQString(language_, readingsTexts.exportCsv), this);
    exportButton->setObjectName(QStringLiteral("export"));
    auto* copyButton = new QPushButton(toQString(language_, readingsTexts.copy), this);
    copyButton->setObjectName(QStringLiteral("copy"));

    auto* adding = new QHBoxLayout;
    adding->addWidget(add_);
    adding->addWidget(fringe_);
    adding->addStretch();
    adding->addWidget(delete_);
    auto* left = new QVBoxLayout;
    left->addWidget(table_, 1);
    left->addLayout(adding);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(plot, 1);
    auto* takeAway = new QHBoxLayout;
    takeAway->addStretch();
    takeAway->addWidget(copyButton);
    takeAway->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scale_);
    layout->addWidget(pointer_);
    layout->addWidget(findBox_);
    layout->addLayout(middle, 1);
    layout->addWidget(result_);
    layout->addWidget(slope_);
    layout->addWidget(message_);
    layout->addLayout(takeAway);

    connect(add_, &QPushButton::clicked, this, &ReadingsWindow::addReading);
    connect(delete_, &QPushButton::clicked, this, &ReadingsWindow::deleteReading);
    // A change in either column sends the whole row, since an edit event carries both texts.
    connect(table_, &QTableWidget::cellChanged, this, [this](int row, int) { cellEdited(row); });
    // clicked, unlike toggled, stays silent when show() sets the buttons from the model, so a
    // refresh raises no event.
    connect(findWavelength_, &QRadioButton::clicked, this, [this] { tryEvent(FindRadius{false}); });
    connect(findRadius_, &QRadioButton::clicked, this, [this] { tryEvent(FindRadius{true}); });
    connect(exportButton, &QPushButton::clicked, this, &ReadingsWindow::exportCsv);
    connect(copyButton, &QPushButton::clicked, this, &ReadingsWindow::copy);
}

// Returns whether the event was carried out, so that a caller can hold back its own follow-up
// after a refusal.
bool ReadingsWindow::tryEvent(const UserEvent& event)
{
    if (std::optional<std::string> why = refusal_(event)) {
        // The table shows the model's readings again, as they still are.
        show(*window_);
        // Set after show(), which leaves message_ alone, so the reason stays readable beside the
        // restored readings.
        message_->setText(toQString(language_, *why));
        return false;
    }
    message_->clear();
    act_(event);
    return true;
}

// A refused reading leaves the number as it was: 4 becomes 5 only if the reading of fringe 4 was
// accepted. At 999 the spin box's range holds it there.
void ReadingsWindow::addReading()
{
    // The next reading is most likely of the next fringe.
    if (tryEvent(AddReading{fringe_->value()}))
        fringe_->setValue(fringe_->value() + 1);
}

void ReadingsWindow::deleteReading()
{
    // The row serves as the reading's index because show() fills the table in the readings' order;
    // letting the table sort itself would break that. It is -1 when no cell is current, and then
    // nothing is sent.
    const int row = table_->currentRow();
    if (row >= 0)
        tryEvent(DeleteReading{row});
}

void ReadingsWindow::cellEdited(int row)
{
    // setItem() also emits cellChanged, so without this test every refill would send edits, some
    // from half-filled rows.
    if (filling_)
        return;
    // A cell without an item counts as empty text. Both texts go into the event as typed,
    // unparsed, so a bad number is for refusal_ to object to.
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = table_->item(row, column);
        return item ? item->text().toStdString() : std::string();
    };
    tryEvent(EditReading{row, cell(0), cell(1)});
}

void ReadingsWindow::exportCsv()
{
    // The button's caption doubles as the dialog's title, where the ampersand marking its shortcut
    // key would be out of place. Cancelling gives an empty name, and nothing is written.
    const QString name = QFileDialog::getSaveFileName(this, toQString(language_, readingsTexts.exportCsv).remove('&'),
                                                      toQString(language_, readingsTexts.csvFileName),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!name.isEmpty())
        writeWholeFile(this, name, readingsCsvOf(*window_));
}

void ReadingsWindow::copy()
{
    // Without a measurement the clipboard keeps what it had.
    if (const std::optional<LabMeasurement> measurement = labMeasurementOf(*window_))
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(readingsTabSeparated(*measurement, currentReadings(*window_))));
}

// The fringe number to add next lives in the spin box alone, not in the model, so show() cannot
// bring it back and it has to be copied from the other window.
void ReadingsWindow::takeChoicesOf(const ReadingsWindow& other)
{
    fringe_->setValue(other.fringe_->value());
}

// Refreshes everything from the model and makes the window visible. It overwrites text typed into
// the table, which is how a refused edit is undone.
void ReadingsWindow::show(const MainWindowModel& window)
{
    window_ = &window;
    scale_->setText(toQString(language_, labScaleText(window)));
    pointer_->setText(toQString(language_, pointerReadout(window)));
    const std::optional<LabMeasurement> measurement = labMeasurementOf(window);
    const std::vector<Reading>& readings = currentReadings(window);
    // The optional is tested before it is read, so the box is hidden both without a measurement
    // and for a spacer.
    findBox_->setVisible(measurement && *measurement != LabMeasurement::Spacer);
    findWavelength_->setChecked(!window.lab.findRadius);
    findRadius_->setChecked(window.lab.findRadius);
    for (QWidget* widget : {static_cast<QWidget*>(table_), static_cast<QWidget*>(add_),
                            static_cast<QWidget*>(delete_), static_cast<QWidget*>(fringe_)})
        widget->setEnabled(measurement.has_value());

    // Must stay true until the last cell is set, and be false again before the user can edit.
    filling_ = true;
    // The heading needs some measurement even when there is none; the spacer's stands in while the
    // table is disabled.
    table_->setHorizontalHeaderLabels(
        {toQString(language_, readingsTexts.fringe),
         toQString(language_, readingLengthHeading(measurement.value_or(LabMeasurement::Spacer)))});
    table_->setRowCount(static_cast<int>(readings.size()));
    for (int row = 0; row < static_cast<int>(readings.size()); ++row) {
        // The table owns its items and deletes the one it replaces, so refilling does not leak.
        table_->setItem(row, 0, new QTableWidgetItem(QString::number(readings[row].fringe)));
        table_->setItem(row, 1, new QTableWidgetItem(toQString(localDecimal(language_, readingLengthText(readings[row].length)))));
    }
    filling_ = false;

    if (measurement) {
        const LabOutcome outcome = labOutcome(*measurement, readings, labKnownsOf(window));
        result_->setText(toQString(language_, labOutcomeText(*measurement, outcome)));
        slope_->setText(toQString(language_, labSlopeText(*measurement, outcome)));
        valueAxis_->setTitleText(toQString(language_, plottedHeading(*measurement)));
    } else {
        // Otherwise the result of an earlier measurement would remain on show.
        result_->clear();
        slope_->clear();
    }
    const ReadingsPlot plot = readingsPlotOf(window);
    const auto pointsOf = [](const std::vector<ReadingsPlot::Point>& points) {
        QList<QPointF> list;
        for (const ReadingsPlot::Point& point : points)
            list.append({point.fringe, point.value});
        return list;
    };
    readings_->replace(pointsOf(plot.readings));
    line_->replace(pointsOf(plot.line));
    // The fringe axis takes both ends from the plot, as fringe numbers may be negative; the value
    // axis is fixed at zero below.
    fringeAxis_->setRange(plot.fringeFrom, plot.fringeTo);
    valueAxis_->setRange(0.0, plot.valueTo);
    // The qualified name is needed because show(window) hides the base class's show(). A closed
    // window opens again at any refresh.
    QWidget::show();
}

} // namespace fringolab
