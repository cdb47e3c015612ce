#include "window/main_window.h"

#include <memory>
#include <utility>

namespace fringolab {

void Twedgefrm::Reset1Click()
{
    // What the windowing layer attached to the window stays; everything of the
    // window's own goes back to its stored properties, and start-up runs again.
    auto renderHook = std::move(afterRender);
    auto askSaveName = std::move(saveexp.ask);
    auto askOpenName = std::move(openexp.ask);
    auto fileWriter = std::move(writeFile);
    PlatformRequests pending = std::move(requests_);

    // Rebuilt where it stands, so that every reference to a control stays
    // valid. That includes the menu item whose handler got here: nothing of
    // it is touched again once this returns.
    std::destroy_at(this);
    std::construct_at(this);

    afterRender = std::move(renderHook);
    saveexp.ask = std::move(askSaveName);
    openexp.ask = std::move(askOpenName);
    writeFile = std::move(fileWriter);
    requests_ = std::move(pending);
    FormCreate();
}

} // namespace fringolab
