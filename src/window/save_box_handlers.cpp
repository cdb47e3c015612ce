#include "window/main_window_model.h"

#include "records/experiment_file.h"
#include "records/system_encoding.h"
#include "language/phrasebook.h"

// The "Save Options" box. While it is open the experiment controls on the
// control panel are disabled; state.commentEntered tells whether the comment
// was entered.

namespace fringolab {

void MainWindowModel::saveExperimentChosen()
{
    // Choosing the command again while the box is open keeps what was typed.
    if (!saveBox.visible) {
        if (state.openedComment) {
            // The comment of the opened file, as if typed in again.
            commentBox.setText(*state.openedComment);
            state.commentEntered = true;
        } else {
            // Not the form's "here": the box shows its own placeholder once opened.
            commentBox.setText("*Insert Comment Here*");
        }
    }
    saveBox.visible = true;
    controlPanel.enabled = false;
}

void MainWindowModel::commentBoxEntered()
{
    // Only the first entry clears the placeholder. Coming back to the box
    // keeps the comment typed so far, and the comment of an opened file
    // counts as typed already.
    if (!state.commentEntered) {
        commentBox.clear();
        state.commentEntered = true;
    }
}

void MainWindowModel::saveClicked()
{
    if (!saveDialog.execute())
        return;
    // A failed save leaves the box open, so that the user can try again.
    if (std::optional<std::string> error = writeExperimentFile(saveDialog.fileName)) {
        request<ShowError>(std::move(*error));
        return;
    }
    // The saved comment is the one to offer next time.
    if (state.openedComment)
        state.openedComment = commentBox.text();
    cancelClicked();
}

void MainWindowModel::cancelClicked()
{
    state.commentEntered = false;
    saveBox.visible = false;
    controlPanel.enabled = true;
}

ExperimentRecord MainWindowModel::experimentRecord() const
{
    return {state.currentExperiment,  spacerThicknessSlider.position(), wavelengthSlider.position(),
            lensShapeList.itemIndex(), curvatureSlider.position(),      state.commentEntered,
            commentBox.shownText()};
}

std::optional<std::string> MainWindowModel::writeExperimentFile(const std::string& path)
{
    const ExperimentRecord record = experimentRecord();
    std::size_t replaced = 0;
    if (std::optional<FileWriteError> error = writeFile(path, experimentFileBytes(record, &replaced)))
        return cannotWriteMessage(*error);
    // The window shows every character, the file only those of the system's
    // character set: the user hears of the difference.
    if (replaced > 0)
        // Translators: {0} is the file's name, {1} the system's character set ("ISO-8859-1"), {2} how many
        // characters of the comment it lacks.
        request<ShowNote>(composePlural("Saved {0}.\n\nThe character set of this system ({1}) cannot hold {2} "
                                        "character of the comment; the file holds \"?\" in their place.",
                                        "Saved {0}.\n\nThe character set of this system ({1}) cannot hold {2} "
                                        "characters of the comment; the file holds \"?\" in their place.",
                                        static_cast<long>(replaced),
                                        {TextPart::verbatim(path), TextPart::verbatim(systemCharset()),
                                         TextPart::verbatim(std::to_string(replaced))}));
    return std::nullopt;
}

} // namespace fringolab
