#include "window/main_window_model.h"

namespace fringolab {

void MainWindowModel::readingsChosen()
{
    request<ShowReadings>();
}

void MainWindowModel::predictedFringesChosen()
{
    predictedFringesItem.checked = !predictedFringesItem.checked;
}

std::optional<std::string> MainWindowModel::addReadingRefusal() const
{
    if (!labMeasurementOf(*this))
        return std::string(readingsTexts.noLab);
    if (!topViewRulerLength(*this))
        return std::string(readingsTexts.noRuler);
    return std::nullopt;
}

void MainWindowModel::addReading(int fringe)
{
    if (addReadingRefusal())
        return;
    lab.readings[state.currentExperiment].push_back({fringe, *topViewRulerLength(*this)});
}

void MainWindowModel::changeReading(std::size_t index, const Reading& reading)
{
    if (!labMeasurementOf(*this))
        return;
    std::vector<Reading>& readings = lab.readings[state.currentExperiment];
    if (index < readings.size())
        readings[index] = reading;
}

void MainWindowModel::deleteReading(std::size_t index)
{
    if (!labMeasurementOf(*this))
        return;
    std::vector<Reading>& readings = lab.readings[state.currentExperiment];
    if (index < readings.size())
        readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(index));
}

void MainWindowModel::findRadiusChosen(bool findRadius)
{
    lab.findRadius = findRadius;
}

} // namespace fringolab
