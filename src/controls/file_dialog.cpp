#include "controls/file_dialog.h"

namespace fringolab {

bool FileDialog::execute()
{
    if (!ask)
        return false;
    std::optional<std::string> answer = ask();
    if (!answer)
        return false;
    fileName = std::move(*answer);
    return true;
}

} // namespace fringolab
