#include "window/main_window_model.h"

#include "records/experiment_file_reader.h"
#include "records/experiment_link.h"
#include "language/phrasebook.h"

#include <variant>

// "Open Experiment" and "Open Link": the settings of an experiment file or
// link go back into the controls, and its comment into the save box, ready to
// be saved again. A file or link that cannot be read or checked changes
// nothing. "Copy Link" makes the link.

namespace fringolab {

void MainWindowModel::openExperimentChosen()
{
    if (!openDialog.execute())
        return;
    const std::variant<ExperimentRecord, FileReadError> reading = readExperimentFile(openDialog.fileName);
    if (const auto* error = std::get_if<FileReadError>(&reading)) {
        // Translators: {0} is the file's name, {1} what is wrong with it ("It is empty").
        request<ShowError>(
            compose("Cannot open file {0}:\n{1}.", {TextPart::verbatim(error->fileName), error->problem}));
        return;
    }
    openRecord(std::get<ExperimentRecord>(reading), TextPart::verbatim(openDialog.fileName));
}

void MainWindowModel::openLinkChosen()
{
    request<AskForLink>();
}

void MainWindowModel::openExperimentLink(const std::string& link)
{
    const std::variant<ExperimentRecord, std::string> reading = readExperimentLink(link);
    if (const auto* problem = std::get_if<std::string>(&reading)) {
        // Translators: {0} is what is wrong with the link ("It holds no experiment").
        request<ShowError>(compose("Cannot open the link:\n{0}.", {*problem}));
        return;
    }
    openRecord(std::get<ExperimentRecord>(reading), phrase("the link"));
}

void MainWindowModel::copyLinkChosen()
{
    request<CopyLink>(experimentLinkFragment(experimentRecord()));
}

void MainWindowModel::openRecord(const ExperimentRecord& record, const TextPart& source)
{
    // The save box was about to save the experiment that this one replaces.
    if (saveBox.visible)
        cancelClicked();
    restoreExperiment(record);
    state.openedComment.reset();
    if (record.commentEntered)
        state.openedComment = record.comment;
    if (record.commentEntered && !record.comment.empty())
        // Translators: {0} is the file's name or "the link", {1} the comment as the user wrote it.
        request<ShowNote>(compose("The comment saved with {0}:\n\n{1}", {source, TextPart::verbatim(record.comment)}));
}

void MainWindowModel::restoreExperiment(const ExperimentRecord& record)
{
    // As the user would set them: the lens on its page (the soap film's file
    // holds the lens too), the experiment's page, the spacer on it, then the
    // light. Each change runs its handler, so the pictures end up drawn from
    // every setting, just as the user's own changes leave them.
    if (record.experiment != 0) {
        if (lensShapeList.itemIndex() != record.lensShapeIndex)
            lensShapeList.userSelect(record.lensShapeIndex);
        curvatureSlider.setPosition(record.curvature);
    }
    experimentNotebook.selectPage(record.experiment);
    if (record.experiment == 0) {
        // The file's thickness is the user-defined spacer's.
        if (spacerMaterialList.itemIndex() != 0)
            spacerMaterialList.userSelect(0);
        spacerThicknessSlider.setPosition(record.spacerThickness);
    }
    wavelengthSlider.setPosition(record.wavelengthPosition);
}

} // namespace fringolab
