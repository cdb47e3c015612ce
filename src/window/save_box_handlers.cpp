#include "window/main_window.h"

#include "records/experiment_file.h"
#include "records/system_encoding.h"

// The "Save Options" box. While it is open the experiment controls on Panel1
// are disabled; the Tag of Memo1 tells whether the comment was entered.

namespace fringolab {

void Twedgefrm::SaveExperiment1Click()
{
    // Choosing the command again while the box is open keeps what was typed.
    if (!Savegb.visible) {
        if (state.openedComment) {
            // The comment of the opened file, as if typed in again.
            Memo1.setText(*state.openedComment);
            Memo1.Tag = 1;
        } else {
            // Not the form's "here": the box shows its own placeholder once opened.
            Memo1.setText("*Insert Comment Here*");
        }
    }
    Savegb.visible = true;
    Panel1.enabled = false;
}

void Twedgefrm::Memo1Enter()
{
    // Only the first entry clears the placeholder. Coming back to the box
    // keeps the comment typed so far, and the comment of an opened file
    // counts as typed already.
    if (Memo1.Tag == 0) {
        Memo1.clear();
        Memo1.Tag = 1;
    }
}

void Twedgefrm::SavebtClick()
{
    if (!saveexp.execute())
        return;
    // A failed save leaves the box open, so that the user can try again.
    if (std::optional<std::string> error = writeExperimentFile(saveexp.fileName)) {
        requests_.errorMessages.push_back(std::move(*error));
        return;
    }
    // The saved comment is the one to offer next time.
    if (state.openedComment)
        state.openedComment = Memo1.text();
    CancelbtClick();
}

void Twedgefrm::CancelbtClick()
{
    Memo1.Tag = 0;
    Savegb.visible = false;
    Panel1.enabled = true;
}

std::optional<std::string> Twedgefrm::writeExperimentFile(const std::string& path)
{
    const ExperimentRecord record{typenb.Tag,        thicknesssb.position(), wlsb.position(),
                                  curvecb.itemIndex(), radiussb.position(),   Memo1.Tag == 1,
                                  Memo1.shownText()};
    std::size_t replaced = 0;
    if (std::optional<FileWriteError> error = writeFile(path, experimentFileBytes(record, &replaced)))
        return "Cannot write file " + error->fileName + ":\n" + error->reason + ".";
    // The window shows every character, the file only those of the system's
    // character set: the user hears of the difference.
    if (replaced > 0)
        requests_.notes.push_back("Saved " + path + ".\n\nThe character set of this system (" + systemCharset() +
                                  ") cannot hold " + std::to_string(replaced) +
                                  (replaced == 1 ? " character" : " characters") +
                                  " of the comment; the file holds \"?\" in their place.");
    return std::nullopt;
}

} // namespace fringolab
