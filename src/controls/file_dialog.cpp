/*
 * Runs a file dialog through its ask callback and completes the chosen name; a cancel leaves the
 * earlier answer as it was.
 */
#include "controls/file_dialog.h"

#include <algorithm>

namespace fringolab {

namespace {

bool hasExtension(const std::string& name)
{
    const std::size_t base = name.find_last_of('/') + 1; // 0 when there is no folder
    const std::size_t dot = name.find_last_of('.');
    // A leading dot starts no extension, so ".profile" still gets the default one, as does
    // "a.b/plot".
    return dot != std::string::npos && dot > base;
}

} // namespace

bool FileDialog::execute()
{
    if (!ask)
        return false;
    std::optional<FileAnswer> answer = ask();
    if (!answer)
        return false;
    fileName = std::move(answer->name);
    // Without file types the upper bound is 0, not -1.
    fileType = std::clamp(answer->fileType, 0, std::max(0, static_cast<int>(fileTypes.size()) - 1));
    if (!defaultExtension.empty() && !fileName.empty() && fileName.back() != '/' && !hasExtension(fileName))
        fileName += defaultExtension;
    return true;
}

} // namespace fringolab
