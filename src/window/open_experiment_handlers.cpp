#include "window/main_window_model.h"

#include "records/experiment_file_reader.h"

#include <variant>

// "Open Experiment": the settings of an experiment file go back into the
// controls, and its comment into the save box, ready to be saved again. A file
// that cannot be read or checked changes nothing.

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
    const auto& record = std::get<ExperimentRecord>(reading);
    // The save box was about to save the experiment that this one replaces.
    if (saveBox.visible)
        cancelClicked();
    restoreExperiment(record);
    state.openedComment.reset();
    if (record.commentEntered)
        state.openedComment = record.comment;
    if (record.commentEntered && !record.comment.empty())
        request<ShowNote>("The comment saved with " + openDialog.fileName + ":\n\n" + record.comment);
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
