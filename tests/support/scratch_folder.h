#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fringolab::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test ends; or kept, when asked, if the test failed, so that
// what it wrote can be looked at.
class ScratchFolder {
public:
    enum class OnFailure { Remove, Keep };

    explicit ScratchFolder(OnFailure onFailure = OnFailure::Remove);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    OnFailure onFailure_;
};

std::string readFile(const std::filesystem::path& path);
void createFile(const std::filesystem::path& path, const std::string& contents, unsigned mode = 0644);
// The names in the folder, sorted, hidden ones included.
std::vector<std::string> folderContents(const std::filesystem::path& folder);
unsigned permissions(const std::filesystem::path& path);

} // namespace fringolab::testing
