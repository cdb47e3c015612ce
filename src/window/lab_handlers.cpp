/*
 * Carries out the window's choices about lab readings and language. Some handlers pass a request
 * on, others change the window's own data. Readings are kept in one list per experiment, picked by
 * currentExperiment, and each edit first checks that this experiment has a lab measurement.
 */
#include "window/main_window_model.h"

#include "language/phrasebook.h"

namespace fringolab {

void MainWindowModel::readingsChosen()
{
    request<ShowReadings>();
}

void MainWindowModel::predictedFringesChosen()
{
    predictedFringesItem.checked = !predictedFringesItem.checked;
}

void MainWindowModel::languageChosen()
{
    // The languages by their own names; the pseudo-language is for
    // developers, who name it by its code.
    std::vector<std::string> choices;
    int chosen = 0;
    for (const LanguageInfo& info : languages()) {
        if (info.language == Language::Pseudo)
            continue;
        // The size before the push is the entry's place in the list shown, which the skipped
        // pseudo-language can make differ from its place in languages(). If no entry matches, the
        // first stays chosen.
        if (info.language == language)
            chosen = static_cast<int>(choices.size());
        choices.emplace_back(info.ownName);
    }
    request<AskForText>(TextQuestion::Language, phrase("Language"), phrase("The language of the window:"),
                        std::move(choices), chosen);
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
    // Passing this test also guarantees that the ruler length dereferenced below exists.
    if (addReadingRefusal())
        return;
    lab.readings[state.currentExperiment].push_back({fringe, *topViewRulerLength(*this)});
}

void MainWindowModel::changeReading(std::size_t index, const Reading& reading)
{
    if (!labMeasurementOf(*this))
        return;
    std::vector<Reading>& readings = lab.readings[state.currentExperiment];
    // An index past the end changes nothing.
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
