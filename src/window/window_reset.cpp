#include "window/main_window_model.h"

#include <memory>
#include <utility>

namespace fringolab {

void MainWindowModel::resetChosen()
{
    // What the windowing layer attached to the window stays; everything of the
    // window's own goes back to its stored properties, and start-up runs again.
    auto renderHook = std::move(afterRender);
    auto askSaveName = std::move(saveDialog.ask);
    auto askOpenName = std::move(openDialog.ask);
    auto askPictureName = std::move(savePictureDialog.ask);
    auto challengeNumbers = std::move(drawChallengeNumber);
    auto fileWriter = std::move(writeFile);
    Requests pending = std::move(requests_);

    // Rebuilt where it stands, so that every reference to a control stays
    // valid. That includes the menu item whose handler got here: nothing of
    // it is touched again once this returns.
    std::destroy_at(this);
    std::construct_at(this);

    afterRender = std::move(renderHook);
    saveDialog.ask = std::move(askSaveName);
    openDialog.ask = std::move(askOpenName);
    savePictureDialog.ask = std::move(askPictureName);
    drawChallengeNumber = std::move(challengeNumbers);
    writeFile = std::move(fileWriter);
    requests_ = std::move(pending);
    startUp();
}

} // namespace fringolab
