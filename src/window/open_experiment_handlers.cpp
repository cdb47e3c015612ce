#include "window/main_window_model.h"

#include "records/experiment_file_reader.h"
#include "records/experiment_link.h"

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
        request<ShowError>("Cannot open file " + error->fileName + ":\n" + error->problem + ".");
        return;
    }
    openRecord(std::get<ExperimentRecord>(reading), openDialog.fileName);
}

void MainWindowModel::openLinkChosen()
{
    request<AskForLink>();
}

void MainWindowModel::openExperimentLink(const std::string& link)
{
    const std::variant<ExperimentRecord, std::string> reading = readExperimentLink(link);
    if (const auto* problem = std::get_if<std::string>(&reading)) {
        request<ShowError>("Cannot open the link:\n" + *problem + ".");
        return;
    }
    openRecord(std::get<ExperimentRecord>(reading), "the link");
}

void MainWindowModel::copyLinkChosen()
{
    request<CopyLink>(experimentLinkFragment(experimentRecord()));
}

void MainWindowModel::openRecord(const ExperimentRecord& record, const std::string& source)
{
    // The save box was about to save the experiment that this one replaces.
    if (saveBox.visible)
        cancelClicked();
    restoreExperiment(record);
    state.openedComment.reset();
    if (record.commentEntered)
        state.openedComment = record.comment;
    if (record.commentEntered && !record.comment.empty())
        request<ShowNote>("The comment saved with " + source + ":\n\n" + record.comment);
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
